// Numbered arguments put in their places, in one pass over the pattern.
#include "texts/fill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/row_name.h"

namespace cintrelle::texts {
namespace {

struct FillRow {
  std::string name;
  std::string pattern;
  std::vector<std::string_view> arguments;
  std::string filled;
};
void PrintTo(const FillRow& row, std::ostream* out) { *out << row.name; }

class Filling : public testing::TestWithParam<FillRow> {};

TEST_P(Filling, PutsEachArgumentInItsPlace) {
  const FillRow& row = GetParam();
  EXPECT_EQ(Fill(row.pattern, row.arguments), row.filled);
}

const FillRow kFillRows[] = {
    {"NoArgument",
     "Division par zéro en virgule flottante",
     {},
     "Division par zéro en virgule flottante"},
    {"One",
     "'%1' n'est pas une valeur entière correcte",
     {"8.0"},
     "'8.0' n'est pas une valeur entière correcte"},
    {"Two", "%1 et %2", {"a", "b"}, "a et b"},
    {"SwappedByATranslation", "%2 before %1", {"a", "b"}, "b before a"},
    {"Repeated", "%1-%1", {"x"}, "x-x"},
    {"MissingStaysWritten", "%1 : %3", {"a", "b"}, "a : %3"},
    {"NoneGiven", "'%1'", {}, "'%1'"},
    {"ArgumentNotReadAgain", "'%1' et %2", {"%2", "b"}, "'%2' et b"},
    {"PercentWithoutDigit",
     "A% ne peut pas être négatif, 5 %",
     {"x"},
     "A% ne peut pas être négatif, 5 %"},
    {"PercentAtTheEnd", "100%", {"x"}, "100%"},
    {"ZeroIsNoArgument", "%0 %00", {"a"}, "%0 %00"},
    {"TwoDigits", "%10", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
    {"TwoDigitsAtMost",
     "%123",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"},
     "twelve3"},
    {"DigitsAfterAGivenOne", "%1 2", {"a"}, "a 2"},
    {"EmptyArgument", "[%1]", {""}, "[]"},
    {"Utf8Kept", "« %1 »", {"vé"}, "« vé »"},
};
INSTANTIATE_TEST_SUITE_P(Rows, Filling, testing::ValuesIn(kFillRows), testing_support::RowName());

// Where the user's text lands, for the error box that shows it visibly.
TEST(FillTracking, GivesTheFirstPlaceOfTheArgument) {
  const std::vector<std::string_view> arguments = {"abc", "de"};
  const FilledText quoted = Fill("%2: '%1' '%1'", arguments, 1);
  EXPECT_EQ(quoted.text, "de: 'abc' 'abc'");
  EXPECT_EQ(quoted.text.substr(quoted.argument_begin, quoted.argument_length), "abc");
  EXPECT_EQ(quoted.argument_begin, 5u);

  const FilledText nowhere = Fill("%2 only", arguments, 1);
  EXPECT_EQ(nowhere.argument_begin, 0u);
  EXPECT_EQ(nowhere.argument_length, 0u);
  const FilledText untracked = Fill("'%1'", arguments, 0);
  EXPECT_EQ(untracked.argument_length, 0u);
}

}  // namespace
}  // namespace cintrelle::texts
