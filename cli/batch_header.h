// The header line of a batch file: which box, or the material, each column
// types into, and the columns that are not inputs, copied into the output.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/output_keys.h"

namespace cintrelle::cli {

// A column's role: an index of kInputNames, kMaterialColumn, or
// kCopiedColumn for a column that is no input (a part reference, a
// customer), copied unchanged into the output row.
inline constexpr std::size_t kMaterialColumn = kInputCount;
inline constexpr std::size_t kCopiedColumn = kInputCount + 1;

struct BatchColumns {
  std::vector<std::size_t> roles;   // one per column
  std::vector<std::string> copied;  // the copied columns' names as written, in order
};

// The columns the header names, or why it cannot serve (a French sentence
// naming line 1): a malformed line; an empty or repeated name; the name of a
// result; an input's name written with accents ("vé"); no input at all.
// Input names are the input keys and "materiau", with blanks around them
// and the case of their letters ignored; so are names compared for repeats.
std::variant<BatchColumns, std::string> ReadBatchHeader(const CsvRecord& header);

}  // namespace cintrelle::cli
