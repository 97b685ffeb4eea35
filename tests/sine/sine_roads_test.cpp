// Each road of the sine on its own, against MPFR: the fast 128-bit one and
// the precise 256- and 1024-bit ones stay within the error bound that the
// rounding trusts, and the rounding refuses every case that bound leaves
// open.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/angles.h"
#include "calc/correctly_rounded_sine.h"
#include "calc/sine_approximation.h"
#include "tests/sine/mpfr_reference.h"
#include "tests/support/extended_bits.h"
#include "tests/support/hard_sine_arguments.h"

namespace cintrelle {
namespace {

using sine_approximation::Approximation;
using sine_approximation::kErrorUlps;
using testing_support::Mpfr;
using testing_support::PerMillion;
using testing_support::Reference;
using testing_support::SameBits;
using testing_support::Split;
using testing_support::SplitOf;

// Positive arguments from 2^-33 to 2^63, half of them angles of the program.
std::vector<long double> Arguments(std::int64_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::vector<long double> arguments;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      const long double degrees = static_cast<long double>(random() % 2000000001) / 1000000;
      arguments.push_back(DegreesToRadians(degrees).value());
    } else {
      const std::uint64_t m = random() | (std::uint64_t{1} << 63);
      const int exponent = static_cast<int>(random() % 96) - 33;
      arguments.push_back(std::ldexp(static_cast<long double>(m), exponent - 63));
    }
  }
  return arguments;
}

// |y − f(x)| in units of the approximation's last bit, and whether the
// signs agree.
template <std::size_t N>
class ErrorMeter {
 public:
  double Units(long double x, bool cosine, const Approximation<N>& y) {
    reference_.Exact(x, cosine, exact_.get());
    if (y.negative != (mpfr_sgn(exact_.get()) < 0)) return std::numeric_limits<double>::infinity();
    mpfr_abs(exact_.get(), exact_.get(), MPFR_RNDN);
    testing_support::SetFraction(approximation_.get(), y.mantissa);
    mpfr_mul_2si(approximation_.get(), approximation_.get(), y.exponent, MPFR_RNDN);
    mpfr_sub(approximation_.get(), approximation_.get(), exact_.get(), MPFR_RNDN);
    mpfr_mul_2si(approximation_.get(), approximation_.get(), static_cast<long>(64 * N) - y.exponent,
                 MPFR_RNDN);  // NOLINT(google-runtime-int)
    return std::fabs(mpfr_get_d(approximation_.get(), MPFR_RNDN));
  }

 private:
  Reference reference_;
  Mpfr exact_{64 * N + 200};
  Mpfr approximation_{64 * N + 200};
};

template <std::size_t N>
double LargestError(const std::vector<long double>& arguments,
                    sine_approximation::SineCosine<N> (*road)(std::uint64_t, int)) {
  ErrorMeter<N> meter;
  double largest = 0;
  for (const long double x : arguments) {
    const Split split = SplitOf(x);
    const auto y = road(split.significand, split.exponent);
    EXPECT_TRUE(y.bounded);
    largest = std::max({largest, meter.Units(x, false, y.sine), meter.Units(x, true, y.cosine)});
  }
  std::cout << "  largest error on " << 64 * N << " bits: " << largest << " units (2^"
            << std::log2(largest) << "), bound " << kErrorUlps << "\n";
  return largest;
}

TEST(SineRoads, TheFastOneStaysWithinItsBound) {
  EXPECT_LE(LargestError<2>(Arguments(PerMillion(50000), 1), sine_approximation::Fast),
            static_cast<double>(kErrorUlps) / 16);
}

TEST(SineRoads, ThePreciseOnesStayWithinTheirBound) {
  EXPECT_LE(LargestError<4>(Arguments(PerMillion(10000), 2), sine_approximation::Precise<4>),
            static_cast<double>(kErrorUlps) / 16);
  EXPECT_LE(LargestError<16>(Arguments(PerMillion(1000), 3), sine_approximation::Precise<16>),
            static_cast<double>(kErrorUlps) / 16);
}

// A fast approximation off by up to 2^60 units, told so, is rounded only
// where every value within 2^60 rounds the same: then rightly.
TEST(SineRoads, TheRoundingDecidesOnlyOutsideTheBound) {
  constexpr std::uint64_t kOff = std::uint64_t{1} << 60;
  Reference reference;
  std::int64_t decided = 0;
  std::int64_t refused = 0;
  std::int64_t misses = 0;
  std::mt19937_64 random(60);
  for (const long double x : Arguments(PerMillion(100000), 4)) {
    const Split split = SplitOf(x);
    auto y = sine_approximation::Fast(split.significand, split.exponent).sine;
    // Moved by up to 2^60 units, either way, within the top 64 bits.
    const std::uint64_t move = random() % kOff;
    const std::uint64_t low = y.mantissa.word[1];
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    if (random() % 2 == 0) {
      y.mantissa.word[1] = low > kMax - move ? kMax : low + move;
    } else {
      y.mantissa.word[1] = low < move ? 0 : low - move;
    }
    const auto rounded = sine_rounding::Rounded(y, kOff + kErrorUlps);
    if (!rounded) {
      ++refused;
      continue;
    }
    ++decided;
    if (!SameBits(*rounded, reference.Sine(x)) && ++misses <= 5) {
      ADD_FAILURE() << std::hexfloat << x;
    }
  }
  EXPECT_EQ(misses, 0);
  // Half a unit ± 2^60 units of 2^64: one in eight refused.
  EXPECT_GT(refused, decided / 10);
}

// Values closest to a halfway point, found by hand: for an odd q,
// cos(q × 2^-32) = 1 − q²/2 units + q⁴ 2^-128/24, a halfway point and a
// little; sin(3 × 2^-31) = x − 4.5 units + x⁵/120, and so for 9 × 2^-30. The
// fast road cannot decide them: only the precise one does.
TEST(SineRoads, TheHardestValuesToRoundTakeThePreciseRoad) {
  std::vector<long double> cosines;
  for (int q = 1; q <= 35; q += 2) cosines.push_back(std::ldexp(static_cast<long double>(q), -32));
  const long double sines[] = {3 * 0x1p-31L, 9 * 0x1p-30L};
  Reference reference;
  const auto check = [&](long double x, bool cosine) {
    const Split split = SplitOf(x);
    const auto fast = sine_approximation::Fast(split.significand, split.exponent);
    EXPECT_FALSE(sine_rounding::Rounded(cosine ? fast.cosine : fast.sine, kErrorUlps))
        << std::hexfloat << x;
    for (const long double signed_x : {x, -x}) {
      const SineAndCosine y = CorrectlyRoundedSineAndCosine(signed_x);
      EXPECT_TRUE(cosine ? SameBits(y.cosine, reference.Cosine(signed_x))
                         : SameBits(y.sine, reference.Sine(signed_x)))
          << std::hexfloat << signed_x;
    }
  };
  for (const long double x : cosines) check(x, true);
  for (const long double x : sines) check(x, false);
}

// Every argument sent down the precise road, none trusted to the fast one.
TEST(SineRoads, ThePreciseRoadRoundsAsMpfr) {
  Reference reference;
  std::int64_t misses = 0;
  const std::vector<long double> arguments = Arguments(PerMillion(30000), 5);
  for (const long double x : arguments) {
    const SineAndCosine y =
        sine_rounding::SineAndCosineWithFastBound(x, std::numeric_limits<std::uint64_t>::max());
    if (!SameBits(y.sine, reference.Sine(x)) || !SameBits(y.cosine, reference.Cosine(x))) {
      if (++misses <= 5) ADD_FAILURE() << std::hexfloat << x;
    }
  }
  EXPECT_EQ(misses, 0) << "of " << arguments.size();
}

// The arguments hardest to reduce and their neighbours, each road on its own:
// within its bound, and the precise and last roads rounding as MPFR.
TEST(SineRoads, EveryRoadRoundsTheHardestArgumentsToReduceAsMpfr) {
  Reference reference;
  std::vector<long double> arguments;
  for (const auto& row : testing_support::kHardSineArguments) {
    EXPECT_TRUE(SameBits(row.sine, reference.Sine(row.x))) << row.name;
    EXPECT_TRUE(SameBits(row.cosine, reference.Cosine(row.x))) << row.name;
    long double x = row.x;
    for (int step = 0; step < 3; ++step) x = std::nextafter(x, 0.0L);
    for (int step = 0; step < 7 && x < 0x1p63L; ++step, x = std::nextafter(x, 0x1p63L)) {
      arguments.push_back(x);
    }
  }
  const double bound = static_cast<double>(kErrorUlps) / 16;
  EXPECT_LE(LargestError<2>(arguments, sine_approximation::Fast), bound);
  EXPECT_LE(LargestError<4>(arguments, sine_approximation::Precise<4>), bound);
  EXPECT_LE(LargestError<16>(arguments, sine_approximation::Precise<16>), bound);
  for (const long double x : arguments) {
    const SineAndCosine precise =
        sine_rounding::SineAndCosineWithFastBound(x, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(SameBits(precise.sine, reference.Sine(x))) << std::hexfloat << x;
    EXPECT_TRUE(SameBits(precise.cosine, reference.Cosine(x))) << std::hexfloat << x;
    const Split split = SplitOf(x);
    const auto last = sine_approximation::Precise<16>(split.significand, split.exponent);
    const auto sine = sine_rounding::Rounded(last.sine, kErrorUlps);
    const auto cosine = sine_rounding::Rounded(last.cosine, kErrorUlps);
    ASSERT_TRUE(sine && cosine) << std::hexfloat << x;
    EXPECT_TRUE(SameBits(*sine, reference.Sine(x))) << std::hexfloat << x;
    EXPECT_TRUE(SameBits(*cosine, reference.Cosine(x))) << std::hexfloat << x;
  }
}

TEST(SineRoads, TheLastRoadRoundsAsMpfr) {
  Reference reference;
  std::int64_t misses = 0;
  for (const long double x : Arguments(PerMillion(1000), 6)) {
    const Split split = SplitOf(x);
    const auto y = sine_approximation::Precise<16>(split.significand, split.exponent);
    const auto sine = sine_rounding::Rounded(y.sine, kErrorUlps);
    const auto cosine = sine_rounding::Rounded(y.cosine, kErrorUlps);
    ASSERT_TRUE(sine && cosine);
    if (!SameBits(*sine, reference.Sine(x)) || !SameBits(*cosine, reference.Cosine(x))) {
      if (++misses <= 5) ADD_FAILURE() << std::hexfloat << x;
    }
  }
  EXPECT_EQ(misses, 0);
}

}  // namespace
}  // namespace cintrelle
