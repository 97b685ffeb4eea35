// The CSV reader: RFC 4180 records, the byte order mark, the three line
// endings, quoted fields, and one record for each malformed line. Every case
// is read from a whole stream and from one that gives a byte at a time.
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/csv_records.h"
#include "tests/support/row_name.h"

namespace cintrelle {

namespace testing_support {

void PrintTo(const ReadRecord& r, std::ostream* os) {
  *os << "line " << r.line << " fault " << static_cast<int>(r.fault) << " [";
  for (const std::string& f : r.fields) *os << '<' << f << '>';
  *os << ']';
}

}  // namespace testing_support

namespace {

using cli::CsvFault;

using testing_support::ReadRecords;
using Record = testing_support::ReadRecord;

struct ReadCase {
  const char* name;
  std::string input;
  std::vector<Record> records;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

constexpr CsvFault kOk = CsvFault::kNone;

const ReadCase kCases[] = {
    {"Empty", "", {}},
    {"OnlyLineBreaks", "\n\r\n\r", {}},
    {"OneRecordNoFinalBreak", "a,b", {{1, kOk, {"a", "b"}}}},
    {"LineFeeds", "a,b\nc,d\n", {{1, kOk, {"a", "b"}}, {2, kOk, {"c", "d"}}}},
    {"CrLf", "a,b\r\nc,d\r\n", {{1, kOk, {"a", "b"}}, {2, kOk, {"c", "d"}}}},
    {"LoneCr", "a\rb\r", {{1, kOk, {"a"}}, {2, kOk, {"b"}}}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "epaisseur\n1\n",
     {{1, kOk, {"epaisseur"}}, {2, kOk, {"1"}}}},
    {"MarkOnlyAtTheStart",
     "a\n\xEF\xBB\xBF"
     "b\n",
     {{1, kOk, {"a"}},
      {2,
       kOk,
       {"\xEF\xBB\xBF"
        "b"}}}},
    {"HalfAMark",
     "\xEF\xBB"
     "a\n",
     {{1,
       kOk,
       {"\xEF\xBB"
        "a"}}}},
    {"BlankLinesAreNoRecords", "a\n\n\r\n\nb\n", {{1, kOk, {"a"}}, {5, kOk, {"b"}}}},
    {"EmptyFields", ",,\n", {{1, kOk, {"", "", ""}}}},
    {"BlanksKept", " 1 , 2\n", {{1, kOk, {" 1 ", " 2"}}}},
    {"QuotedComma", "\"1,5\",x\n", {{1, kOk, {"1,5", "x"}}}},
    {"DoubledQuote", "\"12\"\"\",\"\"\"\"\n", {{1, kOk, {"12\"", "\""}}}},
    {"QuotedEmpty", "\"\"\n", {{1, kOk, {""}}}},
    {"LineBreaksInQuotes",
     "\"a\r\nb\nc\rd\",e\nf\n",
     {{1, kOk, {"a\r\nb\nc\rd", "e"}}, {5, kOk, {"f"}}}},
    {"UnclosedQuoteEndsWithItsLine",
     "a\n\"b,c\nd\n",
     {{1, kOk, {"a"}}, {2, CsvFault::kUnclosedQuote, {"b,c"}}, {3, kOk, {"d"}}}},
    {"UnclosedQuoteAtTheEnd", "a,\"b", {{1, CsvFault::kUnclosedQuote, {"a", "b"}}}},
    {"UnclosedQuoteOnAnEmptyLastLine",
     "a\n\"\n",
     {{1, kOk, {"a"}}, {2, CsvFault::kUnclosedQuote, {""}}}},
    {"UnclosedQuoteCrLf",
     "\"a\r\nb,c\r\n",
     {{1, CsvFault::kUnclosedQuote, {"a"}}, {2, kOk, {"b", "c"}}}},
    {"UnclosedQuoteNextLineStartsWithAComma",
     "1,\"a\n,b\n",
     {{1, CsvFault::kUnclosedQuote, {"1", "a"}}, {2, kOk, {"", "b"}}}},
    {"UnclosedQuoteAfterAClosedOne",
     "\"x\ny\",1\n2,\"3\n4\n",
     {{1, kOk, {"x\ny", "1"}}, {3, CsvFault::kUnclosedQuote, {"2", "3"}}, {4, kOk, {"4"}}}},
    {"UnclosedQuoteWinsOverAnEarlierFault",
     "1\"2,\"3\n4\n",
     {{1, CsvFault::kUnclosedQuote, {"1\"2", "3"}}, {2, kOk, {"4"}}}},
    {"QuoteInsideAField",
     "1,2\"3,4\n5\n",
     {{1, CsvFault::kQuoteInField, {"1", "2\"3", "4"}}, {2, kOk, {"5"}}}},
    {"TextAfterAClosingQuote",
     "\"1\"2,3\n4\n",
     {{1, CsvFault::kTextAfterQuote, {"12", "3"}}, {2, kOk, {"4"}}}},
    {"TextAfterQuoteThenQuote",
     "\"1\"\"\"x\"y\nz\n",
     {{1, CsvFault::kTextAfterQuote, {"1\"x\"y"}}, {2, kOk, {"z"}}}},
    {"NulAndHighBytes",
     std::string("a\0\xFF,b\n", 6),
     {{1, kOk, {std::string("a\0\xFF", 3), "b"}}}},
    {"CrossingThenTextAfterTheQuote",
     "\"a\nb\"c\nd\n",
     {{1, CsvFault::kUnclosedQuote, {"a"}},
      {2, CsvFault::kQuoteInField, {"b\"c"}},
      {3, kOk, {"d"}}}},
    // The first line decides the separator.
    {"SemicolonsOfAFrenchSpreadsheet",
     "a;\"b;c\"\n1,5;\"x;\"\"y\"\"\"\n",
     {{1, kOk, {"a", "b;c"}}, {2, kOk, {"1,5", "x;\"y\""}}}},
    {"SemicolonsAfterTheMark",
     "\xEF\xBB\xBF"
     "a;b\r\n1;2\r\n",
     {{1, kOk, {"a", "b"}}, {2, kOk, {"1", "2"}}}},
    {"SemicolonAndCommaInTheHeader",
     "a;b,c\n1;2,3\n",
     {{1, kOk, {"a;b", "c"}}, {2, kOk, {"1;2", "3"}}}},
    {"SemicolonOnlyOnALaterLine", "a\n1;2\n", {{1, kOk, {"a"}}, {2, kOk, {"1;2"}}}},
    {"SemicolonTextAfterAQuote", "\"a\"b;c\n", {{1, CsvFault::kTextAfterQuote, {"ab", "c"}}}},
};

// Gives one byte per read, so that every record, mark and line break is cut
// across reads.
class Trickle : public std::streambuf {
 public:
  explicit Trickle(std::string text) : text_(std::move(text)) {}

 protected:
  std::streamsize xsgetn(char* s, std::streamsize n) override {
    if (n <= 0 || at_ == text_.size()) return 0;
    *s = text_[at_++];
    return 1;
  }
  int_type underflow() override {
    return at_ == text_.size() ? traits_type::eof() : traits_type::to_int_type(text_[at_]);
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

class CsvReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReaderTest, WholeStream) {
  std::istringstream in(GetParam().input);
  EXPECT_EQ(ReadRecords(in), GetParam().records);
}

TEST_P(CsvReaderTest, ByteAtATime) {
  Trickle trickle(GetParam().input);
  std::istream in(&trickle);
  EXPECT_EQ(ReadRecords(in), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvReaderTest, ::testing::ValuesIn(kCases),
                         testing_support::RowName());

// Records after a header whose first column may hold a line break (a copied
// column) and whose others may not (the inputs).
struct RowsCase {
  const char* name;
  std::string rows;
  std::vector<Record> records;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

std::vector<Record> ReadRows(std::istream& in) {
  cli::CsvReader reader(in);
  cli::CsvRecord record;
  std::vector<Record> records;
  EXPECT_TRUE(reader.Next(record));
  reader.SetFields({true, false, false});
  while (reader.Next(record)) {
    Record& r = records.emplace_back(Record{record.Line(), record.Fault(), {}});
    for (std::size_t i = 0; i < record.Size(); ++i) r.fields.emplace_back(record.Field(i));
  }
  return records;
}

const RowsCase kRowsCases[] = {
    {"AnInputAcrossALineBreakEndsWithItsLine",
     "B,\"2,16\nC,\"3\",25\nD,4,32\n",
     {{2, CsvFault::kUnclosedQuote, {"B", "2,16"}},
      {3, kOk, {"C", "3", "25"}},
      {4, kOk, {"D", "4", "32"}}}},
    {"AnInputClosedOnTheNextLine",
     "A,\"2\n3\",16\nB,4,32\n",
     {{2, CsvFault::kUnclosedQuote, {"A", "2"}},
      {3, CsvFault::kQuoteInField, {"3\"", "16"}},
      {4, kOk, {"B", "4", "32"}}}},
    {"AnInputAcrossCrLf",
     "A,\"2\r\nB,3,4\r\n",
     {{2, CsvFault::kUnclosedQuote, {"A", "2"}}, {3, kOk, {"B", "3", "4"}}}},
    {"AFieldBeyondTheColumnsAcrossALineBreak",
     "A,2,16,\"x\nB,3,25\n",
     {{2, CsvFault::kUnclosedQuote, {"A", "2", "16", "x"}}, {3, kOk, {"B", "3", "25"}}}},
    {"ACopiedCellAcrossLinesIsOneCell",
     "\"a\r\nb\nc\",2,16\nd,3,25\n",
     {{2, kOk, {"a\r\nb\nc", "2", "16"}}, {5, kOk, {"d", "3", "25"}}}},
    {"ACopiedCellClosedWithTextAfterItsQuote",
     "\"A,2,16\nB,\"3\",25\n",
     {{2, CsvFault::kUnclosedQuote, {"A,2,16"}}, {3, kOk, {"B", "3", "25"}}}},
    {"ACopiedCellClosedIntoARecordOfAnotherSize",
     "\"A,2,16\nB,3,25\"\nC,4,32\n",
     {{2, CsvFault::kUnclosedQuote, {"A,2,16"}},
      {3, CsvFault::kQuoteInField, {"B", "3", "25\""}},
      {4, kOk, {"C", "4", "32"}}}},
    {"ACopiedCellOpenToTheEnd",
     "\"A,2,16\nB,3,25\n",
     {{2, CsvFault::kUnclosedQuote, {"A,2,16"}}, {3, kOk, {"B", "3", "25"}}}},
    {"AnInputOpenAfterACopiedCellAcrossLines",
     "\"a\nb\",x,\"3\n4,5,6\n",
     {{2, CsvFault::kUnclosedQuote, {"a\nb", "x", "3"}}, {4, kOk, {"4", "5", "6"}}}},
};

class CsvRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(CsvRowsTest, WholeStream) {
  std::istringstream in("ref,e,v\n" + GetParam().rows);
  EXPECT_EQ(ReadRows(in), GetParam().records);
}

TEST_P(CsvRowsTest, ByteAtATime) {
  Trickle trickle("ref,e,v\n" + GetParam().rows);
  std::istream in(&trickle);
  EXPECT_EQ(ReadRows(in), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRowsTest, ::testing::ValuesIn(kRowsCases),
                         testing_support::RowName());

// An open quote's line is where it opened, not where its record started.
TEST(CsvRowsFaultLineTest, AnOpenQuoteNamesItsOwnLine) {
  std::istringstream in("ref,e,v\n\"a\nb\",x,\"3\n4,5,6\n");
  cli::CsvReader reader(in);
  cli::CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  reader.SetFields({true, false, false});
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Line(), 2);
  EXPECT_EQ(record.FaultLine(), 3);
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.FaultLine(), 4);
}

TEST(CsvReaderStartTest, TheFirstBytesTellTheEncodingAndTheSeparator) {
  struct Start {
    std::string input;
    bool utf16;
    char separator;
  };
  using namespace std::string_literals;
  for (const Start& start : {
           Start{"\xFF\xFE"
                 "e\0,\0v\0\n\0"s,
                 true, ','},
           Start{"\xFE\xFF\0e\0;\0v\0\n"s, true, ';'},
           Start{"\xEF\xBB\xBF"
                 "e;v\n",
                 false, ';'},
           Start{"e;v", false, ';'},
           Start{"\xFF", false, ','},
       }) {
    std::istringstream in(start.input);
    cli::CsvReader reader(in);
    cli::CsvRecord record;
    EXPECT_TRUE(reader.Next(record));
    EXPECT_EQ(reader.Utf16(), start.utf16) << start.input;
    EXPECT_EQ(reader.Separator(), start.separator) << start.input;
  }
}

// Gives its chunks one after another; what is waiting is what is left of
// the chunk, so that a read that may not wait stops at each chunk's end.
class Chunks : public std::streambuf {
 public:
  explicit Chunks(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
  std::size_t Given() const { return next_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == chunks_.size()) return traits_type::eof();
    std::string& chunk = chunks_[next_++];
    setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
    return traits_type::to_int_type(*gptr());
  }
  std::streamsize showmanyc() override { return next_ == chunks_.size() ? -1 : 0; }

 private:
  std::vector<std::string> chunks_;
  std::size_t next_ = 0;
};

// A read that may not wait gives no record that has not all come, and
// consumes nothing of it; a line break's CR ends its line without waiting
// for the LF that may follow.
TEST(CsvReaderWaitTest, AReadThatMayNotWaitTakesOnlyWholeRecords) {
  Chunks chunks({"a,b\n\"c\n", "d\",e\r", "\nf\r", "\n"});
  std::istream in(&chunks);
  cli::CsvReader reader(in);
  cli::CsvRecord record;
  const auto fields = [&record] {
    std::vector<std::string> f;
    for (std::size_t i = 0; i < record.Size(); ++i) f.emplace_back(record.Field(i));
    return f;
  };
  ASSERT_EQ(reader.Read(record, false), cli::CsvRead::kRecord);
  EXPECT_EQ(fields(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(reader.Read(record, false), cli::CsvRead::kWouldWait);
  EXPECT_EQ(reader.Read(record, false), cli::CsvRead::kWouldWait);
  EXPECT_EQ(chunks.Given(), 1U);
  ASSERT_EQ(reader.Read(record, true), cli::CsvRead::kRecord);
  EXPECT_EQ(fields(), (std::vector<std::string>{"c\nd", "e"}));
  EXPECT_EQ(record.Line(), 2);
  EXPECT_EQ(chunks.Given(), 2U);
  EXPECT_EQ(reader.Read(record, false), cli::CsvRead::kWouldWait);
  ASSERT_EQ(reader.Read(record, true), cli::CsvRead::kRecord);
  EXPECT_EQ(fields(), std::vector<std::string>{"f"});
  EXPECT_EQ(record.Line(), 4);
  EXPECT_EQ(chunks.Given(), 3U);
  EXPECT_EQ(reader.Read(record, true), cli::CsvRead::kEnd);
}

// Gives "epaisseur,ve\n" then `bytes` of "a", then "\nb,c\n", in chunks of
// 64 KiB; with `bytes` 0, "a" without end, failing past 64 MiB as a read
// would fail.
class LongLine : public std::streambuf {
 public:
  explicit LongLine(std::size_t bytes) : bytes_(bytes) {}
  std::size_t Given() const { return given_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (bytes_ == 0 && given_ > std::size_t{1} << 26) {
      throw std::ios_base::failure("no end", std::make_error_code(std::io_errc::stream));
    }
    if (given_ == 0) {
      chunk_ = "epaisseur,ve\n";
    } else if (bytes_ == 0 || given_ < bytes_) {
      chunk_.assign(std::size_t{1} << 16, 'a');
    } else if (!ended_) {
      chunk_ = "\nb,c\n";
      ended_ = true;
    } else {
      return traits_type::eof();
    }
    given_ += chunk_.size();
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::size_t bytes_;
  std::size_t given_ = 0;
  bool ended_ = false;
  std::string chunk_;
};

// A line is refused as soon as it passes the limit, not at its end, which
// may never come: the next read skips what is left of it.
TEST(CsvReaderLimitTest, ALineTooLongEndsItsRecordAtTheLimit) {
  for (const std::size_t rest : {std::size_t{0}, 3 * cli::kMaxRecordBytes}) {
    LongLine line(rest);
    std::istream in(&line);
    cli::CsvReader reader(in);
    cli::CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Fault(), CsvFault::kTooLong);
    EXPECT_EQ(record.Line(), 2);
    EXPECT_LT(line.Given(), cli::kMaxRecordBytes + (std::size_t{1} << 17));
    if (rest == 0) continue;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Line(), 3);
    ASSERT_EQ(record.Size(), 2U);
    EXPECT_EQ(record.Field(0), "b");
    EXPECT_FALSE(reader.Next(record));
  }
}

// A record beyond the limit is one faulty record, its storage capped; the
// next one reads whole.
TEST(CsvReaderLimitTest, ARecordTooLongIsOneFaultyRecord) {
  const std::string huge(cli::kMaxRecordBytes + 10, 'x');
  std::istringstream in("a,\"" + huge + "\"," + huge + "\nb,c\n");
  cli::CsvReader reader(in);
  cli::CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Fault(), CsvFault::kTooLong);
  EXPECT_LE(record.Size(), 2U);
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Fault(), CsvFault::kNone);
  EXPECT_EQ(record.Line(), 2);
  ASSERT_EQ(record.Size(), 2U);
  EXPECT_EQ(record.Field(1), "c");
  EXPECT_FALSE(reader.Next(record));
}

// A quote still open when the record reaches the limit costs its own line
// only: reading goes on from the next one, and every later line is a record.
TEST(CsvReaderLimitTest, AQuoteOpenUpToTheLimitCostsOnlyItsLine) {
  std::string input = "epaisseur,ve\n\"2,16\n";
  const std::size_t rows = cli::kMaxRecordBytes / 5 + 1000;
  for (std::size_t i = 0; i < rows; ++i) input += "2,16\n";
  std::istringstream in(input);
  const auto records = ReadRecords(in);
  ASSERT_EQ(records.size(), 2 + rows);
  EXPECT_EQ(records[1], (Record{2, CsvFault::kUnclosedQuote, {"2,16"}}));
  for (std::size_t i = 0; i < rows; ++i) {
    ASSERT_EQ(records[2 + i], (Record{static_cast<long>(3 + i), kOk, {"2", "16"}})) << i;
  }
}

// Beyond the limit the rest of the line is skipped as it stands: a quote
// there opens nothing.
TEST(CsvReaderLimitTest, NoQuoteOpensBeyondTheLimit) {
  const std::string huge(cli::kMaxRecordBytes + 10, 'x');
  std::istringstream in(huge + ",\"a\nb\nc\n");
  const auto records = ReadRecords(in);
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0].fault, CsvFault::kTooLong);
  EXPECT_EQ(records[0].fields, std::vector<std::string>{huge.substr(0, cli::kMaxRecordBytes)});
  EXPECT_EQ(records[1], (Record{2, kOk, {"b"}}));
  EXPECT_EQ(records[2], (Record{3, kOk, {"c"}}));
}

}  // namespace
}  // namespace cintrelle
