// Every road of the sine on the arguments hardest to reduce: the one every
// call takes, the precise ones taken for every argument, and the last one
// alone, each gives the correctly rounded values and stays within its
// reduction bound there. Random arguments rarely leave the fast road and
// never come within 2^-64 of a multiple of π/2: these do.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "calc/correctly_rounded_sine.h"
#include "calc/sine_approximation.h"
#include "tests/support/extended_bits.h"
#include "tests/support/hard_sine_arguments.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using sine_approximation::kErrorUlps;
using testing_support::ExtendedBits;
using testing_support::HardSineArgument;
using testing_support::Split;
using testing_support::SplitOf;

class HardSineArguments : public testing::TestWithParam<HardSineArgument> {};

TEST_P(HardSineArguments, GiveTheCorrectlyRoundedValuesOnEveryRoad) {
  const HardSineArgument& row = GetParam();
  for (const long double x : {row.x, -row.x}) {
    const std::string sine = ExtendedBits(x < 0 ? -row.sine : row.sine);
    const std::string cosine = ExtendedBits(row.cosine);
    const SineAndCosine usual = CorrectlyRoundedSineAndCosine(x);
    EXPECT_EQ(ExtendedBits(usual.sine), sine);
    EXPECT_EQ(ExtendedBits(usual.cosine), cosine);
    const SineAndCosine precise =
        sine_rounding::SineAndCosineWithFastBound(x, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ExtendedBits(precise.sine), sine) << "precise road";
    EXPECT_EQ(ExtendedBits(precise.cosine), cosine) << "precise road";
  }
  const Split split = SplitOf(row.x);
  const auto last = sine_approximation::Precise<16>(split.significand, split.exponent);
  const auto sine = sine_rounding::Rounded(last.sine, kErrorUlps);
  const auto cosine = sine_rounding::Rounded(last.cosine, kErrorUlps);
  ASSERT_TRUE(sine && cosine) << "last road undecided";
  EXPECT_EQ(ExtendedBits(*sine), ExtendedBits(row.sine)) << "last road";
  EXPECT_EQ(ExtendedBits(*cosine), ExtendedBits(row.cosine)) << "last road";
}

// Every extended argument lies farther than 2^-69 from a multiple of π/2:
// no road may give up on one.
TEST_P(HardSineArguments, LieWithinEveryRoadsReductionBound) {
  const Split split = SplitOf(GetParam().x);
  EXPECT_TRUE(sine_approximation::Fast(split.significand, split.exponent).bounded);
  EXPECT_TRUE(sine_approximation::Precise<4>(split.significand, split.exponent).bounded);
  EXPECT_TRUE(sine_approximation::Precise<16>(split.significand, split.exponent).bounded);
}

INSTANTIATE_TEST_SUITE_P(Rows, HardSineArguments,
                         testing::ValuesIn(testing_support::kHardSineArguments),
                         testing_support::RowName());

}  // namespace
}  // namespace cintrelle
