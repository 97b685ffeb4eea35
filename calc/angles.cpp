#include "calc/angles.h"

#include <array>
#include <cstddef>

#include "calc/correctly_rounded_sine.h"
#include "calc/x87_state.h"

namespace cintrelle {

namespace {

// The sine and cosine of the last few angles (in radians) worked out on this
// thread. A recalculation asks for three angles, α/2 and α/2 ± 1/2°, α/2
// twice, and the next one mostly for the same three: only a new angle
// changes them. A sine and cosine cost about 75 ns, a look here a few: with
// the angle unchanged the recalculation takes a third less time
// (BM_Recalculate). An angle is known by its bits alone: the values depend
// on nothing else.
class RecentSines {
 public:
  SineAndCosine Of(long double x) {
    const Key key = KeyOf(x);
    for (const Entry& entry : entries_) {
      if (entry.used && entry.key == key) return entry.value;
    }
    const SineAndCosine value = CorrectlyRoundedSineAndCosine(x);
    entries_[next_] = {true, key, value};
    next_ = (next_ + 1) % entries_.size();
    return value;
  }

 private:
  using Key = x87::Bits;
  struct Entry {
    bool used = false;
    Key key;
    SineAndCosine value;
  };

  static Key KeyOf(long double x) { return x87::BitsOf(x); }

  std::array<Entry, 4> entries_{};
  std::size_t next_ = 0;
};

thread_local RecentSines recent_sines;

// sin x / cos x, or the guard's value.
Real Tangent(Real x, const SineAndCosine& known) {
  if (x.value() == kGuardHalfPi || x.value() == kGuardThreeHalfPi) return kGuardTangent;
  return Real(known.sine) / Real(known.cosine);
}

}  // namespace

long double Sine(long double x) { return CorrectlyRoundedSineAndCosine(x).sine; }

long double Cosine(long double x) { return CorrectlyRoundedSineAndCosine(x).cosine; }

Real DegreesToRadians(Real x) { return Real(kPi) * x / 180; }

Real TangentOfRadians(Real x) { return Tangent(x, recent_sines.Of(x.value())); }

Real TangentOfDegrees(Real x) { return TangentOfRadians(DegreesToRadians(x)); }

Real SineOfDegrees(Real x) { return Sine(DegreesToRadians(x).value()); }

SineAndTangent SineAndTangentOfDegrees(Real x) {
  const Real radians = DegreesToRadians(x);
  const SineAndCosine known = recent_sines.Of(radians.value());
  return {known.sine, Tangent(radians, known)};
}

}  // namespace cintrelle
