// Fuzz target: a batch of parts (calcul --lot) and the CSV reader under it.
//
// Input: the batch file's bytes, header line included. The batch reads it
// twice: on this thread, written as csv, and on two threads, as json.
//
// Invariants:
// - Both runs return the same status, 0, 1 or 2. Status 2 exactly when there
//   is no first record or it cannot serve as the header; then nothing is
//   written on standard output and one line on standard error.
// - A file that starts with a UTF-16 byte order mark is status 2 likewise.
// - Otherwise, with N the records the CSV reader finds after the header,
//   told which fields may hold a line break (the copied columns'), less
//   those whose every field is empty (no part): the csv output, read
//   back, is exactly N + 1 well-formed records of 18 fields and one more per
//   column that is no input, the first the keys with those columns' names
//   after the inputs; the json output is exactly N lines, each valid UTF-8
//   without a control character and one json object (read by nlohmann-json)
//   whose keys are the inputs, one per copied column, then the rest, in the
//   keys' order.
// - Row by row, in order, each copied column holds its field as read (empty
//   when the row has no such field). Every text is written with a NUL byte
//   as U+FFFD. A record the batch cannot enter (a
//   fault of its own, a field count other than the header's, an unknown
//   material) has an error that starts with "ligne <its line> : ", the
//   fields it gave the inputs and nothing else (an open quote names the line
//   where it opened); a record entered says what the window shows when a
//   user types its non-empty cells (testing_support::TypeAsAUser) in a
//   session of the file's decimal separator ("," when the header parts its
//   cells with ";"): the same error box, the inputs as typed, and every
//   result and flag when no error, none when one. The csv output is in the
//   file's dialect, its cells parted by the header's separator.
// - Status 1 exactly when some row has an error.
// Nothing escapes as an exception; AddressSanitizer finds no leak.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/floating_point.h"
#include "calc/materials.h"
#include "calc/utf8.h"
#include "cli/batch.h"
#include "cli/batch_header.h"
#include "cli/csv_reader.h"
#include "cli/output_keys.h"
#include "fuzz_support.h"
#include "tests/support/csv_records.h"
#include "tests/support/typed_window.h"

using namespace cintrelle;
using namespace cintrelle::fuzz;

namespace {

using Record = std::vector<std::string>;
using testing_support::ReadRecord;
using testing_support::ReadRecords;

// The batch file as the batch reads it: its header, then the records it
// finds once told the header's columns; their faults' lines.
struct BatchFile {
  std::optional<ReadRecord> header;
  std::optional<cli::BatchColumns> columns;
  std::vector<ReadRecord> records;
  std::vector<long> fault_lines;
  char separator = ',';
  bool utf16 = false;
};

ReadRecord Copied(const cli::CsvRecord& record) {
  ReadRecord r{record.Line(), record.Fault(), {}};
  for (std::size_t i = 0; i < record.Size(); ++i) r.fields.emplace_back(record.Field(i));
  return r;
}

BatchFile ReadBatchFile(const std::string& input) {
  BatchFile file;
  std::istringstream in(input);
  cli::CsvReader reader(in);
  cli::CsvRecord record;
  const bool any = reader.Next(record);
  file.utf16 = reader.Utf16();
  file.separator = reader.Separator();
  if (!any) return file;
  file.header = Copied(record);
  auto read = cli::ReadBatchHeader(record);
  if (auto* c = std::get_if<cli::BatchColumns>(&read)) file.columns = *c;
  if (!file.columns) return file;
  reader.SetFields(cli::LineBreaksAllowed(*file.columns));
  while (reader.Next(record)) {
    file.records.push_back(Copied(record));
    file.fault_lines.push_back(record.FaultLine());
  }
  return file;
}

// One json object, its members the keys in order with `copied` columns
// after the inputs; a key met twice counts twice.
bool ValidJsonLine(std::string_view line, std::size_t copied) {
  for (std::size_t i = 0; i < line.size();) {
    if (static_cast<unsigned char>(line[i]) < 0x20) return false;
    const std::size_t length = CodePointLength(line.substr(i));
    if (length == 0) return false;
    i += length;
  }
  std::vector<std::string> keys;
  const auto member = [&keys](int depth, nlohmann::json::parse_event_t event,
                              nlohmann::json& parsed) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1) {
      keys.push_back(parsed.get<std::string>());
    }
    return true;
  };
  const nlohmann::json object = nlohmann::json::parse(line, member, false);
  if (object.is_discarded() || !object.is_object()) return false;
  if (keys.size() != cli::kOutputKeyNames.size() + copied) return false;
  for (std::size_t k = 0; k < cli::kOutputKeyNames.size(); ++k) {
    if (keys[k < cli::kInputCount ? k : k + copied] != cli::kOutputKeyNames[k]) return false;
  }
  return true;
}

// A text as the csv output writes it: a NUL byte as U+FFFD.
std::string Written(std::string_view text) {
  std::string written;
  for (const char c : text) {
    if (c == '\0') {
      written += "\xEF\xBF\xBD";
    } else {
      written += c;
    }
  }
  return written;
}

bool IsBlank(const ReadRecord& record) {
  return record.fault == cli::CsvFault::kNone &&
         std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

// The output column of key k, the copied columns standing after the inputs.
std::size_t Column(std::size_t k, std::size_t copied) {
  return k < cli::kInputCount ? k : k + copied;
}

void CheckRow(const ReadRecord& input, long fault_line, const cli::BatchColumns& columns,
              const Record& row, char separator) {
  const std::size_t copied = columns.copied.size();
  const std::size_t error_column = row.size() - 1;
  const long line = input.fault != cli::CsvFault::kNone ? fault_line : input.line;
  const std::string at = "ligne " + std::to_string(line) + " : ";
  bool refused = input.fault != cli::CsvFault::kNone || input.fields.size() != columns.roles.size();
  std::array<std::string, cli::kInputCount> given;
  std::array<std::optional<std::string>, cli::kInputCount> texts;
  const Material* material = nullptr;
  for (std::size_t i = 0, c = 0; i < columns.roles.size(); ++i) {
    const std::string field = i < input.fields.size() ? input.fields[i] : std::string();
    const std::size_t role = columns.roles[i];
    if (role == cli::kCopiedColumn) {
      REQUIRE(
          row[cli::kInputCount + c] == Written(field), "a copied column holds its field",
          columns.copied[c] + ": " + Quoted(row[cli::kInputCount + c]) + " vs " + Quoted(field));
      ++c;
    } else if (role == cli::kMaterialColumn) {
      if (!field.empty()) material = MaterialNamed(field);
      refused = refused || (!field.empty() && material == nullptr);
    } else {
      given[role] = field;
      if (!field.empty()) texts[role] = field;
    }
  }
  if (refused) {
    REQUIRE(row[error_column].starts_with(at), "a refused row names its line", row[error_column]);
    for (std::size_t k = 0; k + 1 < cli::kOutputKeys.size(); ++k) {
      const std::string expected = k < cli::kInputCount ? Written(given[k]) : std::string();
      REQUIRE(row[Column(k, copied)] == expected,
              "a refused row shows the fields it gave the inputs, nothing else",
              std::string(cli::kOutputKeys[k].name) + ": " + Quoted(row[Column(k, copied)]));
    }
    return;
  }
  const testing_support::TypedWindow shown =
      testing_support::TypeAsAUser(texts, material, separator == ';' ? "," : ".");
  REQUIRE(row[error_column] == Written(shown.error), "a row's error is the window's",
          Quoted(row[error_column]) + " vs " + Quoted(shown.error));
  for (std::size_t k = 0; k + 1 < cli::kOutputKeys.size(); ++k) {
    const cli::OutputKey& key = cli::kOutputKeys[k];
    const std::string& value = row[Column(k, copied)];
    const bool result = key.kind == cli::KeyKind::kResult || key.kind == cli::KeyKind::kRed;
    if (result && !shown.error.empty()) {
      REQUIRE(value.empty(), "a failed row has no result", std::string(key.name));
    } else {
      REQUIRE(value == Written(shown.values[k]), "a row says what the window shows",
              std::string(key.name) + ": " + Quoted(value) + " vs " + Quoted(shown.values[k]));
    }
  }
}

void Check(const std::string& input) {
  std::istringstream csv_in(input);
  std::istringstream json_in(input);
  std::ostringstream csv_out;
  std::ostringstream json_out;
  std::ostringstream csv_err;
  std::ostringstream json_err;
  const int status = cli::RunBatch(csv_in, "« lot »", csv_out, csv_err, cli::BatchFormat::kCsv, 1);
  const int json_status =
      cli::RunBatch(json_in, "« lot »", json_out, json_err, cli::BatchFormat::kJson, 2);
  REQUIRE(status == json_status, "both formats end alike");
  REQUIRE(status >= 0 && status <= 2, "a status of 0, 1 or 2");

  const BatchFile file = ReadBatchFile(input);
  const std::optional<cli::BatchColumns>& columns = file.columns;
  if (!columns || file.utf16) {
    REQUIRE(status == 2, "a header that cannot serve stops the batch");
    REQUIRE(csv_out.str().empty() && json_out.str().empty(), "nothing written before a bad header");
    REQUIRE(!csv_err.str().empty() && csv_err.str().find('\n') == csv_err.str().size() - 1,
            "one line says why", csv_err.str());
    return;
  }
  REQUIRE(status != 2, "a header that serves goes on");
  REQUIRE(csv_err.str().empty() && json_err.str().empty(), "rows say their errors in the output");

  std::vector<ReadRecord> parts;
  std::vector<long> fault_lines;
  for (std::size_t r = 0; r < file.records.size(); ++r) {
    if (IsBlank(file.records[r])) continue;
    parts.push_back(file.records[r]);
    fault_lines.push_back(file.fault_lines[r]);
  }
  const std::vector<ReadRecord> output = ReadRecords(csv_out.str());
  REQUIRE(csv_out.str().find(file.separator == ';' ? "epaisseur;" : "epaisseur,") == 0,
          "the csv output in the file's dialect", csv_out.str().substr(0, 40));
  const std::size_t width = cli::kOutputKeys.size() + columns->copied.size();
  REQUIRE(output.size() == parts.size() + 1, "one output row per part",
          std::to_string(output.size()) + " for " + std::to_string(parts.size()));
  bool any_error = false;
  for (std::size_t r = 0; r < output.size(); ++r) {
    REQUIRE(output[r].fault == cli::CsvFault::kNone, "well-formed csv out");
    REQUIRE(output[r].fields.size() == width, "every key in every row");
    if (r == 0) {
      for (std::size_t k = 0; k < cli::kOutputKeys.size(); ++k) {
        REQUIRE(output[0].fields[Column(k, columns->copied.size())] == cli::kOutputKeys[k].name,
                "the header is the keys");
      }
      for (std::size_t c = 0; c < columns->copied.size(); ++c) {
        REQUIRE(output[0].fields[cli::kInputCount + c] == Written(columns->copied[c]),
                "the copied columns' names after the inputs");
      }
      continue;
    }
    any_error = any_error || !output[r].fields.back().empty();
    CheckRow(parts[r - 1], fault_lines[r - 1], *columns, output[r].fields, file.separator);
  }
  REQUIRE((status == 1) == any_error, "status 1 exactly when a row has an error");

  std::istringstream lines(json_out.str());
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    REQUIRE(ValidJsonLine(line, columns->copied.size()),
            "one json object per line, valid UTF-8, its keys in order", Quoted(line));
  }
  REQUIRE(count == parts.size(), "one json line per part");
  REQUIRE(json_out.str().empty() || json_out.str().back() == '\n',
          "json lines end with a line break");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiseFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckInputText(data, size, "nothing escapes the batch",
                        [](std::string_view text) { Check(std::string(text)); });
}
