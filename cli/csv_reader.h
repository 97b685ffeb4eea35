// Reads CSV as RFC 4180 writes it, one record at a time, from a stream of
// any length: memory holds one record, never the file.
//
// Accepted: UTF-8 with or without a byte order mark; records ended by CRLF,
// LF or a lone CR (the last one may have none); fields between double quotes
// holding the separator, doubled quotes and line breaks, which are kept as
// they stand. An empty line is no record. The separator is the first line's:
// ";" when that line holds a ";" and no ",", as a spreadsheet saves a CSV in
// a French session; "," otherwise.
//
// A record that breaks the rules is still one record, so that a reader of
// rows can answer it with one row: it carries its fault and the reading goes
// on. A malformed record never costs the records after it:
//   "a,\"b"        a quote never closed, at the end of input or within
//                  kMaxRecordBytes: the record is the line where the quote
//                  opened (the open field holds what that line gives it),
//                  and reading goes on from the next line
//   "a,b\"c"       a quote inside a field that does not start with one
//   "\"a\"b"       text after a closing quote
//   a line longer than kMaxRecordBytes: the record ends where it passes the
//                  limit, its fields cut there; the next read skips the
//                  rest of the line
//
// A field across a line break is one field only where one may be. Once told
// which fields may hold a line break (SetFields), a quote that crosses one in
// any other field was left open: the record ends with the quote's line. A
// record that crossed a line break and comes out malformed, or with another
// number of fields than it should have, was an open quote as well: it is
// the line where the last quote that crossed a break opened, as above.
//
// A read error (a folder, a failing disk) ends the reading: Next gives no
// more records, not even the one it was reading, and Error() says why.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "texts/language.h"

namespace cintrelle::cli {

enum class CsvFault { kNone, kUnclosedQuote, kQuoteInField, kTextAfterQuote, kTooLong };

// What the fault is, in French, for a user: "guillemet ouvert jamais fermé"...
std::string_view CsvFaultText(CsvFault fault, texts::Language language = texts::Language::kFrench);

inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

class CsvRecord {
 public:
  std::size_t Size() const { return size_; }
  std::string_view Field(std::size_t i) const { return fields_[i]; }
  // The line the record starts on, from 1.
  long Line() const { return line_; }
  // Its fault: an open quote, which decides where the next record starts;
  // then a line too long; otherwise the first fault found.
  CsvFault Fault() const { return fault_; }
  // The line of its fault: for an open quote, the line where it opened.
  long FaultLine() const { return fault_line_; }

 private:
  friend class CsvReader;
  // Fields are kept from one record to the next, their storage reused.
  std::vector<std::string> fields_;
  std::size_t size_ = 0;
  long line_ = 0;
  CsvFault fault_ = CsvFault::kNone;
  long fault_line_ = 0;
};

enum class CsvRead {
  kRecord,
  kEnd,        // the input ended, or could not be read further
  kWouldWait,  // the next record has not all come, and nothing more has yet
};

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record, waiting for input as long as it takes; false at the end
  // of input or after a read error.
  bool Next(CsvRecord& record) { return Read(record, true) == CsvRead::kRecord; }
  // The same; without `wait`, kWouldWait rather than waiting for input that
  // has not come (a pipe fed row by row): nothing of the record is consumed,
  // and the next read starts it again. The first read always waits for the
  // first line, which decides the separator.
  CsvRead Read(CsvRecord& record, bool wait);

  // From the next record on, every record should have one field for each
  // flag, and only the fields flagged may hold a line break.
  void SetFields(std::vector<bool> may_break_line) { may_break_line_ = std::move(may_break_line); }

  // "," or ";": known once the first record is read.
  char Separator() const { return separator_; }
  // Whether the input starts with a UTF-16 byte order mark (FF FE or FE FF),
  // which no reading of UTF-8 makes sense of: known once the first record
  // is read.
  bool Utf16() const { return utf16_; }

  // Why the reading stopped early; empty when the input ran to its end.
  std::error_code Error() const { return error_; }
  // After a read error: the line of the record it could not finish, or of
  // the line it was about to read.
  long ErrorLine() const { return error_line_; }

 private:
  // Where the reading goes on if the last field that crossed a line break
  // was a quote left open: just after that break, the break's line, and the
  // field's length before it. The buffer keeps every byte of the record.
  struct Crossing {
    bool crossed = false;
    std::size_t field = 0;
    std::size_t length = 0;
    std::size_t resume = 0;
    long resume_line = 0;
    long opened = 0;
  };

  // The next byte, or -1 at the end of input, after a read error, or when
  // it has not come and the read may not wait.
  int Peek();
  void Skip() { ++position_; }
  // Brings more input into the buffer after its end, keeping the record
  // being read (or nothing before position_) when it must move.
  void Refill();
  // Appends what the stream gives without waiting (at least one byte, when
  // it must and may wait) after end_; sets at_end_ at the end of input or an
  // error, would_wait_ when it would wait and may not.
  void ReadMore();
  // Reads more after what the buffer holds; false when nothing came.
  bool ReadAhead();
  // The byte order marks and the first line's separator.
  void Start();
  // Consumes a line break that starts here (CRLF, LF or CR); false if none.
  bool SkipLineBreak();
  // After a CR: an LF that follows belongs to its line break. When it has
  // not come yet, lf_may_follow_ stays for the next read, which skips it.
  void SkipLfAfterCr();
  // Consumes bytes up to the next line break, which stays.
  void SkipToLineEnd();
  void ReadFields(CsvRecord& record);
  void AddFault(CsvRecord& record, CsvFault fault);
  void StartField(CsvRecord& record);
  // Appends bytes to the current field while the record's size allows.
  void Keep(CsvRecord& record, std::string_view bytes);
  bool OverLimit() const { return record_bytes_ > kMaxRecordBytes; }
  bool MayBreakLine(std::size_t field) const;
  // The bytes from here up to the first of `stops` or the buffer's end,
  // consumed.
  std::string_view Run(std::string_view stops);
  void ReadQuoted(CsvRecord& record);
  void ReadUnquoted(CsvRecord& record);
  // A line break inside the quotes of a field that may hold one.
  void KeepLineBreak(CsvRecord& record, std::size_t field);
  // The record passed the limit: it ends here.
  void EndTooLong(CsvRecord& record);
  // Ends the record at the line where its last quote across a line break
  // opened; the next record starts on the line after.
  void ResumeAfterOpenQuote(CsvRecord& record);

  static constexpr std::size_t kChunk = std::size_t{1} << 16;

  std::istream& in_;
  std::vector<char> buffer_ = std::vector<char>(kChunk);
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool started_ = false;
  bool at_end_ = false;
  bool wait_ = true;
  bool would_wait_ = false;
  std::error_code error_;
  long error_line_ = 0;
  long line_ = 1;
  char separator_ = ',';
  char unquoted_stops_[4] = {',', '"', '\r', '\n'};
  bool utf16_ = false;
  std::vector<bool> may_break_line_;  // empty: any field may, any number of them
  // The record being read starts at record_start_ while reading_.
  bool reading_ = false;
  std::size_t record_start_ = 0;
  std::size_t record_bytes_ = 0;
  bool ended_ = false;  // the record ended inside a field
  Crossing crossing_;
  bool skip_line_ = false;  // the rest of a line too long, for the next read
  bool lf_may_follow_ = false;
};

}  // namespace cintrelle::cli
