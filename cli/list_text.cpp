#include "cli/list_text.h"

#include <algorithm>

#include "texts/catalogue.h"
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
                                             char separator, texts::Language language) {
  std::vector<std::string> letters;
  SplitList(directions, letters, separator);
  if (letters.size() != bends) {
    return texts::Text(language, texts::Key::kDirectionsCountMismatch,
                       {AngleCount(bends, language), DirectionCount(letters.size(), language)});
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!DirectionOfLetter(letters[i])) {
      return texts::Text(language, texts::Key::kBadDirection,
                         {std::to_string(i + 1), QuotedText(letters[i], language)});
    }
  }
  return std::nullopt;
}

namespace {

std::string CountOf(std::size_t n, texts::Language language, texts::Key none, texts::Key some) {
  if (n == 0) return texts::Text(language, none);
  return texts::PluralText(language, some, n, {std::to_string(n)});
}

}  // namespace

std::string DimensionCount(std::size_t n, texts::Language language) {
  return CountOf(n, language, texts::Key::kNoDimension, texts::Key::kDimensionCount);
}

std::string AngleCount(std::size_t n, texts::Language language) {
  return CountOf(n, language, texts::Key::kNoAngle, texts::Key::kAngleCount);
}

std::string DirectionCount(std::size_t n, texts::Language language) {
  return CountOf(n, language, texts::Key::kNoDirection, texts::Key::kDirectionCount);
}

}  // namespace cintrelle::cli
