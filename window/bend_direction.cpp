/*
 * Gives a bend's direction as display text or as its one-letter code and reads that letter back; a
 * letter written here always reads back as the same direction.
 */
#include "window/bend_direction.h"

#include <cstddef>

#include "texts/catalogue.h"

namespace cintrelle {

const char* DirectionText(BendDirection direction) {
  return direction == BendDirection::kUp ? "vers le haut" : "vers le bas";
}

std::string_view DirectionText(BendDirection direction, texts::Language language) {
  return texts::Pattern(language, direction == BendDirection::kUp ? texts::Key::kDirectionUp
                                                                  : texts::Key::kDirectionDown);
}

std::string_view DirectionLetter(BendDirection direction) {
  return direction == BendDirection::kUp ? "h" : "b";
}

std::optional<BendDirection> DirectionOfLetter(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  // The search above found a non-blank, so the last one exists: " B " gives begin 1, last 1,
  // length 1. Only spaces are trimmed, so a tab leaves the text unmatched.
  text = text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
  if (text == "h" || text == "H") return BendDirection::kUp;
  if (text == "b" || text == "B") return BendDirection::kDown;
  return std::nullopt;
}

}  // namespace cintrelle
