// A csv text read back with the command line's own reader, for the tests and
// fuzz targets that check what the command line wrote.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv_reader.h"

namespace cintrelle::testing_support {

// A record as read: where it starts, its fault, its fields.
struct ReadRecord {
  long line = 0;
  cli::CsvFault fault = cli::CsvFault::kNone;
  std::vector<std::string> fields;
  friend bool operator==(const ReadRecord&, const ReadRecord&) = default;
};

inline std::vector<ReadRecord> ReadRecords(std::istream& in) {
  cli::CsvReader reader(in);
  cli::CsvRecord record;
  std::vector<ReadRecord> records;
  while (reader.Next(record)) {
    ReadRecord& r = records.emplace_back(ReadRecord{record.Line(), record.Fault(), {}});
    for (std::size_t i = 0; i < record.Size(); ++i) r.fields.emplace_back(record.Field(i));
  }
  return records;
}

inline std::vector<ReadRecord> ReadRecords(const std::string& text) {
  std::istringstream in(text);
  return ReadRecords(in);
}

// Each record's fields; nothing when any record is malformed.
inline std::optional<std::vector<std::vector<std::string>>> FieldsOf(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  for (ReadRecord& record : ReadRecords(csv)) {
    if (record.fault != cli::CsvFault::kNone) return std::nullopt;
    rows.push_back(std::move(record.fields));
  }
  return rows;
}

}  // namespace cintrelle::testing_support
