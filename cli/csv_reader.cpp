#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>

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

int CsvReader::Peek() {
  if (position_ == end_) {
    if (at_end_) return -1;
    position_ = 0;
    end_ = static_cast<std::size_t>(
        in_.rdbuf()->sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size())));
    if (end_ == 0) {
      at_end_ = true;
      return -1;
    }
  }
  return static_cast<unsigned char>(buffer_[position_]);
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

void CsvReader::SkipByteOrderMark() {
  static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
  // The mark may arrive split across reads: gather its three bytes first.
  while (end_ - position_ < sizeof kMark && !at_end_) {
    std::memmove(buffer_.data(), buffer_.data() + position_, end_ - position_);
    end_ -= position_;
    position_ = 0;
    const std::streamsize got = in_.rdbuf()->sgetn(
        buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    if (got <= 0) at_end_ = true;
    end_ += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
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
  if (record_bytes_ > kMaxRecordBytes) return;
  if (record.size_ == record.fields_.size()) {
    record.fields_.emplace_back();
  } else {
    record.fields_[record.size_].clear();
  }
  ++record.size_;
}

void CsvReader::Keep(CsvRecord& record, std::string_view bytes) {
  record_bytes_ += bytes.size();
  if (record_bytes_ > kMaxRecordBytes) {
    AddFault(record, CsvFault::kTooLong);
    return;
  }
  record.fields_[record.size_ - 1].append(bytes);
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
    if (position_ == end_) continue;  // the buffer ran out: read on
    if (buffer_[position_] != '"') return;
    AddFault(record, CsvFault::kQuoteInField);
    Keep(record, "\"");
    Skip();
  }
}

void CsvReader::ReadQuoted(CsvRecord& record) {
  for (;;) {
    const int c = Peek();
    if (c < 0) {
      AddFault(record, CsvFault::kUnclosedQuote);
      return;
    }
    if (c == '\r' || c == '\n') {
      // A line break inside quotes belongs to the field, as it stands.
      Keep(record, c == '\r' ? "\r" : "\n");
      Skip();
      if (c == '\r' && Peek() == '\n') {
        Keep(record, "\n");
        Skip();
      }
      ++line_;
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
    const int next = Peek();
    if (next >= 0 && next != ',' && next != '\r' && next != '\n') {
      AddFault(record, CsvFault::kTextAfterQuote);
      ReadUnquoted(record);
    }
    return;
  }
}

bool CsvReader::Next(CsvRecord& record) {
  if (!started_) {
    started_ = true;
    SkipByteOrderMark();
  }
  for (;;) {
    if (Peek() < 0) return false;
    if (!SkipLineBreak()) break;
  }
  record.size_ = 0;
  record.line_ = line_;
  record.fault_ = CsvFault::kNone;
  record_bytes_ = 0;
  for (;;) {
    StartField(record);
    if (Peek() == '"') {
      ++record_bytes_;
      Skip();
      ReadQuoted(record);
    } else {
      ReadUnquoted(record);
    }
    if (Peek() != ',') break;
    ++record_bytes_;
    Skip();
  }
  SkipLineBreak();
  return true;
}

}  // namespace cintrelle::cli
