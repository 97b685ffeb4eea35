#include "calc/angles.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace cintrelle {
namespace {

// Keeps the compiler from folding the arithmetic at compile time.
long double Opaque(long double x) {
  volatile long double v = x;
  return v;
}

TEST(Angles, ConstantsAreTheNearestExtendedValues) {
  EXPECT_EQ(kPi, 3.14159265358979323851L);
  EXPECT_EQ(kGuardHalfPi, 1.57079632679489661926L);
  EXPECT_EQ(kGuardThreeHalfPi, 4.71238898038468985788L);
  EXPECT_EQ(kGuardThreeHalfPi, Opaque(3) * Opaque(kPi) / 2);
  EXPECT_TRUE(std::isfinite(kGuardTangent));
}

TEST(Angles, DegreesLandBitForBitOnTheGuards) {
  EXPECT_EQ(DegreesToRadians(90).value(), kGuardHalfPi);
  EXPECT_EQ(DegreesToRadians(270).value(), kGuardThreeHalfPi);
  EXPECT_EQ(DegreesToRadians(45).value(), kPi / 4);
  EXPECT_EQ(DegreesToRadians(180).value(), kPi);
}

TEST(Angles, TangentIsGuardedOnlyAtTheTwoGuards) {
  EXPECT_EQ(TangentOfDegrees(90).value(), 1E1000L);
  EXPECT_EQ(TangentOfDegrees(270).value(), 1E1000L);
  // −90° and the neighbours of a guard go through sin / cos: huge but finite.
  const long double minus90 = TangentOfDegrees(-90).value();
  EXPECT_GT(minus90, 1E18L);
  EXPECT_LT(minus90, 1E1000L);
  const long double next = TangentOfRadians(std::nextafter(kGuardHalfPi, 2.0L)).value();
  EXPECT_LT(std::fabs(next), 1E21L);
  EXPECT_GT(std::fabs(next), 1E18L);
  EXPECT_EQ(TangentOfDegrees(0).value(), 0.0L);
}

TEST(Angles, SineOfTheRightAnglesIsExact) {
  EXPECT_EQ(SineOfDegrees(90).value(), 1.0L);
  EXPECT_EQ(SineOfDegrees(270).value(), -1.0L);
  EXPECT_EQ(SineOfDegrees(0).value(), 0.0L);
}

TEST(Angles, UnreducibleArgumentsGiveZeroAndTheTangentFaults) {
  EXPECT_EQ(Sine(0x1p63L), 0.0L);
  EXPECT_EQ(Cosine(-0x1p63L), 0.0L);
  EXPECT_NE(Sine(std::nextafter(0x1p63L, 0.0L)), 0.0L);
  EXPECT_THROW(TangentOfRadians(0x1p63L), InvalidOperation);
  EXPECT_THROW(TangentOfDegrees(1.0569E21L), InvalidOperation);
}

TEST(Angles, AnAngleWhosePiMultipleOverflowsFaultsWithOverflow) {
  // π × x goes beyond the extended range from about 3.786E4931.
  EXPECT_THROW(DegreesToRadians(3.79E4931L), Overflow);
  EXPECT_THROW(DegreesToRadians(-3.79E4931L), Overflow);
  EXPECT_NO_THROW(DegreesToRadians(3.78E4931L));
}

// The sines and cosines kept for angles asked for again answer only for the
// very same angle: what Sine and Cosine give, whatever the rounding; the
// tangent divides them under the rounding in force.
TEST(Angles, AnAngleAskedAgainGetsWhatSineAndCosineGive) {
  const auto expected = [](long double x) { return Real(Sine(x)) / Real(Cosine(x)); };
  EXPECT_FALSE(std::signbit(TangentOfRadians(0.0L).value()));
  EXPECT_TRUE(std::signbit(TangentOfRadians(-0.0L).value()));
  const long double angles[] = {0.25L, 0.79L, std::nextafter(0.79L, 1.0L), 2.5L, 0.25L, 7.0L};
  for (const int rounding : {FE_TONEAREST, FE_UPWARD, FE_TOWARDZERO, FE_TONEAREST}) {
    ASSERT_EQ(std::fesetround(rounding), 0);
    for (const long double x : angles) {
      EXPECT_EQ(TangentOfRadians(x).value(), expected(x).value()) << static_cast<double>(x);
      const SineAndTangent both = SineAndTangentOfDegrees(x * 100);
      EXPECT_EQ(both.sine.value(), Sine(DegreesToRadians(x * 100).value()));
      EXPECT_EQ(both.tangent.value(), TangentOfDegrees(x * 100).value());
    }
  }
  std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace cintrelle
