// The header line of a batch file: which box, or the material, each column
// types into.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/output_keys.h"

namespace cintrelle::cli {

// A column's input: an index of kInputNames, or kMaterialColumn.
inline constexpr std::size_t kMaterialColumn = kInputCount;

struct BatchColumns {
  std::vector<std::size_t> inputs;  // one per column
};

// The columns the header names, or why it cannot serve: a malformed line, an
// empty, unknown or repeated name (each a French sentence naming line 1).
// Names are the input keys and "materiau", with blanks around them and the
// case of their letters ignored.
std::variant<BatchColumns, std::string> ReadBatchHeader(const CsvRecord& header);

}  // namespace cintrelle::cli
