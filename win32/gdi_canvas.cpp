/*
 * Maps page units to device pixels with one scale and two offsets, then draws through GDI. Pens
 * and brushes live for a single call, while fonts stay in a map until the canvas goes. Both
 * constructors save the device context's state and the destructor restores it, so the device
 * context must outlive the canvas. Texts are first broken into lines by PlaceText, in page units,
 * and only the resulting positions are mapped.
 */
#include "win32/gdi_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cintrelle::win32 {

namespace {

COLORREF Ref(Color c) { return RGB(c.r, c.g, c.b); }

}  // namespace

// The smaller ratio wins, so the whole sheet fits, and the spare room is halved on each side. A
// sheet of 100 by 200 in a rectangle of 1000 by 1000 gets a scale of 5, is 500 wide and starts 250
// pixels from the left.
GdiCanvas::GdiCanvas(HDC dc, const RECT& page, double page_width, double page_height)
    : GdiCanvas(dc) {
  const double width = page.right - page.left;
  const double height = page.bottom - page.top;
  scale_ = std::min(width / page_width, height / page_height);
  left_ = page.left + (width - page_width * scale_) / 2;
  top_ = page.top + (height - page_height * scale_) / 2;
}

GdiCanvas::GdiCanvas(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {
  SetBkMode(dc_, TRANSPARENT);
  // The text methods pass baselines, not tops, so the alignment has to be set before they draw.
  SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  SetPolyFillMode(dc_, WINDING);
}

GdiCanvas::~GdiCanvas() {
  RestoreDC(dc_, saved_);
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

// Positions are rounded, not sizes, so two boxes that share an edge meet on the same pixel. At a
// scale of 1.5 from 0, x = 1 gives 2 and x = 3 gives 5.
int GdiCanvas::X(double x) const { return static_cast<int>(std::lround(left_ + x * scale_)); }
int GdiCanvas::Y(double y) const { return static_cast<int>(std::lround(top_ + y * scale_)); }

HPEN GdiCanvas::Pen(const Stroke& stroke) const {
  // A thin stroke still shows: 0.1 at a scale of 2 rounds to 0 and is raised to one pixel. The
  // caller deletes the pen.
  const int width = std::max(1, static_cast<int>(std::lround(stroke.width * scale_)));
  LOGBRUSH brush{BS_SOLID, Ref(stroke.color), 0};
  const DWORD cap = stroke.cap == LineCap::kFlat ? PS_ENDCAP_FLAT : PS_ENDCAP_SQUARE;
  const DWORD join = stroke.join == LineJoin::kMiter ? PS_JOIN_MITER : PS_JOIN_BEVEL;
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | cap | join, static_cast<DWORD>(width), &brush, 0,
                      nullptr);
}

HFONT GdiCanvas::Font(double size, bool bold, int escapement) {
  const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_)));
  // The key is in pixels, so sizes that round alike share one font. The map owns it, and callers
  // must not delete it.
  const auto key = std::make_tuple(pixels, bold, escapement);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // A negative height asks for the character height, without the internal leading.
    HFONT font = CreateFontW(-pixels, 0, escapement, escapement, bold ? FW_BOLD : FW_NORMAL, FALSE,
                             FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                             ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
    it = fonts_.emplace(key, font).first;
  }
  return it->second;
}

void GdiCanvas::Fill(const PageBox& box, Color color) {
  const RECT r{X(box.left), Y(box.top), X(box.Right()), Y(box.Bottom())};
  HBRUSH brush = CreateSolidBrush(Ref(color));
  FillRect(dc_, &r, brush);
  DeleteObject(brush);
}

void GdiCanvas::Frame(const PageBox& box, const Stroke& stroke) {
  HPEN pen = Pen(stroke);
  HGDIOBJ old_pen = SelectObject(dc_, pen);
  // The null brush keeps the inside as it was. Rectangle leaves out its right and bottom edges,
  // hence the added pixel below.
  HGDIOBJ old_brush = SelectObject(dc_, GetStockObject(NULL_BRUSH));
  // Centred on the box's edges, as a stroked path is.
  Rectangle(dc_, X(box.left), Y(box.top), X(box.Right()) + 1, Y(box.Bottom()) + 1);
  SelectObject(dc_, old_brush);
  SelectObject(dc_, old_pen);
  DeleteObject(pen);
}

void GdiCanvas::Line(PagePoint from, PagePoint to, const Stroke& stroke) {
  HPEN pen = Pen(stroke);
  HGDIOBJ old_pen = SelectObject(dc_, pen);
  MoveToEx(dc_, X(from.x), Y(from.y), nullptr);
  LineTo(dc_, X(to.x), Y(to.y));
  SelectObject(dc_, old_pen);
  DeleteObject(pen);
}

void GdiCanvas::Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
                        std::optional<Stroke> outline) {
  std::vector<POINT> device;
  device.reserve(points.size());
  for (const PagePoint& p : points) device.push_back({X(p.x), Y(p.y)});
  HPEN pen = outline ? Pen(*outline) : nullptr;
  HBRUSH brush = fill ? CreateSolidBrush(Ref(*fill)) : nullptr;
  // Without a fill or an outline, a stock object stands in, and stock objects are not deleted
  // afterwards.
  HGDIOBJ old_pen = SelectObject(dc_, pen != nullptr ? pen : GetStockObject(NULL_PEN));
  HGDIOBJ old_brush = SelectObject(
      dc_, brush != nullptr ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  ::Polygon(dc_, device.data(), static_cast<int>(device.size()));
  SelectObject(dc_, old_brush);
  SelectObject(dc_, old_pen);
  if (brush != nullptr) DeleteObject(brush);
  if (pen != nullptr) DeleteObject(pen);
}

void GdiCanvas::Text(const PageBox& box, std::string_view text, const TextStyle& style,
                     TextPlace place) {
  const SetText set = PlaceText(box, text, style, place);
  HGDIOBJ before = SelectObject(dc_, Font(set.size, style.bold, 0));
  SetTextColor(dc_, Ref(style.ink));
  const RECT clip{X(box.left), Y(box.top), X(box.Right()), Y(box.Bottom())};
  for (const SetLine& line : set.lines) {
    ExtTextOutW(dc_, X(line.x), Y(line.baseline), set.clipped ? ETO_CLIPPED : 0, &clip,
                line.text.c_str(), static_cast<UINT>(line.text.size()), nullptr);
  }
  SelectObject(dc_, before);
}

void GdiCanvas::TurnedText(PagePoint origin, double degrees, const PageBox& box,
                           std::string_view text, const TextStyle& style, TextPlace place) {
  const SetText set = PlaceText(box, text, style, place);
  // Clockwise on the page is clockwise on the device, whose y runs down too;
  // GDI turns counterclockwise.
  const int escapement = static_cast<int>(std::lround(-degrees * 10));
  HGDIOBJ before = SelectObject(dc_, Font(set.size, style.bold, escapement));
  SetTextColor(dc_, Ref(style.ink));
  // Each line's start is turned about the origin, while the font turns the glyphs. At 90 degrees,
  // a line at x = 10 on baseline 0 starts 10 units below the origin.
  const double radians = degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  for (const SetLine& line : set.lines) {
    const double x = origin.x + line.x * cos - line.baseline * sin;
    const double y = origin.y + line.x * sin + line.baseline * cos;
    TextOutW(dc_, X(x), Y(y), line.text.c_str(), static_cast<int>(line.text.size()));
  }
  SelectObject(dc_, before);
}

}  // namespace cintrelle::win32
