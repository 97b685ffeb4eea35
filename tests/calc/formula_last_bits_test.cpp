// The formulas to the last bit, on inputs where another order of the same
// operations, or another branch at 90°, changes the last bits: a truncation
// shows a different figure when they differ. Expected values are today's,
// written in hexadecimal so that every bit is visible.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <ostream>
#include <string>

#include "calc/bend_formulas.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

// The force for a bent length other than 1 m: L multiplies before the
// division by V.
struct ForceRow {
  std::string name;
  long double Re, e;
  long double L;  // m, as the window reads it from millimetres
  std::int32_t V;
  long double F;
  long double tonnes;  // the truncated figure shown
};
void PrintTo(const ForceRow& row, std::ostream* out) { *out << row.name; }

class ForceBits : public testing::TestWithParam<ForceRow> {};

TEST_P(ForceBits, AreTodaysToTheLastBit) {
  const ForceRow& row = GetParam();
  const Real F = BendingForce(row.Re, row.e, row.L, row.V);
  EXPECT_EQ(F.value(), row.F) << std::hexfloat << F.value();
  EXPECT_EQ(Truncate(F).value(), row.tonnes);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ForceBits,
    testing::Values(
        // 3600 mm at Re 460 on die 6: exactly 69 t; dividing before the length gives 68.
        ForceRow{"SixtyNineTonnesStayWhole", 460, 1, 3.6L, 6, 0x8.ap+3L, 69},
        // Just below 329 t: shows 328.
        ForceRow{"JustBelowAWholeTonne", 235, 4, 2.1L, 6, 0xa.47fffffffffffffp+5L, 328},
        ForceRow{"LengthAfterTheThickness", 235, 6, 4.2L, 63, 0x8.dp+4L, 141},
        ForceRow{"ThicknessSquaredInTurn", 355, 0.8L, 1.5L, 6, 0xe.333333333333333p+0L, 14}),
    testing_support::RowName());

// The bend deduction (a double) and the punch depth (an extended) at several
// angles, thicknesses and radii, each with its die from the table.
struct BendRow {
  std::string name;
  std::int32_t V;
  long double e, Ri, alpha;
  double D;
  long double P;
};
void PrintTo(const BendRow& row, std::ostream* out) { *out << row.name; }

class DeductionAndDepthBits : public testing::TestWithParam<BendRow> {};

TEST_P(DeductionAndDepthBits, AreTodaysToTheLastBit) {
  const BendRow& row = GetParam();
  const double D = BendDeduction(row.V, row.e, row.Ri, row.alpha);
  EXPECT_EQ(D, row.D) << std::hexfloat << D;
  const long double P = PunchDepth(row.V, row.e, row.Ri, row.alpha).value();
  EXPECT_EQ(P, row.P) << std::hexfloat << P;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, DeductionAndDepthBits,
    testing::Values(
        BendRow{"Sharp20", 40, 5, 6.5L, 20, -0x1.55787ec8698b7p-7, 0xe.acc92096c14df0cp+2L},
        BendRow{"Sharp30", 320, 28.8L, 53, 30, -0x1.494e74012811p+2, 0xb.570480d48c806ddp+5L},
        // Exactly 90° takes the tangent branch: tan 45° is not exactly 1.
        BendRow{"RightAngle", 400, 38.8L, 65, 90, 0x1.4825b567ed0e4p+6, 0x9.d012f93d9c5a748p+4L},
        BendRow{"NegativeRightAngle", 50, 8.3L, 8, -90, 0x1.fd143841af2f3p+3,
                0xe.5a07c53804eb998p+0L},
        BendRow{"Open135", 25, 3, 4, 135, 0x1.d32b04d71be9ep+0, 0x9.33ac53c6fbed7ap-1L},
        BendRow{"NearlyFlat170", 320, 28.4L, 53, 170, 0x1.8120fbe98ada1p+1,
                0xd.afefb4fc1a6fcccp+0L}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle
