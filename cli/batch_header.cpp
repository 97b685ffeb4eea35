#include "cli/batch_header.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "cli/output_keys.h"
#include "cli/quoted_text.h"
#include "texts/catalogue.h"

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

// The name without the accents of French letters, in lower case: "vé" is
// "ve". Only to recognise an input's name written the French way.
std::string WithoutAccents(std::string_view name) {
  // The letters from U+00E0 on, by their second UTF-8 byte; 0: no plain letter.
  static constexpr char kPlain[32] = {'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e',
                                      'e', 'i', 'i', 'i', 'i', 0,   'n', 'o', 'o', 'o', 'o',
                                      'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y'};
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto lead = static_cast<unsigned char>(name[i]);
    if (lead == 0xC3 && i + 1 < name.size()) {
      auto second = static_cast<unsigned char>(name[i + 1]);
      if (second >= 0x80 && second < 0x9F) second += 0x20;  // capital to small
      if (second >= 0xA0 && second < 0xC0 && kPlain[second - 0xA0] != 0) {
        plain += kPlain[second - 0xA0];
        ++i;
        continue;
      }
    }
    plain += name[i];
  }
  return plain;
}

std::optional<std::size_t> InputRole(std::string_view name, const BatchKeys& keys) {
  const auto input = std::find(keys.inputs.begin(), keys.inputs.end(), name);
  if (input != keys.inputs.end()) return static_cast<std::size_t>(input - keys.inputs.begin());
  if (name == kMaterialKey) return kMaterialColumn;
  return std::nullopt;
}

bool IsResultKey(std::string_view name, const BatchKeys& keys) {
  return std::find(keys.outputs.begin(), keys.outputs.end(), name) != keys.outputs.end();
}

std::string KnownNames(const BatchKeys& keys) {
  std::string names;
  for (const std::string_view name : keys.inputs) names += std::string(name) + ", ";
  return names + std::string(kMaterialKey);
}

}  // namespace

std::variant<BatchColumns, std::string> ReadBatchHeader(const CsvRecord& header) {
  return ReadBatchHeader(header, BatchKeys{kInputNames, kOutputKeyNames, {}});
}

std::variant<BatchColumns, std::string> ReadBatchHeader(const CsvRecord& header,
                                                        const BatchKeys& keys,
                                                        texts::Language language) {
  using texts::Key;
  const auto at = [&](std::string_view problem) {
    return texts::Text(language, Key::kAtHeaderLine, {std::to_string(header.Line()), problem});
  };
  const auto text = [language](Key key, std::initializer_list<std::string_view> arguments) {
    return texts::Text(language, key, arguments);
  };
  const auto quoted = [language](std::string_view name) { return QuotedText(name, language); };
  if (header.Fault() != CsvFault::kNone) return at(CsvFaultText(header.Fault(), language));
  BatchColumns columns;
  std::set<std::string> seen;
  bool any_input = false;
  for (std::size_t i = 0; i < header.Size(); ++i) {
    const std::string name = Normalised(header.Field(i));
    if (name.empty()) return at(text(Key::kColumnWithoutName, {std::to_string(i + 1)}));
    if (!seen.insert(name).second) return at(text(Key::kColumnTwice, {quoted(name)}));
    if (const std::optional<std::size_t> input = InputRole(name, keys)) {
      columns.roles.push_back(*input);
      any_input = true;
      continue;
    }
    // Copied, it would leave the input it means at its start-up text.
    const std::string plain = WithoutAccents(name);
    if (InputRole(plain, keys)) {
      return at(text(Key::kColumnWithAccents, {quoted(header.Field(i)), quoted(plain)}));
    }
    // Copied, it would stand beside the result of the same name.
    if (IsResultKey(name, keys)) {
      return at(text(Key::kColumnIsResult, {quoted(header.Field(i))}));
    }
    columns.roles.push_back(kCopiedColumn);
    columns.copied.emplace_back(header.Field(i));
  }
  if (!any_input) return at(text(Key::kNoInputColumn, {KnownNames(keys)}));
  if (!keys.required.empty() && !seen.contains(std::string(keys.required))) {
    return at(text(Key::kMissingColumn, {quoted(keys.required)}));
  }
  return columns;
}

std::vector<bool> LineBreaksAllowed(const BatchColumns& columns) {
  std::vector<bool> allowed;
  for (const std::size_t role : columns.roles) allowed.push_back(role == kCopiedColumn);
  return allowed;
}

}  // namespace cintrelle::cli
