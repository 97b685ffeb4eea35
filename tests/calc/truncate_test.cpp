// Truncate is the C library's trunc, bit for bit, whatever the rounding mode
// and precision the unit is set to: it works them out itself.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/real.h"
#include "calc/x87_state.h"
#include "tests/support/extended_bits.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

std::string Bits(long double value) { return testing_support::ExtendedBits(value); }

// The values where a truncation goes wrong if it does: zeros, below one,
// halves, around 2^63 where every extended becomes an integer, subnormals,
// the largest, infinities; then any bit pattern.
std::vector<long double> Values() {
  using Limits = std::numeric_limits<long double>;
  std::vector<long double> values = {0.0L,
                                     0.4L,
                                     0.5L,
                                     0.9999999999999999999L,
                                     1.0L,
                                     1.5L,
                                     2.5L,
                                     9.79L,
                                     123456.5L,
                                     0x1p62L - 0.5L,
                                     0x1p63L - 0.5L,
                                     0x1p63L - 1.0L,
                                     0x1p63L,
                                     0x1p63L + 2.0L,
                                     0x1p64L - 1.0L,
                                     0x1p64L,
                                     Limits::denorm_min(),
                                     Limits::min(),
                                     Limits::max(),
                                     Limits::infinity()};
  std::mt19937_64 random(1403);
  for (int k = 0; k < 20000; ++k) {
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const auto exponent = static_cast<std::uint16_t>(16383 - 8 + random() % 80);
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &exponent, sizeof exponent);
    values.push_back(value);
  }
  const std::size_t count = values.size();
  for (std::size_t k = 0; k < count; ++k) values.push_back(-values[k]);
  return values;
}

struct Setting {
  const char* name;
  int rounding;
  std::uint16_t precision;
};
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

class TruncateUnder : public ::testing::TestWithParam<Setting> {
 protected:
  void SetUp() override { saved_ = x87::ControlWord(); }
  void TearDown() override {
    x87::SetControlWord(saved_);
    std::fesetround(FE_TONEAREST);
  }

 private:
  std::uint16_t saved_ = 0;
};

TEST_P(TruncateUnder, IsTheLibrarysTrunc) {
  x87::SetControlWord(static_cast<std::uint16_t>((x87::ControlWord() & ~x87::kPrecisionField) |
                                                 GetParam().precision));
  ASSERT_EQ(std::fesetround(GetParam().rounding), 0);
  int failures = 0;
  for (const long double value : Values()) {
    const long double expected = std::trunc(value);
    const long double got = Truncate(value).value();
    EXPECT_EQ(Bits(got), Bits(expected)) << Bits(value);
    if (Bits(got) != Bits(expected) && ++failures == 10) FAIL() << "stopping after 10 failures";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TruncateUnder,
    ::testing::Values(Setting{"Nearest", FE_TONEAREST, x87::kPrecisionExtended},
                      Setting{"Upward", FE_UPWARD, x87::kPrecisionExtended},
                      Setting{"Downward", FE_DOWNWARD, x87::kPrecisionExtended},
                      Setting{"TowardZero", FE_TOWARDZERO, x87::kPrecisionExtended},
                      Setting{"DoublePrecision", FE_TONEAREST, x87::kPrecisionDouble}),
    testing_support::RowName());

TEST(Truncate, KeepsNotANumber) { EXPECT_TRUE(std::isnan(Truncate(std::nanl("")).value())); }

}  // namespace
}  // namespace cintrelle
