#include "cli/part_output.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include "cli/aligned_lines.h"
#include "cli/csv_field.h"
#include "cli/json_string.h"
#include "cli/output_keys.h"
#include "window/colors.h"
#include "window/results_text.h"

namespace cintrelle::cli {

namespace {

bool IsRed(const EditBox& box) { return box.GetColor() == kRed; }

// A key's text; nothing for a red flag that has no value.
std::string_view Value(const OutputKey& key, const PartRow& row) {
  switch (key.kind) {
    case KeyKind::kError:
      return row.error;
    case KeyKind::kInput:
      if (row.fields == nullptr && row.given != nullptr) {
        return (*row.given)[static_cast<std::size_t>(&key - kOutputKeys.data())];
      }
      return row.fields != nullptr ? std::string_view(((*row.fields).*key.box).Text())
                                   : std::string_view();
    case KeyKind::kResult:
      return row.fields != nullptr && !row.failed
                 ? std::string_view(((*row.fields).*key.box).Text())
                 : std::string_view();
    case KeyKind::kRed:
      if (row.fields == nullptr || row.failed) return {};
      return IsRed((*row.fields).*key.box) ? "true" : "false";
  }
  return {};
}

}  // namespace

void AppendCsvHeader(std::string& out, std::span<const std::string> copied_names,
                     const CsvDialect& dialect) {
  const char separator = dialect.separator;
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += separator;
    if (&key == &kOutputKeys[kInputCount]) {
      for (const std::string& name : copied_names) {
        AppendCsvField(out, name, separator);
        out += separator;
      }
    }
    out += key.name;
  }
  out += '\n';
}

void AppendCsvRow(std::string& out, const PartRow& row, const CsvDialect& dialect) {
  const char separator = dialect.separator;
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += separator;
    if (&key == &kOutputKeys[kInputCount]) {
      for (const std::string_view text : row.copied_texts) {
        AppendCsvField(out, text, separator);
        out += separator;
      }
    }
    AppendCsvField(out, Value(key, row), separator);
  }
  out += '\n';
}

void AppendJsonRow(std::string& out, const PartRow& row, const CsvDialect& dialect) {
  out += '{';
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += ',';
    if (&key == &kOutputKeys[kInputCount]) {
      for (std::size_t c = 0; c < row.copied_names.size(); ++c) {
        AppendJsonString(out, row.copied_names[c]);
        out += ':';
        AppendJsonString(out, c < row.copied_texts.size() ? row.copied_texts[c] : "");
        out += ',';
      }
    }
    out += '"';
    out += key.name;
    out += "\":";
    if (key.kind == KeyKind::kRed) {
      const std::string_view flag = Value(key, row);
      out += flag.empty() ? "null" : flag;
    } else if (key.kind == KeyKind::kError || dialect.decimal_separator == '.') {
      AppendJsonString(out, Value(key, row));
    } else {
      AppendJsonString(out, WithDecimalPoint(Value(key, row), dialect));
    }
  }
  out += "}\n";
}

void AppendSheet(std::string& out, const WindowFields& fields, texts::Language /*language*/) {
  // The lines "Copier les résultats" puts on the clipboard, aligned.
  AppendAlignedRows(out, ResultsRows(fields));
}

}  // namespace cintrelle::cli
