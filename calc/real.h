// Real: an 80-bit extended value whose every operation is checked.
//
// Three floating-point faults stop a calculation: invalid operation,
// division by zero and overflow. They are not the unit's traps, which stay
// masked (floating_point.h): traps do not mix with C++ exceptions. Each
// operation is checked on its result instead, and the fault is thrown as an
// exception at the faulting operation, before anything computed from it can
// be written anywhere. Underflow is never a fault.
//
// All values of the calculator are finite (readings refuse out-of-range
// texts), so an infinite result means overflow and a NaN an invalid operation.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculator needs the x87 80-bit extended format");

namespace cintrelle {

class Real {
 public:
  constexpr Real() = default;
  // Implicit on purpose: constants and die widths enter formulas as they are.
  // NOLINTBEGIN(google-explicit-constructor)
  constexpr Real(long double v) : v_(v) {}
  constexpr Real(int v) : v_(static_cast<long double>(v)) {}
  constexpr Real(double v) : v_(static_cast<long double>(v)) {}
  // NOLINTEND(google-explicit-constructor)

  constexpr long double value() const { return v_; }

  friend Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_); }
  friend Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_); }
  friend Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_); }
  friend Real operator/(Real a, Real b) {
    if (b.v_ == 0) {
      if (a.v_ == 0) throw InvalidOperation();
      throw DivisionByZero();
    }
    return Checked(a.v_ / b.v_);
  }
  friend constexpr Real operator-(Real a) { return Real(-a.v_); }

  friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
  friend constexpr bool operator<(Real a, Real b) { return a.v_ < b.v_; }
  friend constexpr bool operator<=(Real a, Real b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>(Real a, Real b) { return a.v_ > b.v_; }
  friend constexpr bool operator>=(Real a, Real b) { return a.v_ >= b.v_; }

 private:
  static Real Checked(long double r) {
    if (std::isnan(r)) throw InvalidOperation();
    if (std::isinf(r)) throw Overflow();
    return Real(r);
  }

  long double v_ = 0.0L;
};

inline Real Abs(Real x) { return Real(std::fabs(x.value())); }

// Rounds to IEEE double; a value beyond the double range overflows, a value
// below it becomes subnormal or zero without a fault.
inline double ToDouble(Real x) {
  const double d = static_cast<double>(x.value());
  if (std::isinf(d)) throw Overflow();
  return d;
}

// Truncate: the integer part toward zero, as a real; exact, keeps the sign, so
// Truncate(-0.4) is negative zero.
//
// Worked out without changing the rounding mode, which would stall the unit.
// For 1 <= a < 2^63, a + 2^63 lies in [2^63, 2^64], where the extended values
// are the integers, so the sum is a rounded to a neighbouring integer, in
// whatever direction the unit rounds; taking 2^63 away again is exact, and
// one less when it went up leaves floor(a), at least 1 (never a zero, whose
// sign would follow the rounding mode). With fewer than 64 significant bits
// (a unit set to double precision, or an emulator such as valgrind) t is
// still an integer but may be another one: the test finds it, since the only
// integer t with t <= a < t + 1 is floor(a), and the library's trunc answers.
inline Real Truncate(Real x) {
  const long double v = x.value();
  const long double a = std::fabs(v);
  // Zeros, values from 2^63 up (all integers), infinities and NaNs: as they are.
  if (!(a < 0x1p63L) || a == 0) return x;
  if (a < 1) return Real(v < 0 ? -0.0L : 0.0L);
  long double t = (a + 0x1p63L) - 0x1p63L;
  if (t > a) t -= 1;
  if (!(t <= a && a - t < 1)) return Real(std::trunc(v));
  return Real(v < 0 ? -t : t);
}

}  // namespace cintrelle
