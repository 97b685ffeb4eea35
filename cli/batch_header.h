// The header line of a batch file: which input, or the material, each column
// types into, and the columns that are not inputs, copied into the output.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/csv_reader.h"
#include "texts/language.h"

namespace cintrelle::cli {

// A column's role: an index of the command's inputs, kMaterialColumn, or
// kCopiedColumn for a column that is no input (a part reference, a
// customer), copied unchanged into the output row.
inline constexpr std::size_t kMaterialColumn = std::numeric_limits<std::size_t>::max() - 1;
inline constexpr std::size_t kCopiedColumn = std::numeric_limits<std::size_t>::max();

// A command's names: its inputs' columns, besides "materiau", and every key
// of its output, which no copied column may take; and the input without
// which no row can be worked out, if any.
struct BatchKeys {
  std::span<const std::string_view> inputs;
  std::span<const std::string_view> outputs;
  std::string_view required;
};

struct BatchColumns {
  std::vector<std::size_t> roles;   // one per column
  std::vector<std::string> copied;  // the copied columns' names as written, in order
};

// The columns the header names, or why it cannot serve (a sentence naming
// line 1): a malformed line; an empty or repeated name; the name of a
// result; an input's name written with accents ("vé"); no input at all, or
// not the required one.
// Input names are the inputs' and "materiau", with blanks around them and
// the case of their letters ignored; so are names compared for repeats.
std::variant<BatchColumns, std::string> ReadBatchHeader(
    const CsvRecord& header, const BatchKeys& keys,
    texts::Language language = texts::Language::kFrench);
// For calcul: its inputs and keys (cli/output_keys.h).
std::variant<BatchColumns, std::string> ReadBatchHeader(const CsvRecord& header);

// The fields of a row that may hold a line break: the copied columns',
// whose texts go out as they came. No value the program reads can hold one.
std::vector<bool> LineBreaksAllowed(const BatchColumns& columns);

}  // namespace cintrelle::cli
