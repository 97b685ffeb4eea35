// The sheet every page of the window is printed on (the bending chart, le
// développé), on Linux and Windows alike: A4 landscape, laid out in tenths of
// a millimetre and scaled to the device it is drawn on.
#pragma once

namespace cintrelle {

struct PageSheet {
  int width_mm;
  int height_mm;
};

inline constexpr PageSheet kA4Landscape{297, 210};

// The unit pages are laid out in: a tenth of a millimetre.
inline constexpr int kPageUnitsPerMm = 10;
inline constexpr int kPageWidthUnits = kA4Landscape.width_mm * kPageUnitsPerMm;
inline constexpr int kPageHeightUnits = kA4Landscape.height_mm * kPageUnitsPerMm;

}  // namespace cintrelle
