// The catalogue looked up by key: each language's text, plurals by each
// language's rule, lists by its patterns, and the French reference standing
// in for a text not translated.
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace cintrelle::texts {
namespace {

constexpr Language kFrench = Language::kFrench;
constexpr Language kEnglish = Language::kEnglish;

struct TextRow {
  std::string name;
  Language language;
  Key key;
  std::vector<std::string> arguments;
  std::string text;
};
void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

class Texts : public testing::TestWithParam<TextRow> {};

TEST_P(Texts, AreTheCatalogueOnesWithTheirArguments) {
  const TextRow& row = GetParam();
  EXPECT_EQ(Text(row.language, row.key, row.arguments), row.text);
}

const TextRow kTextRows[] = {
    {"FrenchThickness",
     kFrench,
     Key::kThicknessNotPositive,
     {},
     "L'épaisseur doit être supérieure à 0 mm"},
    {"EnglishThickness",
     kEnglish,
     Key::kThicknessNotPositive,
     {},
     "The thickness must be greater than 0 mm"},
    {"FrenchOverflow", kFrench, Key::kOverflow, {}, "Débordement en virgule flottante"},
    {"EnglishOverflow", kEnglish, Key::kOverflow, {}, "Floating point overflow"},
    {"FrenchReal",
     kFrench,
     Key::kNotAReal,
     {"1,5"},
     "'1,5' n'est pas une valeur en virgule flottante correcte"},
    {"EnglishReal", kEnglish, Key::kNotAReal, {"1,5"}, "'1,5' is not a valid floating point value"},
    {"MissingArgumentShows", kEnglish, Key::kNotAnInteger, {}, "'%1' is not a valid integer value"},
    {"ExtraArgumentUnused",
     kFrench,
     Key::kDivisionByZero,
     {"x"},
     "Division par zéro en virgule flottante"},
};
INSTANTIATE_TEST_SUITE_P(Rows, Texts, testing::ValuesIn(kTextRows), testing_support::RowName());

struct PluralRow {
  std::string name;
  Language language;
  std::uint64_t count;
  std::string text;
};
void PrintTo(const PluralRow& row, std::ostream* out) { *out << row.name; }

class Plurals : public testing::TestWithParam<PluralRow> {};

// French takes the singular for 0 and 1, English for 1 alone.
TEST_P(Plurals, FollowTheLanguagesRule) {
  const PluralRow& row = GetParam();
  const std::string count = std::to_string(row.count);
  EXPECT_EQ(PluralText(row.language, Key::kDimensionCount, row.count, {count}), row.text);
}

const PluralRow kPluralRows[] = {
    {"FrenchZero", kFrench, 0, "0 cote"},
    {"FrenchOne", kFrench, 1, "1 cote"},
    {"FrenchTwo", kFrench, 2, "2 cotes"},
    {"EnglishZero", kEnglish, 0, "0 dimensions"},
    {"EnglishOne", kEnglish, 1, "1 dimension"},
    {"EnglishTwo", kEnglish, 2, "2 dimensions"},
    {"EnglishHuge", kEnglish, 18446744073709551615u, "18446744073709551615 dimensions"},
};
INSTANTIATE_TEST_SUITE_P(Rows, Plurals, testing::ValuesIn(kPluralRows), testing_support::RowName());

struct ListRow {
  std::string name;
  Language language;
  ListKind kind;
  std::vector<std::string> items;
  std::string text;
};
void PrintTo(const ListRow& row, std::ostream* out) { *out << row.name; }

class Lists : public testing::TestWithParam<ListRow> {};

TEST_P(Lists, AreJoinedByTheCataloguesPatterns) {
  const ListRow& row = GetParam();
  EXPECT_EQ(ListText(row.language, row.kind, row.items), row.text);
}

const ListRow kListRows[] = {
    {"Empty", kFrench, ListKind::kAnd, {}, ""},
    {"One", kEnglish, ListKind::kAnd, {"a"}, "a"},
    {"FrenchTwo", kFrench, ListKind::kAnd, {"a", "b"}, "a et b"},
    {"FrenchThree", kFrench, ListKind::kAnd, {"a", "b", "c"}, "a, b et c"},
    {"FrenchFive", kFrench, ListKind::kAnd, {"a", "b", "c", "d", "e"}, "a, b, c, d et e"},
    {"FrenchOr", kFrench, ListKind::kOr, {"texte", "csv", "json"}, "texte, csv ou json"},
    {"EnglishTwo", kEnglish, ListKind::kAnd, {"a", "b"}, "a and b"},
    {"EnglishThree", kEnglish, ListKind::kAnd, {"a", "b", "c"}, "a, b, and c"},
    {"EnglishFour", kEnglish, ListKind::kOr, {"a", "b", "c", "d"}, "a, b, c, or d"},
    {"ItemsNotReadForMarkers", kFrench, ListKind::kAnd, {"%2", "%1", "%1"}, "%2, %1 et %1"},
};
INSTANTIATE_TEST_SUITE_P(Rows, Lists, testing::ValuesIn(kListRows), testing_support::RowName());

// The French is the reference: every key has it, and no language is left
// without a text for any key.
TEST(Catalogue, EveryKeyHasATextInEveryLanguage) {
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    for (const Language language : {kFrench, kEnglish}) {
      EXPECT_FALSE(Pattern(language, static_cast<Key>(k)).empty()) << "key " << k;
    }
  }
}

}  // namespace
}  // namespace cintrelle::texts
