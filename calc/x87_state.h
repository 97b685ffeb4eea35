// What the calculator reads and sets of the x87 unit: its control word, its
// exception flags, and the bits of an extended value. The same instructions
// on every system, where the C libraries' headers for them differ (glibc's
// <fpu_control.h> has no counterpart in mingw-w64).
#pragma once

#include <cfenv>
#include <cstdint>
#include <cstring>

namespace cintrelle::x87 {

// The control word's fields.
inline constexpr std::uint16_t kExceptionMasks = 0x003f;  // all six exceptions masked
inline constexpr std::uint16_t kPrecisionField = 0x0300;
inline constexpr std::uint16_t kPrecisionExtended = 0x0300;  // 64-bit significand
inline constexpr std::uint16_t kPrecisionDouble = 0x0200;    // 53-bit significand
inline constexpr std::uint16_t kRoundingField = 0x0c00;
inline constexpr std::uint16_t kRoundingNearest = 0x0000;

// The word the calculator runs under: every exception masked (a fault is
// found on the result of each operation instead, see Real), a 64-bit
// significand, rounding to nearest. It is the unit's word after FINIT and
// the one Linux starts a process with; Windows starts a thread at 53 bits.
inline constexpr std::uint16_t kCalculatorControlWord = 0x037f;
static_assert((kCalculatorControlWord & kExceptionMasks) == kExceptionMasks);
static_assert((kCalculatorControlWord & kPrecisionField) == kPrecisionExtended);
static_assert((kCalculatorControlWord & kRoundingField) == kRoundingNearest);

// The memory clobbers keep both in their place among the arithmetic around.
inline std::uint16_t ControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word)::"memory");
  return word;
}

inline void SetControlWord(std::uint16_t word) { asm volatile("fldcw %0" ::"m"(word) : "memory"); }

// Rounding to nearest with a 64-bit significand, as the calculator sets the
// unit up.
inline bool RoundsToNearestExtended() {
  return (ControlWord() & (kPrecisionField | kRoundingField)) ==
         (kPrecisionExtended | kRoundingNearest);
}

// The status word; its low six bits are the exception flags (FE_INEXACT...).
// The memory clobber keeps it in its place among the reads and writes around.
inline std::uint16_t StatusWord() {
  std::uint16_t word = 0;
  asm volatile("fnstsw %0" : "=m"(word)::"memory");
  return word;
}

// Clears the "inexact" flag and no other, given the status word read before
// it was raised: with no flag up then, clearing them all is the same and
// quicker than rewriting the environment.
inline void ClearInexact(std::uint16_t status_before) {
  if ((status_before & FE_ALL_EXCEPT) == 0) {
    asm volatile("fnclex" ::: "memory");
    return;
  }
  struct {
    std::uint16_t control, unused_1, status, unused_2;
    std::uint32_t rest[5];
  } environment{};  // the 28-byte environment
  asm volatile("fnstenv %0" : "=m"(environment)::"memory");
  environment.status = static_cast<std::uint16_t>(environment.status & ~FE_INEXACT);
  asm volatile("fldenv %0" ::"m"(environment) : "memory");
}

// The 80 bits of an extended value: x = significand x 2^(exponent - 16383 - 63)
// for a normal value, the exponent being the low 15 bits of sign_exponent.
struct Bits {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  friend bool operator==(const Bits&, const Bits&) = default;
};

inline Bits BitsOf(long double x) {
  Bits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8,
              sizeof bits.sign_exponent);
  return bits;
}

}  // namespace cintrelle::x87
