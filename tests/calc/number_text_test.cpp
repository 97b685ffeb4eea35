// Reading and writing numbers as text, to the last bit of the extended value.
#include "calc/number_text.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/real.h"
#include "calc/x87_state.h"
#ifndef _WIN32
#include "private_locales.h"
#endif
#include "tests/support/extended_bits.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using Limits = std::numeric_limits<long double>;
const std::string kArabicSeparator = "\xD9\xAB";  // U+066B ARABIC DECIMAL SEPARATOR

std::string Bits(long double value) { return testing_support::ExtendedBits(value, true); }

std::string RealMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

std::string IntegerMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur entière correcte";
}

template <class Row>
using NumberTextTest = ::testing::TestWithParam<Row>;

const NumberFormat kDot;  // "." as the separator

NumberFormat Separated(const std::string& separator) {
  return NumberFormat::WithSeparator(separator);
}

// ---------------------------------------------------------------------------
// Reading a real.

struct RealRow {
  std::string name;
  std::string text;
  std::optional<long double> value;  // none: the text is invalid
  std::string separator = ".";
};
void PrintTo(const RealRow& row, std::ostream* out) { *out << row.name; }

// Asserts the value to the last bit (sign of zero included), or the exact
// error for an invalid text.
void ExpectReading(const RealRow& row) {
  const NumberFormat format = Separated(row.separator);
  if (row.value) {
    long double read = 0;
    ASSERT_NO_THROW(read = ReadReal(row.text, format));
    EXPECT_EQ(Bits(read), Bits(*row.value));
    return;
  }
  try {
    const long double read = ReadReal(row.text, format);
    ADD_FAILURE() << "read as " << Bits(read);
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), RealMessage(row.text));
  }
}

const std::string kHalfwayAfterOne =  // 1 + 2^-64, halfway from 1 to 1 + 2^-63
    "1.0000000000000000000542101086242752217003726400434970855712890625";

// The exact decimal text ("0.000...") of integer x 2^-halvings: the digits of
// integer x 5^halvings, placed `halvings` places after the separator. Halfway
// points near the smallest normal value have the most digits (11515).
std::string ExactBinaryFraction(const std::string& integer, int halvings) {
  constexpr std::uint64_t kBase = 1000000000;
  std::vector<std::uint64_t> limbs;  // base 10^9, least significant first
  for (std::size_t end = integer.size(); end > 0;) {
    const std::size_t begin = end >= 9 ? end - 9 : 0;
    limbs.push_back(std::stoull(integer.substr(begin, end - begin)));
    end = begin;
  }
  for (int left = halvings; left > 0;) {
    const int step = std::min(left, 13);  // 5^13 x 10^9 fits in 64 bits
    std::uint64_t factor = 1;
    for (int k = 0; k < step; ++k) factor *= 5;
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t product = limb * factor + carry;
      limb = product % kBase;
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs.push_back(carry % kBase);
    left -= step;
  }
  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string group = std::to_string(*limb);
    digits += std::string(9 - group.size(), '0') + group;
  }
  return "0." + std::string(static_cast<std::size_t>(halvings) - digits.size(), '0') + digits;
}

// Halfway from the smallest normal value 2^-16382 to the next extended, and
// from that one to the one after: (2^64 + 1) and (2^64 + 3) x 2^-16446.
const std::string kHalfwayAfterSmallestNormal = ExactBinaryFraction("18446744073709551617", 16446);
const std::string kHalfwayToEvenAboveSmallestNormal =
    ExactBinaryFraction("18446744073709551619", 16446);

using RealReading = NumberTextTest<RealRow>;
TEST_P(RealReading, ReadsTheValueOrRefuses) { ExpectReading(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Form, RealReading,
    ::testing::Values(
        RealRow{"SpacesAround", " 12.5  ", 12.5L}, RealRow{"PlusThenSeparator", "+.5", 0.5L},
        RealRow{"SeparatorAlone", ".", 0.0L}, RealRow{"MinusSeparatorAlone", "-.", -0.0L},
        RealRow{"TrailingSeparator", "5.", 5.0L}, RealRow{"MinusZero", "-0", -0.0L},
        RealRow{"LowerCaseExponent", "1e3", 1000.0L}, RealRow{"ExponentWithoutDigits", "2E", 2.0L},
        RealRow{"ExponentSignWithoutDigits", "2E+", 2.0L},
        RealRow{"NegativeExponentSignWithoutDigits", "2e-  ", 2.0L},
        RealRow{"SeparatorAloneWithExponent", "-.e5", -0.0L},
        RealRow{"NegativeFraction", "-0.0277", -0.0277L}, RealRow{"Empty", "", std::nullopt},
        RealRow{"BlanksOnly", " ", std::nullopt}, RealRow{"ExponentAlone", "E5", std::nullopt},
        RealRow{"SignAlone", "-", std::nullopt}, RealRow{"BlankAfterSign", "- 5", std::nullopt},
        RealRow{"TwoSeparators", "1.2.3", std::nullopt},
        RealRow{"OtherPunctuation", "1,5", std::nullopt},
        RealRow{"DigitGroups", "1 000", std::nullopt}, RealRow{"Unit", "12 mm", std::nullopt},
        RealRow{"LeadingTab", "\t1", std::nullopt},
        RealRow{"TrailingNoBreakSpace", "1\xC2\xA0", std::nullopt},
        RealRow{"TwoSigns", "+-1", std::nullopt},
        RealRow{"TwoExponentSigns", "1E+-5", std::nullopt},
        RealRow{"SeparatorInExponent", "1E5.", std::nullopt},
        RealRow{"NulInside", std::string("1\0", 2), std::nullopt},
        RealRow{"Hexadecimal", "0x10", std::nullopt}, RealRow{"Infinity", "inf", std::nullopt},
        RealRow{"NotANumber", "nan", std::nullopt}),
    testing_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    Separator, RealReading,
    ::testing::Values(RealRow{"CommaReads", "1,5", 1.5L, ","},
                      RealRow{"CommaAloneNegative", " -,5 ", -0.5L, ","},
                      RealRow{"PointRefusedUnderComma", "1.5", std::nullopt, ","},
                      RealRow{"MultiByteReads", "1" + kArabicSeparator + "5", 1.5L,
                              kArabicSeparator},
                      RealRow{"MultiByteAlone", kArabicSeparator, 0.0L, kArabicSeparator},
                      RealRow{"HalfOfMultiByte",
                              "1\xD9"
                              "5",
                              std::nullopt, kArabicSeparator},
                      RealRow{"PointRefusedUnderMultiByte", "1.5", std::nullopt, kArabicSeparator}),
    testing_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    Exponent, RealReading,
    ::testing::Values(RealRow{"LeadingZerosInExponent", "1E0400", 1e400L},
                      RealRow{"DigitReaching500IsLast", "1E500", 1e500L},
                      RealRow{"DigitAfter500", "1E-5000", std::nullopt},
                      RealRow{"DigitAfter4999", "1E49999", std::nullopt},
                      RealRow{"DigitAfter500OnZero", "0E-5000", std::nullopt},
                      RealRow{"LargestPowerOfTen", "1E4932", 1e4932L},
                      RealRow{"BeyondLargest", "1E4933", std::nullopt},
                      RealRow{"NegativeBeyondLargest", "-1E4933", std::nullopt},
                      RealRow{"ZeroWithHugeExponent", "0E4933", 0.0L},
                      RealRow{"NegativeZeroWithHugeExponent", "-0E4999", -0.0L},
                      RealRow{"Tiny", "1E-4940", 1e-4940L},
                      RealRow{"BelowHalfSmallestIsZero", "1E-4951", 0.0L},
                      RealRow{"BelowHalfSmallestKeepsSign", "-1E-4951", -0.0L},
                      RealRow{"FarBelowRangeIsZero", "-1E-4999", -0.0L}),
    testing_support::RowName());

// The value is rounded once, to nearest with ties to even, at the edges of the
// range as in its middle, for any number of digits.
INSTANTIATE_TEST_SUITE_P(
    Rounding, RealReading,
    ::testing::Values(
        RealRow{"OneTenth", "0.1", 0.1L},
        // Twenty significant digits do not fit the 64-bit fast road.
        RealRow{"TwentyDigitsBeyondTheFastRoad", "3.0000000000000000001", 3.0000000000000000001L},
        RealRow{"TwentyDigitsInteger", "30000000000000000001", 30000000000000000001.0L},
        RealRow{"MoreThanEighteenDigits", "123456789012345678901234567890",
                1.23456789012345678901234567890e29L},
        RealRow{"HalfwayTiesToEven", kHalfwayAfterOne, 1.0L},
        RealRow{"FarDigitAboveHalfway", kHalfwayAfterOne + std::string(20000, '0') + "1",
                0x1.0000000000000002p0L},
        RealRow{"FarZerosStayHalfway", kHalfwayAfterOne + std::string(20000, '0'), 1.0L},
        RealRow{"LargestExtended", "1.18973149535723176502E4932", Limits::max()},
        RealRow{"JustBelowHalfwayBeyondLargest", "1.1897314953572317650535115898294886E4932",
                Limits::max()},
        RealRow{"JustAboveHalfwayBeyondLargest", "1.1897314953572317650535115898294887E4932",
                std::nullopt},
        RealRow{"SmallestSubnormal", "3.6451995318824746025E-4951", Limits::denorm_min()},
        RealRow{"JustBelowHalfSmallest", "1.822599765941237301264202966809709908E-4951", 0.0L},
        RealRow{"JustAboveHalfSmallest", "1.822599765941237301264202966809709909E-4951",
                Limits::denorm_min()},
        RealRow{"SmallestNormal", "3.36210314311209350626E-4932", Limits::min()},
        RealRow{"LongestHalfwayTiesDownToEven", kHalfwayAfterSmallestNormal, Limits::min()},
        RealRow{"LongestHalfwayTiesUpToEven", kHalfwayToEvenAboveSmallestNormal,
                0x1.0000000000000004p-16382L},
        RealRow{"DigitAfterLongestHalfway", kHalfwayAfterSmallestNormal + "1",
                0x1.0000000000000002p-16382L},
        RealRow{"ManyLeadingZeros", std::string(10000, '0') + "12.5", 12.5L},
        RealRow{"ManyFractionZerosScaledBack", "0." + std::string(4000, '0') + "1E4001", 1.0L},
        RealRow{"ManyIntegerDigits", "1" + std::string(4932, '0'), 1e4932L},
        RealRow{"TooManyIntegerDigits", "1" + std::string(5000, '0'), std::nullopt}),
    testing_support::RowName());

// Unmasks the exceptions given in both units, the x87 and the SSE one (as
// glibc's feenableexcept, which mingw-w64 lacks); 0 masks them all again.
void TrapOn(int exceptions) {
  const auto bits = static_cast<std::uint16_t>(exceptions & FE_ALL_EXCEPT);
  x87::SetControlWord(
      static_cast<std::uint16_t>((x87::ControlWord() | x87::kExceptionMasks) & ~bits));
  _mm_setcsr((_mm_getcsr() | (FE_ALL_EXCEPT << 7)) & ~(static_cast<unsigned>(bits) << 7));
}

TEST(RealReadingFaults, RaisesNoFaultAndLeavesFlagsAndErrno) {
  std::feclearexcept(FE_ALL_EXCEPT);
  errno = 0;
  TrapOn(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  bool refused = false;
  try {
    ReadReal("1E4933", kDot);
  } catch (const ConversionError&) {
    refused = true;
  }
  const long double tiny = ReadReal("1E-4951", kDot);
  const long double subnormal = ReadReal("1E-4940", kDot);
  TrapOn(0);
  EXPECT_TRUE(refused);
  // The five of C (glibc's FE_ALL_EXCEPT; mingw-w64's adds the x87 unit's
  // "denormal operand", which any look at a subnormal raises).
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT),
            0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(Bits(tiny), Bits(0.0L));
  EXPECT_EQ(Bits(subnormal), Bits(1e-4940L));
}

// ---------------------------------------------------------------------------
// Reading an integer.

struct IntegerRow {
  std::string name;
  std::string text;
  std::optional<std::int32_t> value;  // none: the text is invalid
};
void PrintTo(const IntegerRow& row, std::ostream* out) { *out << row.name; }

using IntegerReading = NumberTextTest<IntegerRow>;
TEST_P(IntegerReading, ReadsTheValueOrRefuses) {
  const IntegerRow& row = GetParam();
  if (row.value) {
    std::int32_t read = 0;
    ASSERT_NO_THROW(read = ReadInteger(row.text));
    EXPECT_EQ(read, *row.value);
    return;
  }
  try {
    const std::int32_t read = ReadInteger(row.text);
    ADD_FAILURE() << "read as " << read;
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), IntegerMessage(row.text));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, IntegerReading,
    ::testing::Values(
        IntegerRow{"LeadingSpace", " 8", 8}, IntegerRow{"Plus", "+8", 8},
        IntegerRow{"LeadingZeroNotOctal", "08", 8}, IntegerRow{"MinusZero", "-0", 0},
        IntegerRow{"Largest", "2147483647", 2147483647},
        IntegerRow{"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntegerRow{"ManyLeadingZeros", "-" + std::string(100, '0') + "2147483648",
                   std::numeric_limits<std::int32_t>::min()},
        IntegerRow{"BeyondLargest", "2147483648", std::nullopt},
        IntegerRow{"BeyondSmallest", "-2147483649", std::nullopt},
        // The smallest's digits and one more: the reading must not stop at them.
        IntegerRow{"TenTimesTheSmallest", "-21474836480", std::nullopt},
        IntegerRow{"FarBeyond", "99999999999999999999999999", std::nullopt},
        IntegerRow{"Empty", "", std::nullopt}, IntegerRow{"BlanksOnly", " ", std::nullopt},
        IntegerRow{"TrailingBlank", "8 ", std::nullopt},
        IntegerRow{"Fraction", "8.0", std::nullopt}, IntegerRow{"Exponent", "1E3", std::nullopt},
        IntegerRow{"Unit", "8mm", std::nullopt}, IntegerRow{"LeadingTab", "\t8", std::nullopt},
        IntegerRow{"SignAlone", "-", std::nullopt}, IntegerRow{"TwoSigns", "--8", std::nullopt}),
    testing_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, IntegerReading,
    ::testing::Values(
        IntegerRow{"Dollar", "$10", 16}, IntegerRow{"ZeroX", "0x10", 16},
        IntegerRow{"ZeroUpperX", "0X10", 16}, IntegerRow{"X", "x10", 16},
        IntegerRow{"UpperX", "X10", 16}, IntegerRow{"LowerCaseDigits", "$ff", 255},
        IntegerRow{"AllOnesIsMinusOne", "$FFFFFFFF", -1},
        IntegerRow{"SignBitPattern", " $80000000", std::numeric_limits<std::int32_t>::min()},
        IntegerRow{"LeadingZerosFree", "$000000010", 16}, IntegerRow{"OnlyZeros", "$0000000000", 0},
        IntegerRow{"PrefixAlone", "$", std::nullopt}, IntegerRow{"ZeroXAlone", "0x", std::nullopt},
        IntegerRow{"MinusBefore", "-$10", std::nullopt},
        IntegerRow{"PlusBefore", "+0x10", std::nullopt},
        IntegerRow{"NineSignificantDigits", "$100000000", std::nullopt},
        IntegerRow{"NotAHexDigit", "$1G", std::nullopt},
        IntegerRow{"BlankAfterPrefix", "$ 1", std::nullopt},
        IntegerRow{"TrailingBlank", "$10 ", std::nullopt},
        IntegerRow{"SignAfterPrefix", "0x-1", std::nullopt}),
    testing_support::RowName());

// ---------------------------------------------------------------------------
// The error messages quote the whole text as it was read.

struct MessageRow {
  std::string name;
  bool integer;  // the integer conversion, else the real conversion
  std::string text;
  std::string message;
};
void PrintTo(const MessageRow& row, std::ostream* out) { *out << row.name; }

using ErrorMessage = NumberTextTest<MessageRow>;
TEST_P(ErrorMessage, QuotesTheWholeText) {
  const MessageRow& row = GetParam();
  try {
    if (row.integer) {
      ReadInteger(row.text);
    } else {
      ReadReal(row.text, kDot);
    }
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), row.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorMessage,
    ::testing::Values(
        MessageRow{"RealWithBlanks", false, " 12 mm",
                   "' 12 mm' n'est pas une valeur en virgule flottante correcte"},
        MessageRow{"RealComma", false, "1,5",
                   "'1,5' n'est pas une valeur en virgule flottante correcte"},
        MessageRow{"RealEmpty", false, "", "'' n'est pas une valeur en virgule flottante correcte"},
        MessageRow{"IntegerTrailingBlank", true, "8 ",
                   "'8 ' n'est pas une valeur entière correcte"},
        MessageRow{"IntegerEmpty", true, "", "'' n'est pas une valeur entière correcte"}),
    testing_support::RowName());

// ---------------------------------------------------------------------------
// The separator setting.

struct SeparatorRow {
  std::string name;
  std::string setting;
  std::string separator;
};
void PrintTo(const SeparatorRow& row, std::ostream* out) { *out << row.name; }

using SeparatorSetting = NumberTextTest<SeparatorRow>;
TEST_P(SeparatorSetting, KeepsTheFirstCodePoint) {
  EXPECT_EQ(NumberFormat::WithSeparator(GetParam().setting).decimal_separator,
            GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Settings, SeparatorSetting,
                         ::testing::Values(SeparatorRow{"Comma", ",", ","},
                                           SeparatorRow{"MultiByte", kArabicSeparator,
                                                        kArabicSeparator},
                                           SeparatorRow{"FirstOfSeveral", ", ", ","},
                                           SeparatorRow{"EmptyFallsBack", "", "."},
                                           SeparatorRow{"CutMultiByteFallsBack", "\xD9", "."},
                                           SeparatorRow{"SurrogateFallsBack", "\xED\xA0\x80", "."},
                                           SeparatorRow{"StrayByteFallsBack", "\xFF", "."}),
                         testing_support::RowName());

// ---------------------------------------------------------------------------
// Writing a real.

struct FormatRow {
  std::string name;
  long double value;
  std::string text;
  std::string separator = ".";
};
void PrintTo(const FormatRow& row, std::ostream* out) { *out << row.name; }

// What the recalculation writes: Truncate(x * scale) / scale, in extended.
long double Cut(long double x, int scale) {
  return (Truncate(Real(x) * Real(scale)) / Real(scale)).value();
}

using RealFormat = NumberTextTest<FormatRow>;
TEST_P(RealFormat, WritesTheText) {
  EXPECT_EQ(FormatReal(GetParam().value, Separated(GetParam().separator)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RealFormat,
    ::testing::Values(
        FormatRow{"Twelve", 12.0L, "12"}, FormatRow{"FiftySixTenths", 56.0L / 10, "5.6"},
        FormatRow{"MinusTwentyFourTenths", -24.0L / 10, "-2.4"},
        FormatRow{"NegativeZero", -0.0L, "0"}, FormatRow{"Hundred", 100.0L, "100"},
        FormatRow{"Million", 1000000.0L, "1000000"}, FormatRow{"FiveHundredths", 0.05L, "0.05"},
        FormatRow{"SmallestFixed", 0.0001L, "0.0001"},
        FormatRow{"LargestScientificBelowOne", 0.00001L, "1E-5"},
        FormatRow{"SmallScientific", 0.0000015L, "1.5E-6"},
        FormatRow{"OneThird", 1.0L / 3, "0.333333333333333"},
        FormatRow{"TwoThirds", 2.0L / 3, "0.666666666666667"},
        FormatRow{"LargestFixed", 999999999999999.0L, "999999999999999"},
        FormatRow{"SmallestScientificAboveOne", 1e15L, "1E15"},
        FormatRow{"EighteenDigits", 123456789012345678.0L, "1.23456789012346E17"},
        FormatRow{"DoubleNearestSixTenths", static_cast<long double>(0.6), "0.6"},
        FormatRow{"DoubleNearestThirteenTenths", static_cast<long double>(1.3), "1.3"}),
    testing_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    Rounding, RealFormat,
    ::testing::Values(
        FormatRow{"CarryAddsADigit", 9.9999999999999995L, "10"},
        FormatRow{"CarryIntoFixed", 0.000099999999999999995L, "0.0001"},
        FormatRow{"CarryIntoScientific", 999999999999999.5L, "1E15"},
        FormatRow{"JustBelowCarryIntoScientific", 999999999999999.49L, "999999999999999"},
        FormatRow{"RoundedTwiceThroughEighteenDigits", 0.12345678901234449996L,
                  "0.123456789012345"},
        FormatRow{"SixteenDigits", 1234567890123456.0L, "1.23456789012346E15"},
        FormatRow{"LargeFixedWithZeros", 1e14L, "100000000000000"},
        FormatRow{"NegativeScientific", -0.0000015L, "-1.5E-6"},
        FormatRow{"LargeExponent", 1e100L, "1E100"},
        FormatRow{"Largest", Limits::max(), "1.18973149535723E4932"},
        FormatRow{"NegativeLargest", -Limits::max(), "-1.18973149535723E4932"},
        FormatRow{"SmallestNormal", Limits::min(), "3.36210314311209E-4932"},
        FormatRow{"SmallestSubnormal", Limits::denorm_min(), "3.64519953188247E-4951"},
        FormatRow{"TruncatedToNegativeZero", Cut(-0.4L, 1), "0"},
        FormatRow{"TenthsTruncatedToNegativeZero", Cut(-0.04L, 10), "0"},
        FormatRow{"HundredthsCutNotRounded", Cut(-0.0277L, 100), "-0.02"},
        FormatRow{"UnitsCutNotRounded", Cut(9.79L, 1), "9"}),
    testing_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    Separator, RealFormat,
    ::testing::Values(
        FormatRow{"CommaFixed", 56.0L / 10, "5,6", ","},
        FormatRow{"CommaScientific", 0.0000015L, "1,5E-6", ","},
        FormatRow{"CommaInteger", 12.0L, "12", ","},
        FormatRow{"CommaLongScientific", 123456789012345678.0L, "1,23456789012346E17", ","},
        FormatRow{"MultiByteFixed", 56.0L / 10, "5" + kArabicSeparator + "6", kArabicSeparator},
        FormatRow{"MultiByteScientific", 0.0000015L, "1" + kArabicSeparator + "5E-6",
                  kArabicSeparator}),
    testing_support::RowName());

// The toolkit sets the process locale from the user's settings; its decimal
// point (here "," or U+066B) must play no part in reading or writing. The
// locales are built for the test, so it runs on every machine.
// Windows has its locales built in, under names of its own.
#ifndef _WIN32
struct LocaleCase {
  std::string name;
  std::string source;        // its definition, in /usr/share/i18n/locales
  std::string decimalPoint;  // the locale's own, to be sure it is in force
};
void PrintTo(const LocaleCase& row, std::ostream* out) { *out << row.name; }

class ProcessLocale : public NumberTextTest<LocaleCase> {
 protected:
  static void SetUpTestSuite() { locales_ = std::make_unique<PrivateLocales>(); }
  static void TearDownTestSuite() { locales_.reset(); }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    NumberTextTest<LocaleCase>::TearDown();
  }

  static inline std::unique_ptr<PrivateLocales> locales_;
};

TEST_P(ProcessLocale, PlaysNoPart) {
  std::string locale;
  try {
    locale = locales_->Build(GetParam().source);
  } catch (const std::runtime_error& error) {
    FAIL() << error.what();
  }
  ASSERT_NE(std::setlocale(LC_ALL, locale.c_str()), nullptr) << locale << " was built but not set";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), GetParam().decimalPoint);

  EXPECT_EQ(FormatReal(56.0L / 10, kDot), "5.6");
  EXPECT_EQ(FormatReal(-0.0000015L, kDot), "-1.5E-6");
  EXPECT_EQ(FormatReal(Limits::max(), kDot), "1.18973149535723E4932");
  EXPECT_EQ(Bits(ReadReal("5.6", kDot)), Bits(5.6L));
  EXPECT_EQ(Bits(ReadReal(kHalfwayAfterOne + "1", kDot)), Bits(0x1.0000000000000002p0L));
  EXPECT_THROW(ReadReal("5,6", kDot), ConversionError);
}

INSTANTIATE_TEST_SUITE_P(Locales, ProcessLocale,
                         ::testing::Values(LocaleCase{"French", "fr_FR", ","},
                                           LocaleCase{"Pashto", "ps_AF", kArabicSeparator}),
                         testing_support::RowName());
#else
TEST(ProcessLocale, PlaysNoPartOnWindows) {
  ASSERT_NE(std::setlocale(LC_ALL, "French_France.1252"), nullptr);
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_EQ(FormatReal(56.0L / 10, kDot), "5.6");
  EXPECT_EQ(FormatReal(-0.0000015L, kDot), "-1.5E-6");
  EXPECT_EQ(FormatReal(Limits::max(), kDot), "1.18973149535723E4932");
  EXPECT_EQ(Bits(ReadReal("5.6", kDot)), Bits(5.6L));
  EXPECT_EQ(Bits(ReadReal(kHalfwayAfterOne + "1", kDot)), Bits(0x1.0000000000000002p0L));
  EXPECT_THROW(ReadReal("5,6", kDot), ConversionError);
  std::setlocale(LC_ALL, "C");
}
#endif

// ---------------------------------------------------------------------------
// Writing an integer.

struct IntegerTextRow {
  std::string name;
  std::int32_t value;
  std::string text;
};
void PrintTo(const IntegerTextRow& row, std::ostream* out) { *out << row.name; }

using IntegerTextTest = NumberTextTest<IntegerTextRow>;
TEST_P(IntegerTextTest, WritesTheText) {
  EXPECT_EQ(IntegerText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, IntegerTextTest,
                         ::testing::Values(IntegerTextRow{"Zero", 0, "0"},
                                           IntegerTextRow{"Negative", -8, "-8"},
                                           IntegerTextRow{"Largest", 2147483647, "2147483647"},
                                           IntegerTextRow{"Smallest",
                                                          std::numeric_limits<std::int32_t>::min(),
                                                          "-2147483648"}),
                         testing_support::RowName());

// ---------------------------------------------------------------------------
// A written real reads back, with the same separator, to a value written the
// same way: a result copied from one field into another keeps its text.

// Finite values of every kind: any bit pattern (subnormals included), values
// around the fixed-notation range, and short decimals.
std::vector<long double> SampleValues() {
  std::mt19937_64 random(20240611);
  std::vector<long double> values;
  for (int k = 0; k < 3000; ++k) {
    const std::uint64_t significand = random();
    const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);  // never all ones
    const auto sign = static_cast<std::uint16_t>((random() & 1) << 15);
    // The integer bit is set exactly for normal values (no unnormals).
    const std::uint64_t integer_bit = exponent == 0 ? 0 : std::uint64_t{1} << 63;
    const std::uint64_t mantissa = (significand & ~(std::uint64_t{1} << 63)) | integer_bit;
    const std::uint16_t top = static_cast<std::uint16_t>(sign | exponent);
    long double value = 0;
    std::memcpy(&value, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &top, sizeof top);
    values.push_back(value);
  }
  std::uniform_real_distribution<double> decades(-8.0, 20.0);
  for (int k = 0; k < 3000; ++k) {
    const long double value = std::pow(10.0L, static_cast<long double>(decades(random)));
    values.push_back(k % 2 == 0 ? value : -value);
  }
  for (int k = -2000; k <= 2000; ++k) values.push_back(static_cast<long double>(k) / 1000);
  return values;
}

struct SeparatorCase {
  std::string name;
  std::string separator;
};
void PrintTo(const SeparatorCase& row, std::ostream* out) { *out << row.name; }

using RoundTrip = NumberTextTest<SeparatorCase>;
TEST_P(RoundTrip, WrittenRealReadsBackToTheSameText) {
  const NumberFormat format = Separated(GetParam().separator);
  int failures = 0;
  for (const long double value : SampleValues()) {
    const std::string text = FormatReal(value, format);
    std::string again;
    try {
      again = FormatReal(ReadReal(text, format), format);
    } catch (const ConversionError& error) {
      again = error.Message();
    }
    EXPECT_EQ(again, text) << "value " << Bits(value);
    if (again != text && ++failures == 10) FAIL() << "stopping after 10 failures";
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip,
                         ::testing::Values(SeparatorCase{"Point", "."}, SeparatorCase{"Comma", ","},
                                           SeparatorCase{"MultiByte", kArabicSeparator}),
                         testing_support::RowName());

// ---------------------------------------------------------------------------
// At the edges: the first rounding keeps exactly 18 significant digits, and a
// malformed UTF-8 setting never becomes the separator.

// With 17 digits the 16th would become a 5 and raise the last digit shown;
// with 19 it would stay a 4.
INSTANTIATE_TEST_SUITE_P(FirstRounding, RealFormat,
                         ::testing::Values(FormatRow{"SeventeenDigitsWouldRaise",
                                                     0.1234567890123444961L, "0.123456789012344"},
                                           FormatRow{"SeventeenDigitsWouldRaiseWithIntegerPart",
                                                     1234567.890123444961L, "1234567.89012344"},
                                           FormatRow{"SeventeenDigitsWouldRaiseScientific",
                                                     1.234567890123444961E-20L,
                                                     "1.23456789012344E-20"},
                                           FormatRow{"NineteenDigitsWouldNotRaise",
                                                     0.12345678901234449951L, "0.123456789012345"}),
                         testing_support::RowName());

// Overlong forms, and code points beyond U+10FFFF, fall back; the lowest
// well-formed three- and four-byte forms and U+10FFFF are kept.
INSTANTIATE_TEST_SUITE_P(
    MalformedUtf8, SeparatorSetting,
    ::testing::Values(SeparatorRow{"OverlongFullStopFallsBack", "\xC0\xAE", "."},
                      SeparatorRow{"OverlongC1FallsBack", "\xC1\xBF", "."},
                      SeparatorRow{"OverlongThreeBytesFallsBack", "\xE0\x80\xAE", "."},
                      SeparatorRow{"OverlongFourBytesFallsBack", "\xF0\x80\x80\xAE", "."},
                      SeparatorRow{"BeyondUnicodeFallsBack", "\xF4\x90\x80\x80", "."},
                      SeparatorRow{"LeadBeyondF4FallsBack", "\xF5\x80\x80\x80", "."},
                      SeparatorRow{"LowestThreeBytesKept", "\xE0\xA0\x80", "\xE0\xA0\x80"},
                      SeparatorRow{"LowestFourBytesKept", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
                      SeparatorRow{"HighestCodePointKept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle
