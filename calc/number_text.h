// Numbers written as text: reading a real or an integer from a field's text,
// writing a real (the real-number format) or an integer (the integer text).
//
// The examples below use "." as the separator unless they say otherwise;
// each one is a row of tests/calc/number_text_test.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cintrelle {

// How reals are written and read: the decimal separator, one character (a
// UTF-8 encoded code point). A value handed to every reading and writing,
// never a setting of the process: a window that writes "," and an export
// that writes "." live side by side.
//
// From a setting, only its first code point is kept; an empty setting, or
// one that does not start with a well-formed UTF-8 code point, gives ".".
//   WithSeparator(",")      -> ","
//   WithSeparator("٫")      -> "٫"  (U+066B, two bytes)
//   WithSeparator(", ")     -> ","
//   WithSeparator("")       -> "."
//   WithSeparator("\xC0\xAE") -> "."  (an overlong form of ".")
struct NumberFormat {
  std::string decimal_separator = ".";

  static NumberFormat WithSeparator(std::string_view setting);
  friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

// Reads the whole text as an 80-bit extended real. Throws ConversionError
// "'<text>' n'est pas une valeur en virgule flottante correcte", the text
// quoted whole, blanks kept.
//
// Form: spaces, optional "+"/"-", digits, optional separator and digits,
// optional "E"/"e" with optional sign and digits, spaces. Only the space is a
// blank. A digit or the separator must stand before the exponent.
//   " 12.5  "  -> 12.5         "+.5" -> 0.5         "." -> 0
//   "-."       -> -0           "5."  -> 5           "-0" -> -0
//   "1e3"      -> 1000         "2E"  -> 2           "2E+" -> 2
//   "", " ", "E5", "- 5", "1.2.3", "1,5", "1 000", "12 mm", "\t1" -> error
//   With "," as separator: "1,5" -> 1.5, "1.5" -> error.
//
// Exponent digits are taken while the exponent is below 500; the digit that
// brings it to 500 or more is the last one, and a digit after it is an error.
//   "1E0400"   -> 1E400        "1E-5000" -> error   "1E49999" -> error
//
// The value is what the digits and exponent denote, rounded once to the
// nearest extended (ties to even), however many digits there are. Beyond the
// largest extended is an error; too small gives a tiny value or zero.
//   "1E4932"   -> 1E4932       "1E4933"  -> error
//   "0E4933"   -> 0            "1E-4940" -> about 1E-4940 (subnormal)
//   "1E-4951"  -> 0            "-1E-4951" -> -0
//   "1.0000000000000000000542101086242752217003726400434970855712890625"
//              -> 1 (halfway to the next extended: ties to even)
//   the same followed by 20000 zeros and a "1" -> 1 + 2^-63
//
// Never raises an arithmetic fault and leaves the floating-point flags and
// errno as they were.
long double ReadReal(const std::string& text, const NumberFormat& format);

// Reads the whole text as a 32-bit signed integer. Throws ConversionError
// "'<text>' n'est pas une valeur entière correcte".
//
// Decimal: spaces, optional "+"/"-", digits; leading zeros allowed, never octal.
//   " 8" -> 8      "+8" -> 8      "08" -> 8      "-0" -> 0
//   "2147483647" -> 2147483647    "-2147483648" -> -2147483648
//   "2147483648", "", " ", "8 ", "8.0", "1E3", "8mm" -> error
// Hexadecimal after "$", "x", "X", "0x" or "0X": at most eight significant
// digits, the 32-bit pattern taken as signed, no sign in front.
//   "$10" -> 16    "0x10" -> 16   "x10" -> 16    "$ff" -> 255
//   "$FFFFFFFF" -> -1             "$000000010" -> 16
//   "$", "0x", "-$10", "+0x10", "$100000000", "$1G" -> error
std::int32_t ReadInteger(const std::string& text);

// The real-number format: the value rounded to 18 significant digits, then
// to 15 (up when the 16th digit is 5 or more), trailing zeros dropped. Fixed
// notation from 0.0001 to 999999999999999, scientific otherwise, with "E",
// no "+" and no leading zeros in the exponent. Zero of either sign is "0".
// The value must be finite.
//   12 -> "12"            56/10 -> "5.6"         -24/10 -> "-2.4"
//   -0 -> "0"             1000000 -> "1000000"   0.05 -> "0.05"
//   0.0001 -> "0.0001"    0.00001 -> "1E-5"      0.0000015 -> "1.5E-6"
//   1/3 -> "0.333333333333333"                   2/3 -> "0.666666666666667"
//   999999999999999 -> "999999999999999"         1E15 -> "1E15"
//   123456789012345678 -> "1.23456789012346E17"
//   9.9999999999999995 -> "10"                   0.6 (double) -> "0.6"
//   With "," as separator: 56/10 -> "5,6", 0.0000015 -> "1,5E-6".
std::string FormatReal(long double value, const NumberFormat& format);

// The decimal a finite value stands for: its exact value rounded to 18
// significant digits (to nearest, ties to even), as the real-number format
// takes it before its cut to 15, its trailing zeros dropped: value ≈
// ±digits × 10^exponent. Any text of up to 18 significant digits reads to a
// value whose decimal is that text's. Zero of either sign is {0, 0, false}.
//   0.1 -> {1, -1}    -4.1 -> {41, -1, true}    1E30 -> {1, 30}
struct DecimalDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
  bool negative = false;
};
DecimalDigits DecimalOf(long double value);

// The integer text: decimal digits, "-" before a negative value.
//   0 -> "0"    -8 -> "-8"    -2147483648 -> "-2147483648"
std::string IntegerText(std::int32_t value);

}  // namespace cintrelle
