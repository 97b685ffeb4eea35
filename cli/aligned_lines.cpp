#include "cli/aligned_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace cintrelle::cli {

namespace {

std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The tab-separated columns of a line.
std::vector<std::string_view> Columns(std::string_view line) {
  std::vector<std::string_view> columns;
  for (std::size_t begin = 0;;) {
    const std::size_t tab = line.find('\t', begin);
    columns.push_back(line.substr(begin, tab - begin));
    if (tab == std::string_view::npos) return columns;
    begin = tab + 1;
  }
}

}  // namespace

void AppendAlignedLines(std::string& out, std::string_view text) {
  std::vector<std::vector<std::string_view>> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = text.find('\n', begin);
    lines.push_back(Columns(text.substr(begin, end - begin)));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  std::vector<std::size_t> widths;
  for (const auto& columns : lines) {
    widths.resize(std::max(widths.size(), columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      widths[c] = std::max(widths[c], Width(columns[c]));
    }
  }
  // Caption, text and unit padded, the last column as it stands.
  static constexpr std::size_t kGaps[] = {2, 1, 2};
  for (const auto& columns : lines) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      out += columns[c];
      const std::size_t gap = c < std::size(kGaps) ? kGaps[c] : 2;
      if (c + 1 < columns.size()) out.append(widths[c] - Width(columns[c]) + gap, ' ');
    }
    out += '\n';
  }
}

}  // namespace cintrelle::cli
