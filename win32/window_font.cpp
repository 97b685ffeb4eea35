#include "win32/window_font.h"

#include <cmath>
#include <string>

#include "win32/wide_text.h"
#include "window/design.h"

namespace cintrelle::win32 {

namespace {

HFONT MakeFont(const WindowScale& scale, int weight) {
  // Points at the design's 96 dots per inch, times the scale.
  const int height =
      -static_cast<int>(std::lround(design::kWindow.font_points * 96.0 / 72.0 * scale.Factor()));
  const std::wstring face =
      scale.Factor() >= 1 ? Wide(design::kWindow.font_family) : std::wstring(L"Tahoma");
  return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face.c_str());
}

}  // namespace

WindowFonts::WindowFonts(const WindowScale& scale)
    : label_(MakeFont(scale, FW_NORMAL)), edit_(MakeFont(scale, FW_BOLD)) {}

WindowFonts::~WindowFonts() {
  DeleteObject(label_);
  DeleteObject(edit_);
}

}  // namespace cintrelle::win32
