/*
 * Draws a page laid out in tenths of a millimetre on a device context. The constructor settles one
 * scale and the two margins, and X and Y use them to turn page units into whole pixels for the
 * drawing methods. Pens and brushes last for a single call, while fonts are kept by pixel size and
 * weight until the canvas goes.
 */
#include "win32/gdi_canvas.h"

#include <algorithm>
#include <cmath>

namespace cintrelle::win32 {

namespace {

COLORREF Ref(Rgb c) { return RGB(c.r, c.g, c.b); }

}  // namespace

// The smaller ratio wins, so the whole sheet fits undistorted. A 2000 by 3000 sheet in a 1000 by
// 1200 rectangle gets min(0.5, 0.4) = 0.4: it covers 800 by 1200 pixels, with a margin of 100 at
// left and right.
GdiCanvas::GdiCanvas(HDC dc, const RECT& page, double page_width, double page_height) : dc_(dc) {
  const double width = page.right - page.left;
  const double height = page.bottom - page.top;
  scale_ = std::min(width / page_width, height / page_height);
  left_ = page.left + (width - page_width * scale_) / 2;
  top_ = page.top + (height - page_height * scale_) / 2;
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
}

GdiCanvas::~GdiCanvas() {
  // Text puts the earlier font back after drawing, so none of these is still selected here.
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

int GdiCanvas::X(double x) const { return static_cast<int>(std::lround(left_ + x * scale_)); }
int GdiCanvas::Y(double y) const { return static_cast<int>(std::lround(top_ + y * scale_)); }

HPEN GdiCanvas::Pen(Rgb colour, double line_width) const {
  // At least one pixel: at scale 0.4 a line one unit wide would round to 0. The caller deletes the
  // pen.
  const int width = std::max(1, static_cast<int>(std::lround(line_width * scale_)));
  LOGBRUSH brush{BS_SOLID, Ref(colour), 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                      static_cast<DWORD>(width), &brush, 0, nullptr);
}

void GdiCanvas::Fill(const Box& box, Rgb colour) {
  // Each edge is rounded by itself, rather than the width, so boxes that share an edge meet
  // without a gap.
  const RECT r{X(box.left), Y(box.top), X(box.left + box.width), Y(box.top + box.height)};
  HBRUSH brush = CreateSolidBrush(Ref(colour));
  FillRect(dc_, &r, brush);
  DeleteObject(brush);
}

void GdiCanvas::Frame(const Box& box, Rgb colour, double line_width) {
  HPEN pen = Pen(colour, line_width);
  HGDIOBJ old_pen = SelectObject(dc_, pen);
  HGDIOBJ old_brush = SelectObject(dc_, GetStockObject(NULL_BRUSH));
  // Centred on the box's edges, as a stroked path is.
  Rectangle(dc_, X(box.left), Y(box.top), X(box.left + box.width) + 1, Y(box.top + box.height) + 1);
  SelectObject(dc_, old_brush);
  SelectObject(dc_, old_pen);
  DeleteObject(pen);
}

void GdiCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour, double line_width) {
  HPEN pen = Pen(colour, line_width);
  HGDIOBJ old_pen = SelectObject(dc_, pen);
  MoveToEx(dc_, X(x1), Y(y1), nullptr);
  LineTo(dc_, X(x2), Y(y2));
  SelectObject(dc_, old_pen);
  DeleteObject(pen);
}

void GdiCanvas::Text(double x, double y, const std::wstring& text, double points, bool bold,
                     Rgb colour) {
  // 10 points are 35.3 units, which at scale 0.4 make 14 pixels.
  const int pixels = std::max(1, static_cast<int>(std::lround(points * kUnitsPerPoint * scale_)));
  auto key = std::make_pair(pixels, bold);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // A negative height asks for the em size rather than the cell height.
    HFONT font = CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             VARIABLE_PITCH | FF_SWISS, L"Arial");
    it = fonts_.emplace(key, font).first;
  }
  HGDIOBJ before = SelectObject(dc_, it->second);
  SetTextColor(dc_, Ref(colour));
  TextOutW(dc_, X(x), Y(y), text.c_str(), static_cast<int>(text.size()));
  SelectObject(dc_, before);
}

}  // namespace cintrelle::win32
