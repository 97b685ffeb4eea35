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

inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clBlue{0, 0, 255};
inline constexpr Color clPurple{128, 0, 128};
inline constexpr Color clRed{255, 0, 0};
inline constexpr Color clGray{128, 128, 128};
inline constexpr Color clWhite{255, 255, 255};

}  // namespace cintrelle
