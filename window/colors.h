// The named colours of the window's design, with their fixed RGB values.
#pragma once

#include <cstdint>

namespace cintrelle {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kPurple{128, 0, 128};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGray{128, 128, 128};
inline constexpr Color kWhite{255, 255, 255};
// The background of a result that no longer belongs to the inputs shown,
// with dark text on it: white on silver would not read.
inline constexpr Color kSilver{192, 192, 192};

}  // namespace cintrelle
