// The error box's text on every platform: the user's quoted text set apart,
// what could break out of it made visible, a long one cut in its middle,
// and only characters the box's font shows.
#include "window/shown_error_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

// "'x' n'est pas une valeur." with the quoted x at byte 1.
ErrorText Quoting(const std::string& quoted) {
  return {"'" + quoted + "' n'est pas une valeur.", 1, quoted.size()};
}

// GDI under wine: the isolates are drawn as empty boxes, the marks as
// nothing, U+FFFD and "…" in DejaVu Sans.
bool WineFont(char32_t c) { return c != 0x2068 && c != 0x2069; }
// A code page's raster face: none of the characters the rule adds.
bool RasterFont(char32_t /*c*/) { return false; }

enum class Font { kEvery, kWine, kRaster };

struct ShownCase {
  const char* name;
  std::string quoted;
  Font font;
  std::size_t kept;
  std::string shown_quote;  // what stands between the message's quotes
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

constexpr std::size_t kAll = kWholeQuotedText;

const ShownCase kShownCases[] = {
    {"Plain", "9x", Font::kEvery, kAll, "\u20689x\u2069"},
    {"RightToLeftMarkStaysInside", "\u200F12,5", Font::kEvery, kAll, "\u2068\u200F12,5\u2069"},
    {"Hebrew", "\u05D01", Font::kEvery, kAll, "\u2068\u05D01\u2069"},
    {"ControlCharacters", "1\t2\x01\x7F\u0085", Font::kEvery, kAll,
     "\u20681\uFFFD2\uFFFD\uFFFD\uFFFD\u2069"},
    {"NoOverrideNoIsolateNoParagraphBreak", "\u202Ex\u2069\u2029\u2028", Font::kEvery, kAll,
     "\u2068\uFFFDx\uFFFD\uFFFD\uFFFD\u2069"},
    {"ABrokenByteIsOneReplacement",
     "a\xFF"
     "b",
     Font::kEvery, kAll, "\u2068a\uFFFDb\u2069"},
    {"CutInItsMiddle", "abcdefgh", Font::kEvery, 5, "\u2068abc\u2026gh\u2069"},
    {"CutToNothing", "abcdefgh", Font::kEvery, 0, "\u2068\u2026\u2069"},
    {"CutCountsCharactersNotBytes", "éèàùç", Font::kEvery, 3, "\u2068éè\u2026ç\u2069"},
    {"KeptAllIsNotCut", "abc", Font::kEvery, 3, "\u2068abc\u2069"},
    {"WineMarksInsteadOfIsolates", "9x\u202E", Font::kWine, kAll, "\u200E9x\uFFFD\u200E"},
    {"RasterNothingAdded", "9\tx", Font::kRaster, kAll, "9?x"},
    {"RasterCut", "abcdefgh", Font::kRaster, 4, "ab...gh"},
};

class ShownErrorTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownErrorTextTest, SetsTheQuotedTextApartInWhatTheFontShows) {
  const ShownCase& c = GetParam();
  const ShowsCharacter shows = c.font == Font::kEvery  ? ShowsCharacter(ShowsEveryCharacter)
                               : c.font == Font::kWine ? ShowsCharacter(WineFont)
                                                       : ShowsCharacter(RasterFont);
  EXPECT_EQ(ShownErrorText(Quoting(c.quoted), shows, c.kept),
            "'" + c.shown_quote + "' n'est pas une valeur.");
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownErrorTextTest, ::testing::ValuesIn(kShownCases),
                         testing_support::RowName());

TEST(ShownErrorText, AMessageQuotingNothingShowsAsItIs) {
  const ErrorText overflow{"Débordement en virgule flottante.", 0, 0};
  EXPECT_EQ(ShownErrorText(overflow, ShowsEveryCharacter), overflow.text);
  EXPECT_EQ(ShownErrorText(overflow, RasterFont), overflow.text);
}

TEST(ShownErrorText, ALongRunMayBreakAfterEachCharacterWhereTheFontHidesTheSpace) {
  const std::string digits(41, '9');
  std::string breakable;
  for (int i = 0; i < 41; ++i) breakable += "9\u200B";
  EXPECT_EQ(ShownErrorText(Quoting(digits), ShowsEveryCharacter),
            "'\u2068" + breakable + "\u2069' n'est pas une valeur.");
  EXPECT_EQ(ShownErrorText(Quoting(digits), RasterFont), "'" + digits + "' n'est pas une valeur.");
  // Forty characters break only at their blanks, as before.
  EXPECT_EQ(ShownErrorText(Quoting(std::string(40, '9')), ShowsEveryCharacter),
            "'\u2068" + std::string(40, '9') + "\u2069' n'est pas une valeur.");
}

TEST(FittedErrorText, HalvesTheQuotedTextUntilTheBoxTakesIt) {
  const ErrorText text = Quoting(std::string(100, '9'));
  std::vector<std::size_t> tried;
  // A box that takes 40 bytes of text.
  const std::string fitted = FittedErrorText(text, RasterFont, [&](const std::string& shown) {
    tried.push_back(shown.size());
    return shown.size() <= 40;
  });
  // The whole 100 characters, then 50, 25 and 12 of them: 12 fit.
  EXPECT_EQ(tried, (std::vector<std::size_t>{124, 77, 52, 39}));
  EXPECT_EQ(fitted, "'999999...999999' n'est pas une valeur.");
}

TEST(FittedErrorText, AShortTextIsAskedOnceAndANothingQuotedNever) {
  int asked = 0;
  const auto fits = [&](const std::string& /*shown*/) {
    ++asked;
    return true;
  };
  EXPECT_EQ(FittedErrorText(Quoting("1,5"), ShowsEveryCharacter, fits),
            "'\u20681,5\u2069' n'est pas une valeur.");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(FittedErrorText({"Division par zéro en virgule flottante.", 0, 0}, RasterFont, fits),
            "Division par zéro en virgule flottante.");
  EXPECT_EQ(asked, 1);
}

TEST(FittedErrorText, EndsOnTheEllipsisAloneWhenNothingFits) {
  EXPECT_EQ(
      FittedErrorText(Quoting("abcdef"), RasterFont, [](const std::string&) { return false; }),
      "'...' n'est pas une valeur.");
}

}  // namespace
}  // namespace cintrelle
