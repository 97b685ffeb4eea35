// The error box's text: the user's own text isolated, so that it cannot turn
// the French sentence around, with anything that could break out of the
// isolation or would not show shown as U+FFFD.
#include "win32/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/row_name.h"

namespace cintrelle::win32 {
namespace {

struct ShownCase {
  const char* name;
  ErrorText text;
  std::wstring shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ShownErrorTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownErrorTextTest, IsolatesTheQuotedText) {
  EXPECT_EQ(ShownErrorText(GetParam().text), GetParam().shown);
}

// "'x' n'est pas..." with the quoted x at byte 1.
ErrorText Quoting(const std::string& quoted) {
  return {"'" + quoted + "' n'est pas une valeur.", 1, quoted.size()};
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownErrorTextTest,
    ::testing::Values(ShownCase{"NothingQuoted",
                                {"Débordement en virgule flottante.", 0, 0},
                                L"Débordement en virgule flottante."},
                      ShownCase{"Plain", Quoting("9x"), L"'\u20689x\u2069' n'est pas une valeur."},
                      ShownCase{"Hebrew", Quoting("\xD7\x90\x31"),
                                L"'\u2068\u05D01\u2069' n'est pas une valeur."},
                      ShownCase{"ControlCharacters", Quoting("a\tb\x7F"),
                                L"'\u2068a\uFFFDb\uFFFD\u2069' n'est pas une valeur."},
                      ShownCase{"PopDirectionalIsolate", Quoting("\xE2\x81\xA9x"),
                                L"'\u2068\uFFFDx\u2069' n'est pas une valeur."},
                      ShownCase{"RightToLeftOverride", Quoting("\xE2\x80\xAEx"),
                                L"'\u2068\uFFFDx\u2069' n'est pas une valeur."},
                      ShownCase{"LineSeparator", Quoting("\xE2\x80\xA8"),
                                L"'\u2068\uFFFD\u2069' n'est pas une valeur."}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle::win32
