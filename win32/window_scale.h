// The design's pixels on the screen: grown with the monitor's dots per inch,
// shrunk when the window would not fit its work area.
#pragma once

#include <windows.h>

#include "window/design.h"

namespace cintrelle::win32 {

class WindowScale {
 public:
  WindowScale() = default;
  explicit WindowScale(double factor) : factor_(factor) {}

  double Factor() const { return factor_; }
  int Of(int design_pixels) const;
  // A control's rectangle, edges rounded apart so that neighbours still meet.
  RECT Of(const design::Control& control) const;

 private:
  double factor_ = 1;
};

// The outer size of the window at a scale, for a monitor's dots per inch.
SIZE OuterSize(const WindowScale& scale, UINT dpi);

// The scale for a monitor: its dots per inch over 96, down to what fits
// its work area (to a thousandth).
WindowScale ScaleFor(UINT dpi, const RECT& work_area);

inline constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

}  // namespace cintrelle::win32
