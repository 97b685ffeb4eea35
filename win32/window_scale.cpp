#include "win32/window_scale.h"

#include <algorithm>
#include <cmath>

namespace cintrelle::win32 {

int WindowScale::Of(int design_pixels) const {
  return static_cast<int>(std::lround(design_pixels * factor_));
}

RECT WindowScale::Of(const design::Control& control) const {
  return {Of(control.left), Of(control.top), Of(control.left + control.width),
          Of(control.top + control.height)};
}

SIZE OuterSize(const WindowScale& scale, UINT dpi) {
  RECT r{0, 0, scale.Of(design::kWindow.client_width), scale.Of(design::kWindow.client_height)};
  AdjustWindowRectExForDpi(&r, kWindowStyle, FALSE, 0, dpi);
  return {r.right - r.left, r.bottom - r.top};
}

WindowScale ScaleFor(UINT dpi, const RECT& work_area) {
  const WindowScale natural(dpi / 96.0);
  const SIZE outer = OuterSize(natural, dpi);
  const LONG width = work_area.right - work_area.left;
  const LONG height = work_area.bottom - work_area.top;
  if (outer.cx <= width && outer.cy <= height) return natural;
  const double fit =
      std::min(static_cast<double>(width) / outer.cx, static_cast<double>(height) / outer.cy);
  return WindowScale(std::floor(natural.Factor() * fit * 1000) / 1000);
}

}  // namespace cintrelle::win32
