#include "cli/batch_header.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "cli/output_keys.h"
#include "cli/quoted_text.h"

namespace cintrelle::cli {

namespace {

std::string Normalised(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string KnownNames() {
  std::string names;
  for (const std::string_view name : kInputNames) names += std::string(name) + ", ";
  return names + std::string(kMaterialKey);
}

}  // namespace

std::variant<BatchColumns, std::string> ReadBatchHeader(const CsvRecord& header) {
  const std::string at = "ligne " + std::to_string(header.Line()) + " (en-tête) : ";
  if (header.Fault() != CsvFault::kNone) return at + std::string(CsvFaultText(header.Fault()));
  BatchColumns columns;
  for (std::size_t i = 0; i < header.Size(); ++i) {
    const std::string name = Normalised(header.Field(i));
    std::optional<std::size_t> input = InputIndex(name);
    if (!input && name == kMaterialKey) input = kMaterialColumn;
    if (!input) {
      return at +
             (name.empty() ? "colonne " + std::to_string(i + 1) + " sans nom"
                           : "colonne inconnue " + QuotedText(header.Field(i))) +
             " ; colonnes possibles : " + KnownNames();
    }
    if (std::find(columns.inputs.begin(), columns.inputs.end(), *input) != columns.inputs.end()) {
      return at + "colonne " + QuotedText(name) + " en double";
    }
    columns.inputs.push_back(*input);
  }
  return columns;
}

}  // namespace cintrelle::cli
