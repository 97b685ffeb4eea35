#include "cli/csv_reader.h"

#include "texts/catalogue.h"

#include <algorithm>
#include <cstring>
#include <ios>

namespace cintrelle::cli {

namespace {

constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kQuotedStops = "\"\r\n";

}  // namespace

std::string_view CsvFaultText(CsvFault fault, texts::Language language) {
  switch (fault) {
    case CsvFault::kNone:
      return "";
    case CsvFault::kUnclosedQuote:
      return texts::Pattern(language, texts::Key::kQuoteNeverClosed);
    case CsvFault::kQuoteInField:
      return texts::Pattern(language, texts::Key::kQuoteInsideField);
    case CsvFault::kTextAfterQuote:
      return texts::Pattern(language, texts::Key::kTextAfterQuote);
    case CsvFault::kTooLong:
      return texts::Pattern(language, texts::Key::kLineTooLong);
  }
  return "";
}

void CsvReader::ReadMore() {
  std::streambuf& source = *in_.rdbuf();
  const auto space = static_cast<std::streamsize>(buffer_.size() - end_);
  std::streamsize got = 0;
  // A file buffer fills the whole request before it returns: ask for what is
  // waiting, so that a pipe fed row by row gives each row as it comes.
  try {
    const std::streamsize waiting = source.in_avail();
    if (waiting == 0 && !wait_) {
      would_wait_ = true;
      return;
    }
    got = source.sgetn(buffer_.data() + end_, std::clamp<std::streamsize>(waiting, 1, space));
  } catch (const std::ios_base::failure& failure) {
    error_ = failure.code() ? failure.code() : std::make_error_code(std::io_errc::stream);
  }
  if (got <= 0) {
    at_end_ = true;
    return;
  }
  end_ += static_cast<std::size_t>(got);
}

void CsvReader::Refill() {
  const std::size_t keep = reading_ ? record_start_ : position_;
  std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
  end_ -= keep;
  position_ -= keep;
  if (reading_) {
    record_start_ = 0;
    if (crossing_.crossed) crossing_.resume -= keep;
  }
  if (buffer_.size() - end_ < kChunk) buffer_.resize(end_ + kChunk);
  ReadMore();
}

bool CsvReader::ReadAhead() {
  if (at_end_ || would_wait_) return false;
  const std::size_t held = end_ - position_;
  Refill();
  return end_ - position_ > held;
}

int CsvReader::Peek() {
  if (position_ == end_) {
    if (at_end_ || would_wait_) return -1;
    Refill();
    if (position_ == end_) return -1;
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

void CsvReader::Start() {
  started_ = true;
  const bool wait = wait_;
  wait_ = true;
  reading_ = true;
  record_start_ = position_;
  // The marks and the first line may arrive in any pieces: gather them.
  while (end_ - position_ < 3 && ReadAhead()) {
  }
  const auto starts_with = [this](std::string_view mark) {
    return end_ - position_ >= mark.size() &&
           std::memcmp(buffer_.data() + position_, mark.data(), mark.size()) == 0;
  };
  utf16_ = starts_with("\xFF\xFE") || starts_with("\xFE\xFF");
  if (starts_with("\xEF\xBB\xBF")) position_ += 3;
  std::size_t line = 0;
  for (;;) {
    const char* begin = buffer_.data() + position_;
    const char* end = buffer_.data() + end_;
    const char* stop =
        std::find_first_of(begin + line, end, kLineBreaks.begin(), kLineBreaks.end());
    line = static_cast<std::size_t>(stop - begin);
    if (stop != end || line > kMaxRecordBytes || !ReadAhead()) break;
  }
  const std::string_view first(buffer_.data() + position_, line);
  if (first.find(';') != std::string_view::npos && first.find(',') == std::string_view::npos) {
    separator_ = ';';
    unquoted_stops_[0] = ';';
  }
  reading_ = false;
  wait_ = wait;
}

bool CsvReader::SkipLineBreak() {
  const int c = Peek();
  if (c != '\n' && c != '\r') return false;
  Skip();
  ++line_;
  if (c == '\r') {
    lf_may_follow_ = true;
    SkipLfAfterCr();
  }
  return true;
}

void CsvReader::SkipLfAfterCr() {
  // The line is over either way: never wait for the next byte, which the
  // next read may look at.
  const bool wait = wait_;
  const bool waiting = would_wait_;
  wait_ = false;
  if (Peek() == '\n') Skip();
  wait_ = wait;
  if (would_wait_ && !waiting) {
    would_wait_ = false;
    return;
  }
  lf_may_follow_ = false;
}

void CsvReader::SkipToLineEnd() {
  while (Peek() >= 0) {
    Run(kLineBreaks);
    if (position_ < end_) return;
  }
}

void CsvReader::AddFault(CsvRecord& record, CsvFault fault) {
  if (record.fault_ == CsvFault::kNone) record.fault_ = fault;
}

void CsvReader::StartField(CsvRecord& record) {
  if (record.size_ == record.fields_.size()) {
    record.fields_.emplace_back();
  } else {
    record.fields_[record.size_].clear();
  }
  ++record.size_;
}

void CsvReader::Keep(CsvRecord& record, std::string_view bytes) {
  const std::size_t room = OverLimit() ? 0 : kMaxRecordBytes - record_bytes_;
  record_bytes_ += bytes.size();
  record.fields_[record.size_ - 1].append(bytes.substr(0, room));
}

bool CsvReader::MayBreakLine(std::size_t field) const {
  return may_break_line_.empty() || (field < may_break_line_.size() && may_break_line_[field]);
}

std::string_view CsvReader::Run(std::string_view stops) {
  const char* begin = buffer_.data() + position_;
  const char* end = buffer_.data() + end_;
  const char* stop = std::find_first_of(begin, end, stops.begin(), stops.end());
  position_ += static_cast<std::size_t>(stop - begin);
  return {begin, static_cast<std::size_t>(stop - begin)};
}

void CsvReader::EndTooLong(CsvRecord& record) {
  ended_ = true;
  // Across lines up to the limit: a quote taken as never closed, so that it
  // cannot swallow the rows after it.
  if (crossing_.crossed) return ResumeAfterOpenQuote(record);
  // The rest of the line may never end: the record goes out now, and the
  // next read skips what is left.
  record.fault_ = CsvFault::kTooLong;
  record.fault_line_ = record.line_;
  skip_line_ = true;
}

void CsvReader::ReadUnquoted(CsvRecord& record) {
  for (;;) {
    if (Peek() < 0) return;
    Keep(record, Run({unquoted_stops_, sizeof unquoted_stops_}));
    if (OverLimit()) return EndTooLong(record);
    if (position_ == end_) continue;  // the buffer ran out: read on
    if (buffer_[position_] != '"') return;
    AddFault(record, CsvFault::kQuoteInField);
    Keep(record, "\"");
    Skip();
  }
}

void CsvReader::KeepLineBreak(CsvRecord& record, std::size_t field) {
  const std::size_t length = record.fields_[field].size();
  const long opened = line_;
  const int c = Peek();
  // A line break inside quotes belongs to the field, as it stands.
  Keep(record, c == '\r' ? "\r" : "\n");
  Skip();
  if (c == '\r' && Peek() == '\n') {
    Keep(record, "\n");
    Skip();
  }
  ++line_;
  if (!crossing_.crossed || crossing_.field != field) {
    crossing_ = {true, field, length, position_, line_, opened};
  }
}

void CsvReader::ReadQuoted(CsvRecord& record) {
  const std::size_t field = record.size_ - 1;
  for (;;) {
    if (OverLimit()) return EndTooLong(record);
    const int c = Peek();
    if (c < 0) {
      if (error_ || would_wait_) return;
      record.fault_ = CsvFault::kUnclosedQuote;
      record.fault_line_ = line_;
      return;
    }
    if (c == '\r' || c == '\n') {
      if (MayBreakLine(field)) {
        KeepLineBreak(record, field);
        continue;
      }
      // No value here holds a line break: the quote was left open, and the
      // record ends with its line.
      record.fault_ = CsvFault::kUnclosedQuote;
      record.fault_line_ = line_;
      ended_ = true;
      SkipLineBreak();
      return;
    }
    if (c != '"') {
      Keep(record, Run(kQuotedStops));
      continue;
    }
    Skip();
    if (Peek() == '"') {
      Keep(record, "\"");
      Skip();
      continue;
    }
    const int next = Peek();
    if (next >= 0 && next != separator_ && next != '\r' && next != '\n') {
      AddFault(record, CsvFault::kTextAfterQuote);
      ReadUnquoted(record);
    }
    return;
  }
}

void CsvReader::ResumeAfterOpenQuote(CsvRecord& record) {
  record.fault_ = CsvFault::kUnclosedQuote;
  record.fault_line_ = crossing_.opened;
  record.size_ = crossing_.field + 1;
  record.fields_[crossing_.field].resize(crossing_.length);
  position_ = crossing_.resume;
  line_ = crossing_.resume_line;
  crossing_ = {};
  ended_ = true;
}

void CsvReader::ReadFields(CsvRecord& record) {
  record.size_ = 0;
  record.line_ = line_;
  record.fault_ = CsvFault::kNone;
  record.fault_line_ = line_;
  record_bytes_ = 0;
  crossing_ = {};
  ended_ = false;
  for (;;) {
    StartField(record);
    if (Peek() == '"') {
      ++record_bytes_;
      Skip();
      ReadQuoted(record);
    } else {
      ReadUnquoted(record);
    }
    if (ended_ || Peek() != separator_) break;
    ++record_bytes_;
    Skip();
  }
  if (ended_) return;
  const bool sized = may_break_line_.empty() || record.size_ == may_break_line_.size();
  if (crossing_.crossed && (record.fault_ != CsvFault::kNone || !sized)) {
    return ResumeAfterOpenQuote(record);
  }
  SkipLineBreak();
}

CsvRead CsvReader::Read(CsvRecord& record, bool wait) {
  if (error_) return CsvRead::kEnd;
  wait_ = wait;
  would_wait_ = false;
  if (!started_) Start();
  if (skip_line_) {
    SkipToLineEnd();
    if (would_wait_) return CsvRead::kWouldWait;
    skip_line_ = false;
  }
  // Blank lines, and the LF of a line that ended on a CR.
  for (;;) {
    if (lf_may_follow_) {
      if (Peek() == '\n') Skip();
      if (would_wait_) return CsvRead::kWouldWait;
      lf_may_follow_ = false;
    }
    const int c = Peek();
    if (would_wait_) return CsvRead::kWouldWait;
    if (c < 0) {
      error_line_ = line_;
      return CsvRead::kEnd;
    }
    if (!SkipLineBreak()) break;
  }
  const long line = line_;
  reading_ = true;
  record_start_ = position_;
  ReadFields(record);
  reading_ = false;
  if (would_wait_) {
    // Not all here: read it again from its start.
    position_ = record_start_;
    line_ = line;
    skip_line_ = false;
    lf_may_follow_ = false;
    crossing_ = {};
    return CsvRead::kWouldWait;
  }
  if (error_) {
    error_line_ = record.line_;
    return CsvRead::kEnd;
  }
  return CsvRead::kRecord;
}

}  // namespace cintrelle::cli
