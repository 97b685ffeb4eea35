#include "cli/aligned_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace cintrelle::cli {

namespace {

std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

void AppendAlignedRows(std::string& out, std::span<const SheetRow> rows) {
  std::vector<std::size_t> widths;
  for (const SheetRow& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  // Caption, text and unit padded, the last cell as it stands.
  static constexpr std::size_t kGaps[] = {2, 1, 2};
  for (const SheetRow& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      out += row[c];
      const std::size_t gap = c < std::size(kGaps) ? kGaps[c] : 2;
      if (c + 1 < row.size()) out.append(widths[c] - Width(row[c]) + gap, ' ');
    }
    out += '\n';
  }
}

}  // namespace cintrelle::cli
