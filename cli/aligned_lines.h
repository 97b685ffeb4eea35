// Rows of cells laid out for a person in aligned columns: a caption, a text
// and a unit, and whatever follows, each padded to its column's widest
// (counted in characters, not bytes: captions hold accented letters).
#pragma once

#include <span>
#include <string>
#include <vector>

namespace cintrelle::cli {

using SheetRow = std::vector<std::string>;

void AppendAlignedRows(std::string& out, std::span<const SheetRow> rows);

}  // namespace cintrelle::cli
