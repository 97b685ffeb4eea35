/*
 * Checks the bending formulas in two ways. A table of rows feeds the same die, thickness, radius
 * and angle to seven formulas and compares each outcome with a value or a fault, through one
 * helper that also knows how to skip a formula. Separate tests then pin chosen results to their
 * last bit, tie the setback to the deduction, and probe where a result leaves the range of a
 * double.
 */
#include "calc/bend_formulas.h"
#include "calc/angles.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace cintrelle {
namespace {

// What one formula is expected to give: a value known to 14 significant
// digits, an exact value, or a fault.
struct Expect {
  // A default Expect is kAny, which makes no claim. The value is read only for kNear and kExact.
  enum Kind { kAny, kNear, kExact, kZeroDivide, kInvalidOp, kOverflow } kind = kAny;
  long double value = 0;
};
Expect Near(long double v) { return {Expect::kNear, v}; }
Expect Exactly(long double v) { return {Expect::kExact, v}; }
const Expect kZeroDivide{Expect::kZeroDivide, 0};
const Expect kInvalidOp{Expect::kInvalidOp, 0};
const Expect kAny{};

// Takes the formula as a callable so that a fault is raised inside EXPECT_THROW and not while the
// arguments are evaluated. For kAny it is not called at all, so a fault there goes unnoticed.
template <class Formula>
void Check(const char* what, const Expect& expect, Formula&& formula) {
  SCOPED_TRACE(what);
  switch (expect.kind) {
    case Expect::kAny:
      return;
    case Expect::kZeroDivide:
      EXPECT_THROW(formula(), DivisionByZero);
      return;
    case Expect::kInvalidOp:
      EXPECT_THROW(formula(), InvalidOperation);
      return;
    case Expect::kOverflow:
      EXPECT_THROW(formula(), Overflow);
      return;
    case Expect::kExact: {
      const long double got = formula();
      EXPECT_EQ(got, expect.value);
      // -0 equals 0 under EXPECT_EQ, so the sign is compared separately.
      EXPECT_EQ(std::signbit(got), std::signbit(expect.value));
      return;
    }
    // The tolerance is relative: 9.79 may be off by about 5.9E-13, and 3E-1000 by only 1.8E-1013.
    // An expected 0 would leave no tolerance.
    case Expect::kNear: {
      const long double got = formula();
      // Known to 14 significant digits.
      EXPECT_LE(std::fabs(got - expect.value), std::fabs(expect.value) * 6E-14L)
          << "got " << static_cast<double>(got);
      return;
    }
  }
}

struct Row {
  std::string name;
  std::int32_t V;
  long double e, Ri, alpha;
  // In the order the test checks them: force, flange, deduction, depth, correction, rate,
  // reduction.
  Expect F, b, D, P, Ca, N, R;
};
// GoogleTest finds this by argument-dependent lookup and uses it to show the failing row.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name << ": V " << row.V << ", e " << row.e << ", Ri " << row.Ri << ", alpha "
       << row.alpha;
}

class BendFormulas : public testing::TestWithParam<Row> {};

TEST_P(BendFormulas, GiveTheirValueOrFault) {
  const Row& r = GetParam();
  const Real Re = 235, L = 1;
  Check("force", r.F, [&] { return BendingForce(Re, r.e, L, r.V).value(); });
  Check("flange", r.b, [&] { return MinimumFlange(r.V).value(); });
  Check("deltaL", r.D,
        [&] { return static_cast<long double>(BendDeduction(r.V, r.e, r.Ri, r.alpha)); });
  Check("depth", r.P, [&] { return PunchDepth(r.V, r.e, r.Ri, r.alpha).value(); });
  Check("correction", r.Ca, [&] { return AngularCorrection(r.V, r.e, r.Ri, r.alpha).value(); });
  Check("rate", r.N, [&] { return DeformationRate(r.e, r.Ri).value(); });
  Check("reduction", r.R, [&] { return ThicknessReduction(r.e, r.Ri).value(); });
}

// Rate and reduction take only e and Ri, so rows with e = Ri = 1 share these. The rate fits 100 *
// e / (2 * Ri + e): 100 / 3 here, 100 at Ri = 0, and a zero divisor at Ri = -0.5.
const Expect kStartN = Near(33.333333333333333333L), kStartR = Exactly(2.9425L);

// Depth and deduction work on half the angle, so 180° and 540° reach the tangent guards at 90° and
// 270°. At 0° the depth divides V / 2 = 3 by a zero tangent; with V = 0 that becomes 0 / 0, a
// different fault. The correction at ±1° faults because one of its neighbouring depths is at 0°. A
// zero die gives a force and flange of 0, not a fault. Half of 7.6E4931 overflows when multiplied
// by π; half of 7.5E4931 does not, but is then too large to reduce.
INSTANTIATE_TEST_SUITE_P(
    Rows, BendFormulas,
    testing::Values(
        Row{"StartUp", 6, 1, 1, 90, Near(9.7916666666667L), Near(4.2432814710042L),
            Near(1.9328320339379L), Near(2.1715728752538L), Near(-0.027679065258895L), kStartN,
            Near(2.9425L)},
        Row{"FlatSheet", 6, 1, 1, 180, kAny, kAny, Exactly(0), Near(3E-1000L),
            Near(-0.026180603372276L), kStartN, kStartR},
        Row{"ThreeHalfTurnsHitTheSecondGuard", 6, 1, 1, 540, kAny, kAny, Near(8.2686718642483L),
            Exactly(4), kAny, kAny, kAny},
        Row{"NegativeRightAngle", 6, 1, 1, -90, kAny, kAny, Near(1.9328320339379L),
            Near(1.8284271247462L), kAny, kAny, kAny},
        Row{"NegativeFlat", 6, 1, 1, -180, kAny, kAny, Exactly(0), Exactly(4), kAny, kAny, kAny},
        // The correction at 0° takes the depths at ±1° and does not fault.
        Row{"ZeroAngle", 6, 1, 1, 0, kAny, kAny, Near(-0.13433593212417L), kZeroDivide, kAny, kAny,
            kAny},
        Row{"OneDegree", 6, 1, 1, 1, kAny, kAny, Near(-0.11136739916792L), Near(116.57992342767L),
            kZeroDivide, kAny, kAny},
        Row{"MinusOneDegree", 6, 1, 1, -1, kAny, kAny, kAny, kAny, kZeroDivide, kAny, kAny},
        Row{"ZeroAngleZeroDie", 0, 1, 1, 0, Exactly(0), Exactly(0), kAny, kInvalidOp, kAny, kAny,
            kAny},
        Row{"ZeroThickness", 6, 0, 1, 90, Exactly(0), Near(4.2432814710042L), kZeroDivide, kAny,
            kAny, Exactly(0), kZeroDivide},
        Row{"ZeroThicknessZeroDie", 0, 0, 1, 90, Exactly(0), Exactly(0), kInvalidOp, kAny, kAny,
            kAny, kAny},
        Row{"ZeroThicknessZeroRadius", 6, 0, 0, 90, kAny, kAny, kAny, kAny, kAny, kInvalidOp,
            kInvalidOp},
        Row{"ZeroDie", 0, 1, 1, 90, Exactly(0), Exactly(0), Near(2.0836284813102L),
            Near(-0.82842712474619L), Near(0.024686129525758L), kStartN, kStartR},
        Row{"ZeroRadius", 7, 1, 0, 90, Near(8.3928571428571L), Near(4.9504950495050L),
            Near(1.4784956195041L), Near(3.0857864376269L), Near(-0.048749662485883L), Exactly(100),
            Exactly(0.0371L)},
        Row{"RadiusCancelsTheThickness", 6, 1, -0.5L, 90, kAny, kAny, kAny, kAny, kAny, kZeroDivide,
            kAny},
        Row{"AngleTooLargeToReduce", 6, 1, 1, 2.2E21L, kAny, kAny, kInvalidOp, kInvalidOp,
            kInvalidOp, kAny, kAny},
        Row{"AngleWhosePiMultipleOverflows", 6, 1, 1, 7.6E4931L, kAny, kAny,
            Expect{Expect::kOverflow, 0}, kAny, kAny, kAny, kAny},
        Row{"AngleJustBelowThatOverflow", 6, 1, 1, 7.5E4931L, kAny, kAny, kInvalidOp, kAny, kAny,
            kAny, kAny},
        Row{"HugeThicknessOverflowsTheNeutralFibre", 6, 1E4000L, 1, 90, kAny, kAny,
            Expect{Expect::kOverflow, 0}, kAny, kAny, kAny, kAny}),
    testing_support::RowName());

// The start-up values and the 8 mm step pinned to all their bits.
TEST(BendFormulasBits, StartUpInputs) {
  EXPECT_EQ(BendingForce(235, 1, 1, 6).value(), 9.79166666666666666696L);
  EXPECT_EQ(MinimumFlange(6).value(), 4.24328147100424328151L);
  EXPECT_EQ(NeutralFibre(6, 1), 0.316000000000000003109);
  // Widened, the result is still the double nearest 0.316, not the closer extended value: the
  // neutral fibre is rounded to double.
  EXPECT_EQ(static_cast<long double>(NeutralFibre(6, 1)), 0.316000000000000003109L);
  EXPECT_EQ(DeformationRate(1, 1).value(), 33.3333333333333333356L);
  EXPECT_EQ(ThicknessReduction(1, 1).value(), 2.94250000000000000010L);
}

TEST(BendFormulasBits, EightMillimetreStep) {
  EXPECT_EQ(BendingForce(235, 8, 1, 80).value(), 47.0L);
  // This is 80 / 1.414; dividing by the true square root of 2 would give 56.569.
  EXPECT_EQ(MinimumFlange(80).value(), 56.5770862800565770834L);
  EXPECT_EQ(ThicknessReduction(8, 13).value(), 7.16144531250000000028L);
}

// The bent length enters as millimetres / 1000: 1000 mm is exactly 1 m, and
// the forces at 8, 20 and 40 mm are whole tonnes, not one less.
TEST(BendFormulasBits, WholeTonneForcesStayWhole) {
  const Real L = Real(1000) / 1000;
  EXPECT_EQ(L.value(), 1.0L);
  // The forces fit 235 * e * e * L / (4 * V): here 235 * 64 / 320 = 47.
  EXPECT_EQ(BendingForce(235, 8.0, L, 80).value(), 47.0L);
  EXPECT_EQ(BendingForce(235, 20.0, L, 250).value(), 94.0L);
  EXPECT_EQ(BendingForce(235, 40.0, L, 500).value(), 188.0L);
}

// A bend's setback is (Ri + e) / tan(a/2) from 90° up, Ri + e below, worked
// in extended with the window's tangent: half D's first term, to the bit,
// beside the very D the window shows.
TEST(BendFormulasBits, TheSetbackIsHalfTheDeductionsFirstTerm) {
  const auto setback = [](long double e, long double Ri, long double a) {
    return BendDeductionAndSetback(16, e, Ri, a).setback.value();
  };
  for (const long double e : {1.0L, 2.0L, 0.8L, 28.8L}) {
    for (const long double Ri : {0.0L, 1.0L, 2.6L, 53.0L}) {
      const Real outer = Real(Ri) + e;
      // Quarter steps are exact in binary, so the loop lands on 180 itself. There the tangent is
      // the guard's 1E1000, and the setback is tiny but not 0.
      for (long double a = 90; a <= 180; a += 0.25L) {
        EXPECT_EQ(setback(e, Ri, a), (outer / TangentOfDegrees(Real(a) / 2)).value())
            << e << " " << Ri << " " << static_cast<double>(a);
        EXPECT_EQ(BendDeductionAndSetback(16, e, Ri, a).deduction, BendDeduction(16, e, Ri, a));
      }
      // Below 90° the tangent no longer enters. Dividing by it at 1° would give about 115 times
      // the outer radius.
      for (const long double a : {0.5L, 1.0L, 45.0L, 89.999L}) {
        EXPECT_EQ(setback(e, Ri, a), outer.value());
        EXPECT_EQ(BendDeductionAndSetback(16, e, Ri, a).deduction, BendDeduction(16, e, Ri, a));
      }
      EXPECT_EQ(setback(e, Ri, -135), setback(e, Ri, 135));
    }
  }
  // At 180° the arc is 0, so D is the first term alone, twice the setback:
  // on a radius large enough for 1 / 1E1000 to leave a double.
  const DeductionAndSetback flat = BendDeductionAndSetback(6, 1, 1E1300L, 180);
  EXPECT_EQ(flat.deduction, ToDouble(flat.setback * 2));
  // Adding e = 1 to 1E1300 is lost in rounding, leaving 1E1300 / 1E1000.
  EXPECT_EQ(ToDouble(flat.setback), 1E300);
  // A fault of D comes alone.
  EXPECT_THROW(BendDeductionAndSetback(6, 1E4000L, 1, 90), Overflow);
}

TEST(BendFormulasBits, NeutralFibreBeyondTheDoubleRangeOverflows) {
  // 1E309 fits an extended value but exceeds the largest double, about 1.8E308.
  EXPECT_THROW(NeutralFibre(6, 1E309L), Overflow);
  EXPECT_EQ(NeutralFibre(0, 1E-4000L), 0.0);  // underflow is no fault
}

}  // namespace
}  // namespace cintrelle
