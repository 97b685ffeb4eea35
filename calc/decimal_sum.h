// A sum of figures taken as the decimals they stand for (calc/number_text.h:
// DecimalOf, the typed text for any text of up to 18 digits), worked out
// exactly and rounded once to the nearest extended.
//
// Added in extended, each figure rounded, a sum can come a hair under the
// decimal it is: 50.1 + (-4.1) + 99.9 gives 145.899999…, which the window's
// cut to tenths shows "145.8". Exactly, it is 145.9, as typed.
//
//   Add(50.1), Add(-4.1), Add(99.9)    Value() = the extended read from "145.9"
#pragma once

#include <optional>

namespace cintrelle {

class DecimalSum {
 public:
  // False, and the sum as it was, when its digits would pass 37 (figures
  // too far apart in size to add exactly here): make the sum in extended.
  bool Add(long double value);
  // The exact sum rounded to the nearest extended (ties to even); none
  // beyond the extended range.
  std::optional<long double> Value() const;

 private:
  __extension__ using Int128 = __int128;
  Int128 units_ = 0;  // the sum, in units of 10^exponent_
  int exponent_ = 0;
  bool empty_ = true;
};

}  // namespace cintrelle
