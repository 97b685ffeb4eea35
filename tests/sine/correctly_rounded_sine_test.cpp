// The sine and cosine against MPFR, bit for bit: the angles the formulas
// pass, arguments across the whole range, the hardest ones to reduce, the
// special values; then each road on its own, its error against its bound,
// and the rounding's refusal to decide within that bound.
// The sweeps' size: tests/sine/mpfr_reference.h.
#include <fpu_control.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ios>
#include <iostream>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/angles.h"
#include "calc/correctly_rounded_sine.h"
#include "calc/number_text.h"
#include "calc/sine_approximation.h"
#include "calc/sine_constants.h"
#include "tests/sine/mpfr_reference.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using testing_support::Mpfr;
using testing_support::PerMillion;
using testing_support::Reference;
using testing_support::SameBits;

std::string Hex(long double x) {
  std::ostringstream out;
  out << std::hexfloat << x;
  return out.str();
}

// Checks both functions on every argument given, reports the first misses
// and how many arguments it saw.
class Agreement {
 public:
  void Check(long double x) {
    ++arguments_;
    const SineAndCosine y = CorrectlyRoundedSineAndCosine(x);
    const long double sine = reference_.Sine(x);
    const long double cosine = reference_.Cosine(x);
    if (!SameBits(y.sine, sine) || !SameBits(y.cosine, cosine)) {
      if (++misses_ <= 10) {
        ADD_FAILURE() << "x = " << Hex(x) << ": sin " << Hex(y.sine) << " instead of " << Hex(sine)
                      << ", cos " << Hex(y.cosine) << " instead of " << Hex(cosine);
      }
    }
  }
  ~Agreement() {
    EXPECT_EQ(misses_, 0) << "of " << arguments_ << " arguments";
    std::cout << "  " << arguments_ << " arguments checked\n";
  }
  Agreement() = default;
  Agreement(const Agreement&) = delete;
  Agreement& operator=(const Agreement&) = delete;

 private:
  Reference reference_;
  std::int64_t arguments_ = 0;
  std::int64_t misses_ = 0;
};

// A value m × 2^(exponent − 63) with a random 64-bit m, its top bit set.
long double Extended(std::mt19937_64& random, int exponent) {
  const std::uint64_t m = random() | (std::uint64_t{1} << 63);
  return std::ldexp(static_cast<long double>(m), exponent - 63);
}

// An angle text as typed: an integer part and 0 to 6 decimals.
std::string AngleText(std::mt19937_64& random) {
  static const std::int64_t kMagnitudes[] = {180, 180,    180,       360,
                                             720, 100000, 100000000, 1000000000000};
  const std::int64_t magnitude = kMagnitudes[random() % std::size(kMagnitudes)];
  const auto whole =
      static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(magnitude + 1));
  std::string text = (random() % 5 == 0 ? "-" : "") + std::to_string(whole);
  const auto decimals = static_cast<int>(random() % 7);
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + random() % 10);
  }
  return text;
}

TEST(CorrectlyRoundedSine, TheAnglesTheFormulasPassAreMpfrs) {
  std::mt19937_64 random(20);
  Agreement agreement;
  const std::int64_t count = PerMillion(400000) / 4;
  for (std::int64_t i = 0; i < count; ++i) {
    const Real alpha = ReadReal(AngleText(random), NumberFormat{});
    // The deduction's |α|/2, the depth's α/2, the correction's (α ± 1)/2.
    for (const Real half : {Abs(alpha) / 2, alpha / 2, (alpha + 1) / 2, (alpha - 1) / 2}) {
      agreement.Check(DegreesToRadians(half).value());
    }
  }
  // Whole degrees and their halves, as typed most.
  for (int degrees = -1440; degrees <= 1440; ++degrees) {
    for (const Real half : {Real(degrees) / 2, (Real(degrees) + 1) / 2, (Real(degrees) - 1) / 2}) {
      agreement.Check(DegreesToRadians(half).value());
    }
  }
}

TEST(CorrectlyRoundedSine, ArgumentsFrom2ToThe80thToThe62ndAreMpfrs) {
  std::mt19937_64 random(62);
  Agreement agreement;
  const std::int64_t count = PerMillion(400000);
  for (std::int64_t i = 0; i < count; ++i) {
    const int exponent = static_cast<int>(random() % 143) - 80;
    const long double x = Extended(random, exponent);
    agreement.Check(random() % 2 == 0 ? x : -x);
  }
}

TEST(CorrectlyRoundedSine, TinyAndSubnormalArgumentsAreMpfrs) {
  std::mt19937_64 random(33);
  Agreement agreement;
  const std::int64_t count = PerMillion(50000);
  for (std::int64_t i = 0; i < count; ++i) {
    // Normal ones down to the smallest, and subnormals of any width.
    const int exponent = -34 - static_cast<int>(random() % 16350);
    long double x = Extended(random, exponent);
    if (i % 2 == 1) x = std::ldexp(static_cast<long double>(random() >> (random() % 64)), -16445);
    agreement.Check(random() % 2 == 0 ? x : -x);
  }
  // Around the edge of the shortcut, 2^-33, and where the reduction starts, 1/2.
  for (const long double edge : {0x1p-33L, 0x1p-32L, 0x1p-1L}) {
    long double x = edge;
    for (int i = 0; i < 1000; ++i) x = std::nextafter(x, 0.0L);
    for (int i = 0; i < 2000; ++i, x = std::nextafter(x, 1.0L)) agreement.Check(x);
  }
}

// x nearest k π/2, and its neighbours: the reduced argument cancels most.
TEST(CorrectlyRoundedSine, ArgumentsNearMultiplesOfHalfPiAreMpfrs) {
  std::mt19937_64 random(2);
  Agreement agreement;
  Mpfr half_pi(256);
  mpfr_const_pi(half_pi.get(), MPFR_RNDN);
  mpfr_div_2ui(half_pi.get(), half_pi.get(), 1, MPFR_RNDN);
  Mpfr multiple(256);
  const std::int64_t count = PerMillion(100000) / 5;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::uint64_t k = random() >> (random() % 64);
    mpfr_mul_ui(multiple.get(), half_pi.get(), k, MPFR_RNDN);
    long double x = mpfr_get_ld(multiple.get(), MPFR_RNDN);
    if (!(x < 0x1p63L)) continue;
    for (int step = 0; step < 2; ++step) x = std::nextafter(x, 0.0L);
    for (int step = 0; step < 5; ++step, x = std::nextafter(x, 0x1p63L)) agreement.Check(x);
  }
}

// The arguments below 2^63 closest to a multiple of π/2: for each binary
// exponent, the largest denominator below 2^64 among the convergents of the
// continued fraction of 2^(e−62)/π. The first lies 2^-68.86 from a multiple
// (of x × 2/π), the least for any extended value below 2^63.
TEST(CorrectlyRoundedSine, TheHardestArgumentsToReduceAreMpfrs) {
  const long double hardest[] = {
      0xfb3ab09a4ba1d149p-15L,
      0x8cfa9dccae6cf42cp-54L,
      0xfb3ab09a4ba1d149p-14L,
      0x92ebc57f85963e64p-3L,
  };
  Agreement agreement;
  for (long double x : hardest) {
    for (int step = 0; step < 3; ++step) x = std::nextafter(x, 0.0L);
    for (int step = 0; step < 7; ++step, x = std::nextafter(x, 0x1p63L)) {
      agreement.Check(x);
      agreement.Check(-x);
    }
  }
}

struct SpecialRow {
  std::string name;
  long double x;
  long double sine;
  long double cosine;
};
void PrintTo(const SpecialRow& row, std::ostream* out) { *out << row.name; }

class SpecialArguments : public testing::TestWithParam<SpecialRow> {};

TEST_P(SpecialArguments, GiveTheirValuesBitForBit) {
  const SpecialRow& row = GetParam();
  const SineAndCosine y = CorrectlyRoundedSineAndCosine(row.x);
  EXPECT_TRUE(SameBits(y.sine, row.sine)) << Hex(y.sine);
  EXPECT_TRUE(SameBits(y.cosine, row.cosine)) << Hex(y.cosine);
  EXPECT_TRUE(SameBits(Sine(row.x), row.sine));
  EXPECT_TRUE(SameBits(Cosine(row.x), row.cosine));
}

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kLargestReducible = 0xffffffffffffffffp-1L;
constexpr long double kSmallestSubnormal = std::numeric_limits<long double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Values, SpecialArguments,
    testing::Values(SpecialRow{"Zero", 0.0L, 0.0L, 1.0L},
                    SpecialRow{"NegativeZero", -0.0L, -0.0L, 1.0L},
                    SpecialRow{"SmallestSubnormal", -kSmallestSubnormal, -kSmallestSubnormal, 1.0L},
                    SpecialRow{"TwoToThe63rd", 0x1p63L, 0.0L, 0.0L},
                    SpecialRow{"MinusTwoToThe63rd", -0x1p63L, 0.0L, 0.0L},
                    SpecialRow{"Infinity", kInfinity, 0.0L, 0.0L},
                    SpecialRow{"MinusInfinity", -kInfinity, 0.0L, 0.0L},
                    // MPFR's values.
                    SpecialRow{"LargestReducible", kLargestReducible, 0xd.f327e112abeef8fp-4L,
                               0xf.ac035ec484929c2p-5L},
                    SpecialRow{"One", 1.0L, 0xd.76aa47848677021p-4L, 0x8.a51407da8345c92p-4L}),
    testing_support::RowName());

TEST(CorrectlyRoundedSine, ANaNStaysANaN) {
  const SineAndCosine y =
      CorrectlyRoundedSineAndCosine(std::numeric_limits<long double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(y.sine));
  EXPECT_TRUE(std::isnan(y.cosine));
}

// No floating-point setting changes a bit: every rounding direction, and the
// 53-bit precision Windows starts threads with.
TEST(CorrectlyRoundedSine, IsTheSameUnderEveryRoundingAndPrecision) {
  std::mt19937_64 random(87);
  std::vector<long double> arguments;
  std::vector<SineAndCosine> expected;
  for (int i = 0; i < 20000; ++i) {
    arguments.push_back(Extended(random, static_cast<int>(random() % 100) - 40));
    expected.push_back(CorrectlyRoundedSineAndCosine(arguments.back()));
  }
  fpu_control_t original = 0;
  _FPU_GETCW(original);
  // Extended and double precision, every exception masked.
  for (const fpu_control_t control : {fpu_control_t{0x037f}, fpu_control_t{0x027f}}) {
    for (const int rounding : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
      _FPU_SETCW(control);
      ASSERT_EQ(std::fesetround(rounding), 0);
      int misses = 0;
      for (std::size_t i = 0; i < arguments.size(); ++i) {
        const SineAndCosine y = CorrectlyRoundedSineAndCosine(arguments[i]);
        if (!SameBits(y.sine, expected[i].sine) || !SameBits(y.cosine, expected[i].cosine)) {
          ++misses;
        }
      }
      _FPU_SETCW(original);
      EXPECT_EQ(misses, 0) << "rounding " << rounding << ", control word " << control;
    }
  }
}

TEST(SineConstants, AreTwoOverPiAndAQuarterPiTruncated) {
  Mpfr pi(1400);
  mpfr_const_pi(pi.get(), MPFR_RNDN);
  Mpfr expected(1400);
  Mpfr table(1400);
  mpfr_ui_div(expected.get(), 2, pi.get(), MPFR_RNDN);
  testing_support::SetFraction(table.get(), sine_constants::kTwoOverPi);
  mpfr_sub(expected.get(), expected.get(), table.get(), MPFR_RNDN);
  ASSERT_GT(mpfr_sgn(expected.get()), 0);
  EXPECT_LT(mpfr_get_exp(expected.get()), -1279);
  mpfr_div_2ui(expected.get(), pi.get(), 2, MPFR_RNDN);
  testing_support::SetFraction(table.get(), sine_constants::kQuarterPi);
  mpfr_sub(expected.get(), expected.get(), table.get(), MPFR_RNDN);
  ASSERT_GT(mpfr_sgn(expected.get()), 0);
  EXPECT_LT(mpfr_get_exp(expected.get()), -1023);
}

}  // namespace
}  // namespace cintrelle
