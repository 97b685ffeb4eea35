#include "cli/part_output.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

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

// Characters, not bytes: the captions and units hold accented letters.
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

void AppendCsvHeader(std::string& out, std::span<const std::string> copied_names) {
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += ',';
    if (&key == &kOutputKeys[kInputCount]) {
      for (const std::string& name : copied_names) {
        AppendCsvField(out, name);
        out += ',';
      }
    }
    out += key.name;
  }
  out += '\n';
}

void AppendCsvRow(std::string& out, const PartRow& row) {
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += ',';
    if (&key == &kOutputKeys[kInputCount]) {
      for (const std::string_view text : row.copied_texts) {
        AppendCsvField(out, text);
        out += ',';
      }
    }
    AppendCsvField(out, Value(key, row));
  }
  out += '\n';
}

void AppendJsonRow(std::string& out, const PartRow& row) {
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
    } else {
      AppendJsonString(out, Value(key, row));
    }
  }
  out += "}\n";
}

void AppendSheet(std::string& out, const WindowFields& fields) {
  // The lines "Copier les résultats" puts on the clipboard, aligned.
  const std::string text = ResultsText(fields);
  std::vector<std::vector<std::string_view>> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = text.find('\n', begin);
    lines.push_back(Columns(std::string_view(text).substr(begin, end - begin)));
    begin = end + 1;
  }
  std::vector<std::size_t> widths;
  for (const auto& columns : lines) {
    widths.resize(std::max(widths.size(), columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      widths[c] = std::max(widths[c], Width(columns[c]));
    }
  }
  // Caption, text and unit padded, the warning last as it stands.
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
