// Texts written into csv fields and json strings, whatever bytes they hold.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli/csv_field.h"
#include "cli/json_string.h"
#include "cli/quoted_text.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

struct Written {
  const char* name;
  std::string text;
  std::string csv;
  std::string json;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Written.
// A failure then shows the row's name instead of a dump of the struct's bytes.
void PrintTo(const Written& w, std::ostream* os) { *os << w.name; }

const Written kTexts[] = {
    {"Plain", "12.5", "12.5", R"("12.5")"},
    {"Empty", "", "", R"("")"},
    {"Blanks", " 1 ", " 1 ", R"(" 1 ")"},
    {"Comma", "1,5", R"("1,5")", R"("1,5")"},
    {"Quote", R"(12")", R"("12""")", R"("12\"")"},
    {"LineBreaks", "a\r\nb", "\"a\r\nb\"", R"("a\r\nb")"},
    {"Backslash", R"(a\b)", R"(a\b)", R"("a\\b")"},
    {"Controls", std::string("\t\x01\x1f\x7f", 4), std::string("\t\x01\x1f\x7f", 4),
     "\"\\t\\u0001\\u001f\x7f\""},
    {"Nul", std::string("a\0b", 3),
     "a\xEF\xBF\xBD"
     "b",
     R"("a\ufffdb")"},
    {"NulQuoted", std::string("\0,\0", 3), "\"\xEF\xBF\xBD,\xEF\xBF\xBD\"", R"("\ufffd,\ufffd")"},
    {"LoneCr", "a\rb", "\"a\rb\"", R"("a\rb")"},
    {"Accents", "épaisseur ≤ 16 mm", "épaisseur ≤ 16 mm", R"("épaisseur ≤ 16 mm")"},
    {"FourBytes", "\xF0\x9F\x94\xA9", "\xF0\x9F\x94\xA9", "\"\xF0\x9F\x94\xA9\""},
    {"LoneContinuation", "a\x80z", "a\x80z", R"("a\ufffdz")"},
    {"Latin1", "\xE9t\xE9", "\xE9t\xE9", R"("\ufffdt\ufffd")"},
    {"Overlong", "\xC0\xAE", "\xC0\xAE", R"("\ufffd\ufffd")"},
    {"Surrogate", "\xED\xA0\x80", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
    {"CutShort", "\xE2\x89", "\xE2\x89", R"("\ufffd\ufffd")"},
};

class WritersTest : public ::testing::TestWithParam<Written> {};

TEST_P(WritersTest, CsvField) {
  std::string out;
  cli::AppendCsvField(out, GetParam().text);
  EXPECT_EQ(out, GetParam().csv);
}

TEST_P(WritersTest, JsonString) {
  std::string out;
  cli::AppendJsonString(out, GetParam().text);
  EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Texts, WritersTest, ::testing::ValuesIn(kTexts),
                         testing_support::RowName());

// A user's text in a message on standard error stays on one line, and short.
TEST(QuotedTextTest, OneLineAndShort) {
  EXPECT_EQ(cli::QuotedText("vé"), "« vé »");
  // The newline, the DEL and the stray Latin-1 byte each turn into U+FFFD. The literal is split
  // before b because b is a hex digit and would be read into the \xBD escape.
  EXPECT_EQ(cli::QuotedText("a\nb\x7f\xE9"),
            "« a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD »");
  // 61 characters, é counting as one: the first 30 and the last 30 stay, and the ellipsis replaces
  // the middle one. The 60 characters below pass whole.
  EXPECT_EQ(cli::QuotedText(std::string(30, 'a') + "é" + std::string(30, 'b')),
            "« " + std::string(30, 'a') + "…" + std::string(30, 'b') + " »");
  EXPECT_EQ(cli::QuotedText(std::string(60, 'x')), "« " + std::string(60, 'x') + " »");
}

}  // namespace
}  // namespace cintrelle
