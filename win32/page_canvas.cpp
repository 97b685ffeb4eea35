/*
 * Measures text once at a large size and scales the result, so layout does not depend on the
 * device drawn on.
 */
#include "win32/page_canvas.h"

#include <windows.h>

namespace cintrelle::win32 {

namespace {

// Arial, 1000 pixels to the em: widths to a thousandth of a point size.
constexpr int kEm = 1000;

class Measure {
 public:
  Measure() : dc_(CreateCompatibleDC(nullptr)) {
    for (int bold = 0; bold < 2; ++bold) {
      fonts_[bold] = CreateFontW(-kEm, 0, 0, 0, bold != 0 ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                 FALSE, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
    }
  }
  ~Measure() {
    // Ems has put the earlier font back, so both can be deleted.
    DeleteObject(fonts_[0]);
    DeleteObject(fonts_[1]);
    DeleteDC(dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  double Ems(const std::wstring& text, bool bold) {
    HGDIOBJ before = SelectObject(dc_, fonts_[bold ? 1 : 0]);
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc_, before);
    return static_cast<double>(size.cx) / kEm;
  }

 private:
  HDC dc_;
  HFONT fonts_[2];
};

}  // namespace

double TextWidth(const std::wstring& text, double points, bool bold) {
  // Built at the first call and kept until the program ends. A text 2500 pixels wide is 2.5 ems;
  // at 12 points that makes 30 points, or 105.8 units.
  static Measure measure;
  return measure.Ems(text, bold) * points * kUnitsPerPoint;
}

}  // namespace cintrelle::win32
