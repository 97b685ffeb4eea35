// What the number text and the angle functions read of the x87 unit: its
// control word, its exception flags, and the bits of an extended value.
#pragma once

#include <fpu_control.h>

#include <cfenv>
#include <cstdint>
#include <cstring>

namespace cintrelle::x87 {

inline fpu_control_t ControlWord() {
  fpu_control_t word = 0;
  _FPU_GETCW(word);
  return word;
}

// Rounding to nearest with a 64-bit significand, as the calculator sets the
// unit up (and as Linux starts a process).
inline bool RoundsToNearestExtended() {
  return (ControlWord() & (_FPU_EXTENDED | _FPU_RC_ZERO)) == (_FPU_EXTENDED | _FPU_RC_NEAREST);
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
