#include "cli/list_text.h"

#include <algorithm>

#include "window/bend_direction.h"
#include "window/quoted_text.h"

namespace cintrelle::cli {

void SplitList(std::string_view text, std::vector<std::string>& items, char separator) {
  const std::size_t size = ListSize(text, separator);
  items.resize(size);
  for (std::size_t i = 0, begin = 0; i < size; ++i) {
    const std::size_t end = std::min(text.find(separator, begin), text.size());
    items[i].assign(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

std::size_t ListSize(std::string_view text, char separator) {
  return text.empty()
             ? 0
             : static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

std::optional<std::string> DirectionsProblem(std::string_view directions, std::size_t bends,
                                             char separator) {
  std::vector<std::string> letters;
  SplitList(directions, letters, separator);
  if (letters.size() != bends) {
    return CountOf(bends, "aucun angle", "angle") + " et " +
           (letters.empty() ? std::string("aucun") : std::to_string(letters.size())) +
           " sens ; il faut un sens par pli";
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!DirectionOfLetter(letters[i])) {
      return "le sens du pli " + std::to_string(i + 1) + " " + QuotedText(letters[i]) +
             " n'est ni h (vers le haut) ni b (vers le bas)";
    }
  }
  return std::nullopt;
}

std::string CountOf(std::size_t n, std::string_view none, std::string_view noun) {
  if (n == 0) return std::string(none);
  return std::to_string(n) + ' ' + std::string(noun) + (n == 1 ? "" : "s");
}

}  // namespace cintrelle::cli
