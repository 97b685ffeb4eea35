#include "cli/flat_length_output.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "cli/aligned_lines.h"
#include "cli/csv_field.h"
#include "cli/json_string.h"
#include "cli/list_text.h"
#include "cli/output_keys.h"
#include "texts/catalogue.h"
#include "window/measured_deductions.h"

namespace cintrelle::cli {

namespace {

constexpr std::size_t kDeductions = kFlatLengthInputKeys;
constexpr std::size_t kTotal = kDeductions + 1;
constexpr std::size_t kError = kTotal + 1;
static_assert(kFlatLengthKeyNames[kDeductions] == "deltal");
static_assert(kFlatLengthKeyNames[kError] == "erreur");
static_assert(kError + 1 == kFlatLengthKeyNames.size());

std::string JoinedDeductions(const FlatLengthRow& row, char separator) {
  std::string joined;
  if (row.result == nullptr) return joined;
  for (const std::string& text : row.result->deduction_texts) {
    if (!joined.empty()) joined += separator;
    joined += text;
  }
  return joined;
}

// Each bend's source, as scripts read it; none when the part failed.
std::vector<std::string_view> SourceWords(const FlatLengthRow& row) {
  std::vector<std::string_view> words;
  if (row.result == nullptr) return words;
  for (std::size_t i = 0; i < row.result->deductions.size(); ++i) {
    words.push_back(DeductionSourceWord(row.result->Measured(i)));
  }
  return words;
}

// An input as json writes it: numbers, and the lists, with ".".
std::string JsonInput(std::string_view key, std::string_view text, const CsvDialect& dialect) {
  if (key == kFlatLengthInputNames[kDimensionsText] || key == kFlatLengthInputNames[kAnglesText]) {
    return ListWithDecimalPoint(text, dialect);
  }
  if (key == kMaterialKey) return std::string(text);
  return WithDecimalPoint(text, dialect);
}

}  // namespace

std::span<const std::string_view> FlatLengthKeys(bool sources) {
  if (sources) return kFlatLengthSourcedKeyNames;
  return kFlatLengthKeyNames;
}

void AppendFlatLengthCsvHeader(std::string& out, std::span<const std::string> copied_names,
                               const CsvDialect& dialect, bool sources) {
  const char separator = dialect.separator;
  const std::span<const std::string_view> keys = FlatLengthKeys(sources);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k != 0) out += separator;
    if (k == kDeductions) {
      for (const std::string& name : copied_names) {
        AppendCsvField(out, name, separator);
        out += separator;
      }
    }
    out += keys[k];
  }
  out += '\n';
}

void AppendFlatLengthCsvRow(std::string& out, const FlatLengthRow& row, const CsvDialect& dialect) {
  const char separator = dialect.separator;
  for (const std::string_view text : row.inputs) {
    AppendCsvField(out, text, separator);
    out += separator;
  }
  for (const std::string_view text : row.copied_texts) {
    AppendCsvField(out, text, separator);
    out += separator;
  }
  AppendCsvField(out, JoinedDeductions(row, separator), separator);
  out += separator;
  if (row.sources) {
    std::string joined;
    for (const std::string_view word : SourceWords(row)) {
      if (!joined.empty()) joined += separator;
      joined += word;
    }
    AppendCsvField(out, joined, separator);
    out += separator;
  }
  if (row.result != nullptr) AppendCsvField(out, row.result->total_text, separator);
  out += separator;
  AppendCsvField(out, row.error, separator);
  out += '\n';
}

void AppendFlatLengthJsonRow(std::string& out, const FlatLengthRow& row,
                             const CsvDialect& dialect) {
  const auto key = [&out](std::string_view name) {
    AppendJsonString(out, name);
    out += ':';
  };
  out += '{';
  for (std::size_t k = 0; k < kFlatLengthInputKeys; ++k) {
    key(kFlatLengthKeyNames[k]);
    AppendJsonString(out, JsonInput(kFlatLengthKeyNames[k], row.inputs[k], dialect));
    out += ',';
  }
  for (std::size_t c = 0; c < row.copied_names.size(); ++c) {
    key(row.copied_names[c]);
    const std::string_view text = c < row.copied_texts.size() ? row.copied_texts[c] : "";
    // The directions are a list as the others are: json parts them by ",".
    AppendJsonString(out, IsDirectionsColumn(row.copied_names[c])
                              ? ListWithDecimalPoint(text, dialect)
                              : std::string(text));
    out += ',';
  }
  key(kFlatLengthKeyNames[kDeductions]);
  out += '[';
  if (row.result != nullptr) {
    for (std::size_t i = 0; i < row.result->deduction_texts.size(); ++i) {
      if (i != 0) out += ',';
      AppendJsonString(out, WithDecimalPoint(row.result->deduction_texts[i], dialect));
    }
  }
  out += "],";
  if (row.sources) {
    key(kDeductionSourceKey);
    out += '[';
    const std::vector<std::string_view> words = SourceWords(row);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i != 0) out += ',';
      AppendJsonString(out, words[i]);
    }
    out += "],";
  }
  key(kFlatLengthKeyNames[kTotal]);
  AppendJsonString(out, row.result != nullptr ? WithDecimalPoint(row.result->total_text, dialect)
                                              : std::string());
  out += ',';
  key(kFlatLengthKeyNames[kError]);
  AppendJsonString(out, row.error);
  out += "}\n";
}

void AppendFlatLengthSheet(std::string& out, const FlatLengthRow& row, texts::Language language) {
  using texts::Key;
  const auto text = [language](Key key, std::initializer_list<std::string_view> arguments = {}) {
    return texts::Text(language, key, arguments);
  };
  // The window's own captions and units.
  std::vector<SheetRow> rows = {
      {text(Key::kSheetThickness), std::string(row.inputs[0]), "mm"},
      {text(Key::kSheetChosenDie), std::string(row.inputs[1]), "mm"},
      {text(Key::kSheetInnerRadius), std::string(row.inputs[2]), "mm"},
  };
  if (!row.inputs[3].empty())
    rows.push_back({text(Key::kSheetMaterial), std::string(row.inputs[3])});
  std::vector<std::string> dimensions, angles;
  SplitList(row.inputs[4], dimensions);
  SplitList(row.inputs[5], angles);
  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    rows.push_back({text(Key::kSheetDimension, {std::to_string(i + 1)}), dimensions[i], "mm"});
    if (i < angles.size()) {
      const bool deduced = row.result != nullptr && i < row.result->deduction_texts.size();
      SheetRow bend = {text(Key::kSheetBend, {std::to_string(i + 1)}), angles[i],
                       text(Key::kSheetDegrees)};
      if (i < row.directions.size()) bend.emplace_back(DirectionText(row.directions[i], language));
      bend.insert(bend.end(), {"DeltaL", deduced ? row.result->deduction_texts[i] : "", "mm"});
      if (row.sources && deduced) {
        bend.emplace_back(DeductionSourceText(row.result->Measured(i), language));
      }
      rows.push_back(std::move(bend));
    }
  }
  rows.push_back({text(Key::kSheetFlatLength),
                  row.result != nullptr ? row.result->total_text : std::string(), "mm"});
  AppendAlignedRows(out, rows);
}

}  // namespace cintrelle::cli
