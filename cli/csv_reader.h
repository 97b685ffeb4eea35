// Reads CSV as RFC 4180 writes it, one record at a time, from a stream of
// any length: memory holds one record, never the file.
//
// Accepted: UTF-8 with or without a byte order mark; records ended by CRLF,
// LF or a lone CR (the last one may have none); fields between double quotes
// holding commas, doubled quotes and line breaks, which are kept as they
// stand. An empty line is no record.
//
// A record that breaks the rules is still one record, so that a reader of
// rows can answer it with one row: it carries its fault and the reading goes
// on with the next record.
//   "a,\"b"        a quote never closed: the record runs to the end of input
//   "a,b\"c"       a quote inside a field that does not start with one
//   "\"a\"b"       text after a closing quote
//   a record longer than kMaxRecordBytes: its fields are cut there
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace cintrelle::cli {

enum class CsvFault { kNone, kUnclosedQuote, kQuoteInField, kTextAfterQuote, kTooLong };

// What the fault is, in French, for a user: "guillemet non fermé"...
std::string_view CsvFaultText(CsvFault fault);

inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

class CsvRecord {
 public:
  std::size_t Size() const { return size_; }
  std::string_view Field(std::size_t i) const { return fields_[i]; }
  // The line the record starts on, from 1.
  long Line() const { return line_; }
  // The first fault found in it.
  CsvFault Fault() const { return fault_; }

 private:
  friend class CsvReader;
  // Fields are kept from one record to the next, their storage reused.
  std::vector<std::string> fields_;
  std::size_t size_ = 0;
  long line_ = 0;
  CsvFault fault_ = CsvFault::kNone;
};

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record; false at the end of input.
  bool Next(CsvRecord& record);

 private:
  // The next byte, or -1 at the end of input.
  int Peek();
  void Skip() { ++position_; }
  // Consumes a line break that starts here (CRLF, LF or CR); false if none.
  bool SkipLineBreak();
  void SkipByteOrderMark();
  void AddFault(CsvRecord& record, CsvFault fault);
  void StartField(CsvRecord& record);
  // Appends bytes to the current field while the record's size allows.
  void Keep(CsvRecord& record, std::string_view bytes);
  // The bytes from here up to the first of `stops` or the buffer's end,
  // consumed.
  std::string_view Run(std::string_view stops);
  void ReadQuoted(CsvRecord& record);
  void ReadUnquoted(CsvRecord& record);

  std::istream& in_;
  std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool started_ = false;
  bool at_end_ = false;
  long line_ = 1;
  std::size_t record_bytes_ = 0;
};

}  // namespace cintrelle::cli
