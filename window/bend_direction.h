// Which way a bend turns the next flange, for the drawings only (the flat
// length never depends on it): seen along the part from its first flange, up
// is to the left. The command line and the part files write it as one
// letter, h or b.
#pragma once

#include <optional>
#include <string_view>

#include "texts/language.h"

namespace cintrelle {

enum class BendDirection { kUp, kDown };

// "vers le haut", "vers le bas"; and in a language.
const char* DirectionText(BendDirection direction);
std::string_view DirectionText(BendDirection direction, texts::Language language);

// "h", "b".
std::string_view DirectionLetter(BendDirection direction);

// The direction a letter names, case and surrounding blanks ignored:
// "h", " B " -> up, down; nothing for any other text ("", "haut", "x").
std::optional<BendDirection> DirectionOfLetter(std::string_view text);

}  // namespace cintrelle
