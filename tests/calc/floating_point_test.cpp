// The settings the calculator runs under, set from whatever the system left:
// Windows starts a thread at 53 bits, a library may leave another rounding.
#include "calc/floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <ostream>
#include <string>

#include "calc/x87_state.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

struct Start {
  const char* name;
  std::uint16_t control_word;
  int rounding;
};
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class InitialiseFrom : public ::testing::TestWithParam<Start> {
 protected:
  void TearDown() override { InitialiseFloatingPoint(); }
};

TEST_P(InitialiseFrom, GivesExtendedPrecisionRoundingToNearest) {
  ASSERT_EQ(std::fesetround(GetParam().rounding), 0);  // the SSE unit's, and the x87's
  x87::SetControlWord(GetParam().control_word);
  ASSERT_EQ(x87::ControlWord(), GetParam().control_word);
  InitialiseFloatingPoint();
  EXPECT_EQ(x87::ControlWord(), x87::kCalculatorControlWord);
  EXPECT_TRUE(x87::RoundsToNearestExtended());
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  // 1/3 to 64 bits rounded to nearest (53 bits give ...A800, toward zero ...AAAA).
  volatile long double third = 1.0L;
  third = third / 3.0L;
  EXPECT_EQ(x87::BitsOf(third).significand, 0xAAAA'AAAA'AAAA'AAABULL);
}

INSTANTIATE_TEST_SUITE_P(Starts, InitialiseFrom,
                         ::testing::Values(Start{"WindowsThread", 0x027f, FE_TONEAREST},
                                           Start{"DoubleUpward", 0x027f, FE_UPWARD},
                                           Start{"ExtendedTowardZero", 0x0f7f, FE_TOWARDZERO},
                                           Start{"AlreadySet", 0x037f, FE_TONEAREST}),
                         testing_support::RowName());

}  // namespace
}  // namespace cintrelle
