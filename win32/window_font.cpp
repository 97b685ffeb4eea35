#include "win32/window_font.h"

#include <cmath>
#include <string>

#include "win32/wide_text.h"
#include "window/design.h"

namespace cintrelle::win32 {

namespace {

// Letters this many design pixels high in a scalable face stay within the
// design's label widths.
constexpr double kScalablePixels = 10;

bool Installed(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  HDC dc = GetDC(nullptr);
  bool found = false;
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found_pointer) -> int {
        *reinterpret_cast<bool*>(found_pointer) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

HFONT MakeFont(const WindowScale& scale, int weight) {
  // The raster face has one size, 13 pixels: it serves only where a window
  // pixel is a design pixel. Elsewhere its scalable successor, or Arial.
  std::wstring face = Wide(design::kWindow.font_family);
  double pixels = design::kWindow.font_points * 96.0 / 72.0 * scale.Factor();
  if (scale.Factor() != 1) {
    face = Installed(L"Microsoft Sans Serif") ? L"Microsoft Sans Serif" : L"Arial";
    pixels = kScalablePixels * scale.Factor();
  }
  return CreateFontW(-static_cast<int>(std::lround(pixels)), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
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
