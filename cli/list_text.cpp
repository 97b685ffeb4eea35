#include "cli/list_text.h"

#include <algorithm>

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

std::string CountOf(std::size_t n, std::string_view none, std::string_view noun) {
  if (n == 0) return std::string(none);
  return std::to_string(n) + ' ' + std::string(noun) + (n == 1 ? "" : "s");
}

}  // namespace cintrelle::cli
