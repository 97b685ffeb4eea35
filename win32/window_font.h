// The window's fonts: the design's raster "MS Sans Serif" 8 pt for labels,
// its bold for edit boxes. A raster face has one size: at any other scale
// its scalable successor takes its place.
#pragma once

#include <windows.h>

#include "win32/window_scale.h"

namespace cintrelle::win32 {

class WindowFonts {
 public:
  explicit WindowFonts(const WindowScale& scale);
  ~WindowFonts();
  WindowFonts(const WindowFonts&) = delete;
  WindowFonts& operator=(const WindowFonts&) = delete;

  HFONT Label() const { return label_; }
  HFONT Edit() const { return edit_; }

 private:
  HFONT label_;
  HFONT edit_;
};

}  // namespace cintrelle::win32
