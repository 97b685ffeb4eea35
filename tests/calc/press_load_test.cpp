#include "calc/press_load.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calc/cut_text.h"

namespace cintrelle {
namespace {

// The header's worked examples: the force to the digits a chart gives, and
// as the check shows it, cut to tenths.
struct ForceRow {
  std::string name;
  long double Rm, e, millimetres;
  std::int32_t V;
  long double force;  // to 7 significant digits
  std::string shown;
  std::string load_shown;  // t/m
};
void PrintTo(const ForceRow& row, std::ostream* out) { *out << row.name; }

class TensileForceRows : public testing::TestWithParam<ForceRow> {};

TEST_P(TensileForceRows, GiveTheChartsForceCutToTenths) {
  const ForceRow& r = GetParam();
  const Real F = TensileForce(r.Rm, r.e, r.millimetres, r.V);
  EXPECT_LE(std::fabs(F.value() - r.force), r.force * 5E-7L) << static_cast<double>(F.value());
  EXPECT_EQ(CutText(F, 10, NumberFormat{}), r.shown);
  EXPECT_EQ(CutText(LoadPerMetre(F, r.millimetres), 10, NumberFormat{}), r.load_shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TensileForceRows,
    testing::Values(ForceRow{"MildSteelOneMetre", 450, 2, 1000, 16, 16.28997L, "16.2", "16.2"},
                    ForceRow{"StainlessThreeMetres", 750, 2, 3000, 16, 81.44983L, "81.4", "27.1"},
                    ForceRow{"HalfMetreDoublesTheLoad", 450, 2, 500, 16, 8.144983L, "8.1", "16.2"}),
    testing_support::RowName());

// Pinned to every bit (16.2899665023224036742 and 81.4498325116120183709):
// the order of the operations is the rule's.
TEST(TensileForceBits, WorkedExamples) {
  EXPECT_EQ(TensileForce(450, 2, 1000, 16).value(), 0x8.251d9f5234827ap+1L);
  EXPECT_EQ(TensileForce(750, 2, 3000, 16).value(), 0xa.2e650726c1a3188p+3L);
}

TEST(TensileForceFaults, OverflowIsAFault) {
  EXPECT_THROW(TensileForce(1E4000L, 1E1000L, 1000, 16), Overflow);
  EXPECT_THROW(LoadPerMetre(1E4930L, 1E-10L), Overflow);
}

}  // namespace
}  // namespace cintrelle
