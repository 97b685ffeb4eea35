// The CSV reader: RFC 4180 records, the byte order mark, the three line
// endings, quoted fields, and one record for each malformed line. Every case
// is read from a whole stream and from one that gives a byte at a time.
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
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
