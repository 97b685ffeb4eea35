// The fast roads of the number text give what the general ones give, to the
// last bit and digit, wherever they apply; they apply where the window's
// numbers lie; and they step aside when the unit does not round as they
// assume.
#include "calc/number_text_paths.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/real.h"
#include "tests/support/extended_bits.h"
#include "tests/support/row_name.h"

namespace cintrelle::number_text {
namespace {

__extension__ using Uint128 = unsigned __int128;

std::string Bits(long double value) { return testing_support::ExtendedBits(value); }

std::string Describe(std::uint64_t significand, int scale) {
  return std::to_string(significand) + "e" + std::to_string(scale);
}

// significand x 10^scale by the general road: its digits without the
// trailing zeros, which it does not take.
long double General(std::uint64_t significand, int scale) {
  std::string digits = std::to_string(significand);
  while (digits.back() == '0') {
    digits.pop_back();
    ++scale;
  }
  return DigitsToExtended(digits, "", scale);
}

// Every case where the fast road applies: both roads, bit for bit.
void ExpectSameReading(std::uint64_t significand, int scale) {
  const std::optional<long double> fast = ShortDecimalToExtended(significand, scale);
  ASSERT_TRUE(fast.has_value()) << Describe(significand, scale);
  EXPECT_EQ(Bits(*fast), Bits(General(significand, scale))) << Describe(significand, scale);
}

TEST(ReadingRoads, AgreeOnTheEdgesOfTheFastRange) {
  for (const std::uint64_t significand :
       {std::uint64_t{1}, std::uint64_t{13}, std::uint64_t{9'999'999'999'999'999'999U},
        std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1, ~std::uint64_t{0},
        ~std::uint64_t{0} - 1}) {
    for (int scale = -27; scale <= 27; ++scale) ExpectSameReading(significand, scale);
  }
  EXPECT_FALSE(ShortDecimalToExtended(1, 28));
  EXPECT_FALSE(ShortDecimalToExtended(1, -28));
}

// j x 10^k for odd j with j x 5^k in [2^64, 2^65) lies exactly halfway
// between two extended values (its odd part needs 65 bits): the one place
// where ties to even decides.
TEST(ReadingRoads, AgreeOnExactHalfways) {
  std::mt19937_64 random(14);
  int ties = 0;
  for (int k = 1; k <= 27; ++k) {
    std::uint64_t five = 1;
    for (int i = 0; i < k; ++i) five *= 5;
    // j from ceil(2^64 / 5^k) to floor((2^65 - 1) / 5^k), odd.
    const Uint128 low = ((Uint128{1} << 64) + five - 1) / five;
    const Uint128 high = ((Uint128{1} << 65) - 1) / five;
    for (int n = 0; n < 40; ++n) {
      auto j = static_cast<std::uint64_t>(low + Uint128{random()} % (high - low + 1));
      if (j % 2 == 0) j = j + 1 <= high ? j + 1 : j - 1;
      ExpectSameReading(j, k);
      ++ties;
    }
  }
  EXPECT_GT(ties, 1000);
}

TEST(ReadingRoads, AgreeOnRandomShortTexts) {
  std::mt19937_64 random(1400);
  for (int n = 0; n < 200'000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::uint64_t significand = 0;
    for (int d = 0; d < digits; ++d) significand = significand * 10 + random() % 10;
    if (significand == 0) continue;
    ExpectSameReading(significand, static_cast<int>(random() % 55) - 27);
  }
}

// The reading promises to leave every flag as it was, raised or not.
TEST(ReadingRoads, FastRoadLeavesTheFlagsAsTheyWere) {
  for (const int before : {0, FE_INEXACT, FE_DIVBYZERO, FE_DIVBYZERO | FE_INEXACT,
                           FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW}) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(before);
    ASSERT_TRUE(ShortDecimalToExtended(13, -1));  // 1.3: inexact
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), before);
    ASSERT_TRUE(ShortDecimalToExtended(125, -1));  // 12.5: exact
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), before);
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// ---------------------------------------------------------------------------
// Writing.

std::string Describe(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
  return text;
}

// A positive value from 10^-10 to below 10^18: the fast road applies and
// agrees with the printed digits.
void ExpectSameDigits(long double value) {
  const std::optional<EighteenDigits> fast = EighteenDigitsExact(value);
  ASSERT_TRUE(fast.has_value()) << Describe(value);
  const EighteenDigits printed = EighteenDigitsPrinted(value);
  EXPECT_EQ(fast->digits, printed.digits) << Describe(value);
  EXPECT_EQ(fast->exponent, printed.exponent) << Describe(value);
}

TEST(WritingRoads, AgreeOnPowersOfTenAndTheirNeighbours) {
  for (int k = -10; k <= 17; ++k) {
    const long double power = std::pow(10.0L, static_cast<long double>(k));
    ExpectSameDigits(power);
    ExpectSameDigits(std::nextafter(power, 1E30L));
    if (k > -10) ExpectSameDigits(std::nextafter(power, 0.0L));
  }
  // The largest extended below 10^18 rounds up to it: a digit more.
  const long double below = std::nextafter(1E18L, 0.0L);
  ExpectSameDigits(below);
  EXPECT_EQ(EighteenDigitsExact(below)->exponent, 18);
  EXPECT_FALSE(EighteenDigitsExact(1E18L));
  EXPECT_FALSE(EighteenDigitsExact(std::nextafter(1E-10L, 0.0L)));
}

// Values with exactly 19 significant digits, the last a 5: halfway at 18
// digits, ties to even. odd x 2^-k has k decimals, the last a 5.
TEST(WritingRoads, AgreeOnEighteenDigitHalfways) {
  std::mt19937_64 random(1401);
  int ties = 0;
  for (int k = 1; k <= 28; ++k) {
    long double five = 1;
    for (int i = 0; i < k; ++i) five *= 5;
    for (int n = 0; n < 60; ++n) {
      // odd x 5^k between 10^18 and 10^19.
      const long double low = std::ceil(1E18L / five);
      const long double high = std::floor(9.999999999999999999E18L / five);
      if (high < low) break;
      auto odd =
          static_cast<std::uint64_t>(low) + random() % (static_cast<std::uint64_t>(high - low) + 1);
      odd |= 1;
      const long double value = std::ldexp(static_cast<long double>(odd), -k);
      if (value >= 1E18L || value < 1E-10L) continue;
      ExpectSameDigits(value);
      ++ties;
    }
  }
  EXPECT_GT(ties, 500);
}

TEST(WritingRoads, AgreeOnRandomValuesAndCuts) {
  std::mt19937_64 random(1402);
  std::uniform_real_distribution<double> decades(-10.0, 18.0);
  for (int n = 0; n < 200'000; ++n) {
    // Any significand, at any magnitude of the range.
    long double value = std::pow(10.0L, static_cast<long double>(decades(random)));
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    std::memcpy(&value, &significand, sizeof significand);
    if (value >= 1E-10L && value < 1E18L) ExpectSameDigits(value);
    // What the recalculation writes.
    const int scale = n % 3 == 0 ? 1 : n % 3 == 1 ? 10 : 100;
    const long double cut = (Truncate(Real(value) * scale) / scale).value();
    if (cut >= 1E-10L && cut < 1E18L) ExpectSameDigits(cut);
  }
}

// ---------------------------------------------------------------------------
// Another rounding: the fast roads step aside.

struct Mode {
  std::string name;
  int rounding;
};
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class OtherRounding : public ::testing::TestWithParam<Mode> {
 protected:
  void TearDown() override { std::fesetround(FE_TONEAREST); }
};

TEST_P(OtherRounding, FastRoadsStepAside) {
  ASSERT_EQ(std::fesetround(GetParam().rounding), 0);
  EXPECT_FALSE(ShortDecimalToExtended(13, -1));
  EXPECT_FALSE(EighteenDigitsExact(1.3L));
}

INSTANTIATE_TEST_SUITE_P(Modes, OtherRounding,
                         ::testing::Values(Mode{"Upward", FE_UPWARD}, Mode{"Downward", FE_DOWNWARD},
                                           Mode{"TowardZero", FE_TOWARDZERO}),
                         testing_support::RowName());

}  // namespace
}  // namespace cintrelle::number_text
