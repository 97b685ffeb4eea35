#include "calc/cut_text.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/x87_state.h"

namespace cintrelle {

// Why the integer gives FormatReal's text: let t = Truncate(x × n), an
// integer with |t| < 10^15, and k = |t|. The quotient t / n, rounded once to
// nearest, lies within 2^-64 of its size from the exact decimal D = k / n
// (sign apart), while half a unit in the 18th significant digit of D is at
// least 5 x 10^-19 of its size: so the quotient rounded to 18 digits is D
// exactly (at most 15 significant digits), the cut to 15 digits leaves it,
// and D, from 0.01 to below 10^15, is written in fixed notation: the digits
// of k / n, the separator, and those of k % n with its trailing zeros
// dropped. The division itself cannot fail, so leaving it out changes no
// fault.
std::string CutText(Real x, int n, const NumberFormat& format) {
  assert(n == 1 || n == 10 || n == 100);
  const Real whole = Truncate(x * n);
  const long double t = whole.value();
  if (!(std::fabs(t) < 1E15L) || !x87::RoundsToNearestExtended()) {
    return FormatReal((whole / n).value(), format);
  }
  const x87::Bits bits = x87::BitsOf(t);
  const int exponent = (bits.sign_exponent & 0x7FFF) - 16383;
  if (exponent < 0) return "0";  // either zero
  const std::uint64_t k = bits.significand >> (63 - exponent);

  char text[48];
  char* out = text;
  if ((bits.sign_exponent & 0x8000) != 0) *out++ = '-';
  out = std::to_chars(out, text + 20, k / static_cast<unsigned>(n)).ptr;
  unsigned fraction = static_cast<unsigned>(k % static_cast<unsigned>(n));
  if (fraction != 0) {
    std::string result(text, out);
    result += format.decimal_separator;
    if (n == 100) {
      result += static_cast<char>('0' + fraction / 10);
      fraction %= 10;
    }
    if (fraction != 0) result += static_cast<char>('0' + fraction);
    return result;
  }
  return {text, out};
}

}  // namespace cintrelle
