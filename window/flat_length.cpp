#include "window/flat_length.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "calc/bend_formulas.h"
#include "calc/cut_text.h"
#include "calc/decimal_sum.h"
#include "calc/errors.h"
#include "calc/input_checks.h"
#include "window/recalculation.h"

namespace cintrelle {

namespace {

std::string Numbered(std::size_t index) { return std::to_string(index + 1); }

// What stands straight of each flange between its bends. Unchecked: setbacks
// whose sum leaves the range make a flange far too short, not a fault.
void WorkOutStraights(FlatLength& part) {
  const std::size_t n = part.dimensions.size();
  part.straights.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const long double c = part.dimensions[i];
    long double straight = c;
    if (i > 0) straight -= part.setbacks[i - 1];
    if (i + 1 < n) straight -= part.setbacks[i];
    if (straight < -(c * 1E-9L)) throw FlangeTooShort(i);
    part.straights[i] = straight < 0 ? 0.0L : straight;
  }
}

// The dimensions and the measured ΔL added exactly as the decimals they
// stand for, rounded once; none when they do not fit (calc/decimal_sum.h) or
// leave the range, and the sum is then made in extended.
std::optional<Real> ExactSum(const FlatLength& part) {
  DecimalSum sum;
  for (const long double c : part.dimensions) {
    if (!sum.Add(c)) return std::nullopt;
  }
  for (std::size_t i = 0; i < part.deductions.size(); ++i) {
    if (part.Measured(i) && !sum.Add(part.deductions[i])) return std::nullopt;
  }
  const std::optional<long double> value = sum.Value();
  if (!value) return std::nullopt;
  return Real(*value);
}

}  // namespace

FlangeTooShort::FlangeTooShort(std::size_t flange)
    : ImpossibleInput(texts::Key::kDimensionShorterThanBends, {Numbered(flange)}) {}

std::string RadiusTextRead(const WindowFields& window, const NumberFormat& format) {
  std::int32_t V = 0;
  try {
    V = ReadInteger(window.chosen_die.Text());
  } catch (const Exception&) {
    return window.inner_radius.Text();
  }
  return TableRadiusText(V, format).value_or(window.inner_radius.Text());
}

FlatLength WorkOutFlatLength(const WindowFields& window, const std::vector<std::string>& dimensions,
                             const std::vector<std::string>& angles, const NumberFormat& format,
                             const MeasuredDeductions& measured) {
  if (angles.size() + 1 != dimensions.size()) {
    throw std::invalid_argument("a part has one bend fewer than flanges");
  }
  if (dimensions.size() < 2) throw ImpossibleInput(texts::Key::kFlatLengthTooFewDimensions);

  FlatLength part;
  const std::int32_t V = ReadInteger(window.chosen_die.Text());
  CheckDie(V);
  const Real e = ReadReal(window.thickness.Text(), format);
  CheckThickness(e);
  // The radius the window would write for a die of the table, as it reads back.
  const Real Ri = ReadReal(TableRadiusText(V, format).value_or(window.inner_radius.Text()), format);
  CheckInnerRadius(Ri);
  part.thickness = e.value();
  part.radius = Ri.value();

  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    const Real c = ReadReal(dimensions[i], format);
    if (c <= 0) throw ImpossibleInput(texts::Key::kDimensionNotPositive, {Numbered(i)});
    part.dimensions.push_back(c.value());
  }
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Real a = ReadReal(angles[i], format);
    if (a <= 0 || a > 180) {
      throw ImpossibleInput(texts::Key::kNumberedBendAngleOutOfRange, {Numbered(i)});
    }
    part.angles.push_back(a.value());
  }

  // Every bend's ΔL first, then the flanges, then the sum: a fault in a bend
  // comes before a flange too short, and both before an overflow of the sum.
  part.deductions.reserve(part.angles.size());
  part.setbacks.reserve(part.angles.size());
  for (std::size_t i = 0; i < part.angles.size(); ++i) {
    const DeductionAndSetback bend = BendDeductionAndSetback(V, e, Ri, part.angles[i]);
    const std::string* taken = measured.Find(e.value(), V, part.angles[i]);
    if (taken != nullptr) {
      part.measured.resize(part.angles.size());
      part.measured[i] = true;
    }
    part.deductions.push_back(taken != nullptr ? ReadReal(*taken, NumberFormat{})
                                               : (-Real(bend.deduction)).value());
    part.setbacks.push_back(bend.setback.value());
  }
  const bool any_measured = !part.measured.empty();
  WorkOutStraights(part);
  const std::optional<Real> exact = any_measured ? ExactSum(part) : std::nullopt;
  Real total = exact.value_or(part.dimensions.front());
  for (std::size_t i = 0; i < part.deductions.size(); ++i) {
    if (exact) {
      if (!part.Measured(i)) total = total + part.deductions[i];
      continue;
    }
    total = total + part.deductions[i];
    total = total + part.dimensions[i + 1];
  }
  if (any_measured && total <= 0) {
    throw ImpossibleInput(texts::Key::kFlatLengthNotPositive);
  }
  part.total = total.value();
  for (const long double delta : part.deductions) {
    part.deduction_texts.push_back(CutText(delta, 10, format));
  }
  part.total_text = CutText(total, 10, format);
  return part;
}

}  // namespace cintrelle
