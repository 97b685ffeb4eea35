#include "texts/fill.h"

namespace cintrelle::texts {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

FilledText Fill(std::string_view pattern, std::span<const std::string_view> arguments,
                std::size_t tracked) {
  FilledText filled;
  filled.text.reserve(pattern.size() + 16);
  bool tracked_found = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t marker = pattern.find('%', i);
    if (marker == std::string_view::npos || marker + 1 >= pattern.size() ||
        !IsDigit(pattern[marker + 1])) {
      const std::size_t end = marker == std::string_view::npos ? pattern.size() : marker + 1;
      filled.text.append(pattern.substr(i, end - i));
      i = end;
      continue;
    }
    filled.text.append(pattern.substr(i, marker - i));
    std::size_t number = static_cast<std::size_t>(pattern[marker + 1] - '0');
    std::size_t end = marker + 2;
    if (end < pattern.size() && IsDigit(pattern[end])) {
      number = number * 10 + static_cast<std::size_t>(pattern[end] - '0');
      ++end;
    }
    if (number == 0 || number > arguments.size()) {
      filled.text.append(pattern.substr(marker, end - marker));
    } else {
      if (number == tracked && !tracked_found) {
        tracked_found = true;
        filled.argument_begin = filled.text.size();
        filled.argument_length = arguments[number - 1].size();
      }
      filled.text.append(arguments[number - 1]);
    }
    i = end;
  }
  return filled;
}

std::string Fill(std::string_view pattern, std::span<const std::string_view> arguments) {
  return Fill(pattern, arguments, 0).text;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  return Fill(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()), 0)
      .text;
}

}  // namespace cintrelle::texts
