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
// on with the next record. A malformed record never costs the records after
// it:
//   "a,\"b"        a quote never closed, at the end of input or within
//                  kMaxRecordBytes: the record is the line where the quote
//                  opened (the open field holds what that line gives it),
//                  and reading goes on from the next line
//   "a,b\"c"       a quote inside a field that does not start with one
//   "\"a\"b"       text after a closing quote
//   a line longer than kMaxRecordBytes: its fields are cut there and the
//                  rest of the line is skipped
//
// A read error (a folder, a failing disk) ends the reading: Next gives no
// more records, not even the one it was reading, and Error() says why.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace cintrelle::cli {

enum class CsvFault { kNone, kUnclosedQuote, kQuoteInField, kTextAfterQuote, kTooLong };

// What the fault is, in French, for a user: "guillemet ouvert jamais fermé"...
std::string_view CsvFaultText(CsvFault fault);

inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

class CsvRecord {
 public:
  std::size_t Size() const { return size_; }
  std::string_view Field(std::size_t i) const { return fields_[i]; }
  // The line the record starts on, from 1.
  long Line() const { return line_; }
  // Its fault: an open quote, which decides where the next record starts;
  // otherwise the first fault found.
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

  // The next record; false at the end of input or after a read error.
  bool Next(CsvRecord& record);

  // Why the reading stopped early; empty when the input ran to its end.
  std::error_code Error() const { return error_; }
  // After a read error: the line of the record it could not finish, or of
  // the line it was about to read.
  long ErrorLine() const { return error_line_; }

  // Whether reading one more record may have to wait for input that has not
  // arrived yet (a pipe fed row by row); false when the next record's line
  // break is already here, more input is waiting, or the input has ended.
  bool MayWait();

 private:
  // The next byte, or -1 at the end of input (or after a read error).
  int Peek();
  void Skip() { ++position_; }
  // Brings more input into the buffer after its end, keeping from the mark
  // on (or nothing before position_) when it must move.
  void Refill();
  // Appends what the stream gives without waiting (at least one byte, when
  // it must wait) after end_; sets at_end_ at the end of input or an error.
  void ReadMore();
  // Consumes a line break that starts here (CRLF, LF or CR); false if none.
  bool SkipLineBreak();
  // Consumes bytes up to the next line break, which stays.
  void SkipToLineEnd();
  void SkipByteOrderMark();
  void AddFault(CsvRecord& record, CsvFault fault);
  void StartField(CsvRecord& record);
  // Appends bytes to the current field while the record's size allows.
  void Keep(CsvRecord& record, std::string_view bytes);
  bool OverLimit() const { return record_bytes_ > kMaxRecordBytes; }
  // The bytes from here up to the first of `stops` or the buffer's end,
  // consumed.
  std::string_view Run(std::string_view stops);
  void ReadQuoted(CsvRecord& record);
  void ReadUnquoted(CsvRecord& record);
  // Ends the record at the line where its open quote started; the next
  // record starts on the line after.
  void ResumeAfterOpenQuote(CsvRecord& record);

  static constexpr std::size_t kNoMark = static_cast<std::size_t>(-1);
  static constexpr std::size_t kChunk = std::size_t{1} << 16;

  std::istream& in_;
  std::vector<char> buffer_ = std::vector<char>(kChunk);
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool started_ = false;
  bool at_end_ = false;
  std::error_code error_;
  long error_line_ = 0;
  long line_ = 1;
  std::size_t record_bytes_ = 0;
  // Where reading resumes if the quoted field being read never closes: just
  // after the first line break inside it, with that line's number and the
  // field's length before the break. The buffer keeps every byte from it.
  std::size_t mark_ = kNoMark;
  long mark_line_ = 0;
  std::size_t mark_field_length_ = 0;
  bool resumed_ = false;
};

}  // namespace cintrelle::cli
