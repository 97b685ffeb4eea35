#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>
#include <ios>

namespace cintrelle::cli {

std::string_view CsvFaultText(CsvFault fault) {
  switch (fault) {
    case CsvFault::kNone:
      return "";
    case CsvFault::kUnclosedQuote:
      return "guillemet ouvert jamais fermé";
    case CsvFault::kQuoteInField:
      return "guillemet au milieu d'un champ qui n'est pas entre guillemets";
    case CsvFault::kTextAfterQuote:
      return "texte après le guillemet fermant d'un champ";
    case CsvFault::kTooLong:
      return "ligne trop longue";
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
  const std::size_t keep = mark_ == kNoMark ? end_ : mark_;
  std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
  end_ -= keep;
  position_ -= keep;
  if (mark_ != kNoMark) mark_ = 0;
  if (buffer_.size() - end_ < kChunk) buffer_.resize(end_ + kChunk);
  ReadMore();
}

int CsvReader::Peek() {
  if (position_ == end_) {
    if (at_end_) return -1;
    Refill();
    if (position_ == end_) return -1;
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

bool CsvReader::MayWait() {
  if (at_end_) return false;
  const char* begin = buffer_.data() + position_;
  const char* end = buffer_.data() + end_;
  if (std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; }) != end) {
    return false;
  }
  try {
    return in_.rdbuf()->in_avail() == 0;
  } catch (const std::ios_base::failure&) {
    return false;  // the next read says what failed
  }
}

bool CsvReader::SkipLineBreak() {
  const int c = Peek();
  if (c == '\n') {
    Skip();
  } else if (c == '\r') {
    Skip();
    if (Peek() == '\n') Skip();
  } else {
    return false;
  }
  ++line_;
  return true;
}

void CsvReader::SkipToLineEnd() {
  while (Peek() >= 0) {
    Run("\r\n");
    if (position_ < end_) return;
  }
}

void CsvReader::SkipByteOrderMark() {
  static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
  // The mark may arrive split across reads: gather its three bytes first.
  while (end_ - position_ < sizeof kMark && !at_end_) {
    std::memmove(buffer_.data(), buffer_.data() + position_, end_ - position_);
    end_ -= position_;
    position_ = 0;
    ReadMore();
  }
  if (end_ - position_ >= sizeof kMark &&
      std::memcmp(buffer_.data() + position_, kMark, sizeof kMark) == 0) {
    position_ += sizeof kMark;
  }
}

void CsvReader::AddFault(CsvRecord& record, CsvFault fault) {
  if (record.fault_ == CsvFault::kNone) record.fault_ = fault;
}

void CsvReader::StartField(CsvRecord& record) {
  if (OverLimit()) return;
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

std::string_view CsvReader::Run(std::string_view stops) {
  const char* begin = buffer_.data() + position_;
  const char* end = buffer_.data() + end_;
  const char* stop = std::find_first_of(begin, end, stops.begin(), stops.end());
  position_ += static_cast<std::size_t>(stop - begin);
  return {begin, static_cast<std::size_t>(stop - begin)};
}

void CsvReader::ReadUnquoted(CsvRecord& record) {
  for (;;) {
    if (Peek() < 0) return;
    Keep(record, Run(",\"\r\n"));
    if (OverLimit()) {
      AddFault(record, CsvFault::kTooLong);
      SkipToLineEnd();
      return;
    }
    if (position_ == end_) continue;  // the buffer ran out: read on
    if (buffer_[position_] != '"') return;
    AddFault(record, CsvFault::kQuoteInField);
    Keep(record, "\"");
    Skip();
  }
}

void CsvReader::ReadQuoted(CsvRecord& record) {
  for (;;) {
    if (OverLimit()) {
      // Open across lines up to the limit: taken as never closed, so that it
      // cannot swallow the rows after it.
      if (mark_ != kNoMark) return ResumeAfterOpenQuote(record);
      AddFault(record, CsvFault::kTooLong);
      SkipToLineEnd();
      return;
    }
    const int c = Peek();
    if (c < 0) {
      if (error_) return;
      if (mark_ != kNoMark) return ResumeAfterOpenQuote(record);
      record.fault_ = CsvFault::kUnclosedQuote;
      return;
    }
    if (c == '\r' || c == '\n') {
      // A line break inside quotes belongs to the field, as it stands.
      const std::size_t length = record.fields_[record.size_ - 1].size();
      Keep(record, c == '\r' ? "\r" : "\n");
      Skip();
      if (c == '\r' && Peek() == '\n') {
        Keep(record, "\n");
        Skip();
      }
      ++line_;
      if (mark_ == kNoMark) {
        mark_ = position_;
        mark_line_ = line_;
        mark_field_length_ = length;
      }
      continue;
    }
    if (c != '"') {
      Keep(record, Run("\"\r\n"));
      continue;
    }
    Skip();
    if (Peek() == '"') {
      Keep(record, "\"");
      Skip();
      continue;
    }
    mark_ = kNoMark;
    const int next = Peek();
    if (next >= 0 && next != ',' && next != '\r' && next != '\n') {
      AddFault(record, CsvFault::kTextAfterQuote);
      ReadUnquoted(record);
    }
    return;
  }
}

void CsvReader::ResumeAfterOpenQuote(CsvRecord& record) {
  record.fault_ = CsvFault::kUnclosedQuote;
  record.fields_[record.size_ - 1].resize(mark_field_length_);
  position_ = mark_;
  line_ = mark_line_;
  mark_ = kNoMark;
  resumed_ = true;
}

bool CsvReader::Next(CsvRecord& record) {
  if (error_) return false;
  if (!started_) {
    started_ = true;
    SkipByteOrderMark();
  }
  for (;;) {
    if (Peek() < 0) {
      error_line_ = line_;
      return false;
    }
    if (!SkipLineBreak()) break;
  }
  record.size_ = 0;
  record.line_ = line_;
  record.fault_ = CsvFault::kNone;
  record_bytes_ = 0;
  mark_ = kNoMark;
  resumed_ = false;
  for (;;) {
    StartField(record);
    if (Peek() == '"') {
      ++record_bytes_;
      Skip();
      ReadQuoted(record);
    } else {
      ReadUnquoted(record);
    }
    if (resumed_ || Peek() != ',') break;
    ++record_bytes_;
    Skip();
  }
  if (error_) {
    error_line_ = record.line_;
    return false;
  }
  if (!resumed_) SkipLineBreak();
  return true;
}

}  // namespace cintrelle::cli
