#include "cli/part_output.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "cli/csv_field.h"
#include "cli/json_string.h"
#include "cli/output_keys.h"
#include "window/colors.h"
#include "window/design.h"

namespace cintrelle::cli {

namespace {

bool IsRed(const EditBox& box) { return box.GetColor() == kRed; }

// A key's text; nothing for a red flag that has no value.
std::string_view Value(const OutputKey& key, const PartRow& row) {
  switch (key.kind) {
    case KeyKind::kError:
      return row.error;
    case KeyKind::kInput:
    case KeyKind::kShown:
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

const BoxRole& RoleOf(EditBox WindowFields::*box) {
  return *std::find_if(kBoxRoles.begin(), kBoxRoles.end(),
                       [&](const BoxRole& role) { return role.box == box; });
}

// A caption as the window shows it, without the " : " some end with.
std::string_view Caption(const BoxRole& role) {
  std::string_view text = design::Get(role.caption).text;
  while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.remove_suffix(1);
  return text;
}

// Characters, not bytes: the captions and units hold accented letters.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void Pad(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  out.append(width - std::min(width, Width(text)), ' ');
}

}  // namespace

void AppendCsvHeader(std::string& out) {
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += ',';
    out += key.name;
  }
  out += '\n';
}

void AppendCsvRow(std::string& out, const PartRow& row) {
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += ',';
    AppendCsvField(out, Value(key, row));
  }
  out += '\n';
}

void AppendJsonRow(std::string& out, const PartRow& row) {
  out += '{';
  for (const OutputKey& key : kOutputKeys) {
    if (&key != &kOutputKeys.front()) out += ',';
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
  std::size_t caption_width = 0;
  std::size_t text_width = 0;
  std::size_t unit_width = 0;
  for (const OutputKey& key : kOutputKeys) {
    if (key.kind == KeyKind::kRed || key.kind == KeyKind::kError) continue;
    caption_width = std::max(caption_width, Width(Caption(RoleOf(key.box))));
    text_width = std::max(text_width, Width((fields.*key.box).Text()));
    unit_width = std::max(unit_width, Width(design::Get(RoleOf(key.box).unit).text));
  }
  for (const OutputKey& key : kOutputKeys) {
    if (key.kind == KeyKind::kRed || key.kind == KeyKind::kError) continue;
    const BoxRole& role = RoleOf(key.box);
    const EditBox& box = fields.*key.box;
    Pad(out, Caption(role), caption_width + 2);
    Pad(out, box.Text(), text_width + 1);
    const std::string_view unit = design::Get(role.unit).text;
    if (IsRed(box) && !role.red_warning.empty()) {
      Pad(out, unit, unit_width + 2);
      out += role.red_warning;
    } else {
      out += unit;
    }
    out += '\n';
  }
}

}  // namespace cintrelle::cli
