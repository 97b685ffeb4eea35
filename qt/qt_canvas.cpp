/*
 * Draws page shapes and texts by turning the page's own types into Qt's and handing them to a
 * painter it does not own. Texts go through one cache of fonts and their metrics, so a width
 * measured for layout comes from the same font that is drawn. PaintPage fits the sheet to the
 * device and builds a canvas for that one page, on which the layout draws in page units.
 */
#include "qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>

#include "qt/qt_text.h"
#include "window/printed_page.h"

namespace cintrelle::qt {

namespace {

QRectF RectOf(const PageBox& box) { return {box.left, box.top, box.width, box.height}; }
QPointF PointOf(PagePoint p) { return {p.x, p.y}; }

QPen PenOf(const Stroke& stroke) {
  return {ToQColor(stroke.color), stroke.width, Qt::SolidLine,
          stroke.cap == LineCap::kFlat ? Qt::FlatCap : Qt::SquareCap,
          stroke.join == LineJoin::kMiter ? Qt::MiterJoin : Qt::BevelJoin};
}

int FlagsOf(TextPlace place) {
  int flags = 0;
  switch (place.across) {
    case Across::kStart:
      flags |= Qt::AlignLeft;
      break;
    case Across::kCentre:
      flags |= Qt::AlignHCenter;
      break;
    case Across::kEnd:
      flags |= Qt::AlignRight;
      break;
  }
  switch (place.down) {
    case Down::kTop:
      flags |= Qt::AlignTop;
      break;
    case Down::kCentre:
      flags |= Qt::AlignVCenter;
      break;
    case Down::kBottom:
      flags |= Qt::AlignBottom;
      break;
  }
  if (place.wrap) flags |= Qt::TextWordWrap;
  if (place.overflow) flags |= Qt::TextDontClip;
  return flags;
}

}  // namespace

QFont PageFace(int pixel_size, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  // A size in pixels follows the painter's scale alone; a size in points would also change with
  // the device's resolution.
  font.setPixelSize(pixel_size);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(bold);
  return font;
}

// The size is rounded, then narrowed and cut to a whole number: 12.4 narrowed from 10 to 7 gives
// 12, then 8.4, then 8. A narrowed size is at least 1. The reference returned stays good while
// later faces are added, since a map does not move its entries.
const QtCanvas::SetFace& QtCanvas::FaceOf(const TextStyle& style) {
  int pixels = qRound(style.size);
  if (style.narrowing.from > 0) {
    pixels = std::max(1, static_cast<int>(pixels * style.narrowing.to / style.narrowing.from));
  }
  const std::pair key(pixels, style.bold);
  auto found = faces_.find(key);
  if (found == faces_.end()) {
    const QFont font = face_(pixels, style.bold);
    found = faces_.emplace(key, SetFace{font, QFontMetricsF(font)}).first;
  }
  return found->second;
}

void QtCanvas::Fill(const PageBox& box, Color color) {
  painter_.fillRect(RectOf(box), ToQColor(color));
}

void QtCanvas::Frame(const PageBox& box, const Stroke& stroke) {
  painter_.setPen(PenOf(stroke));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(RectOf(box));
}

void QtCanvas::Line(PagePoint from, PagePoint to, const Stroke& stroke) {
  painter_.setPen(PenOf(stroke));
  painter_.drawLine(PointOf(from), PointOf(to));
}

void QtCanvas::Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
                       std::optional<Stroke> outline) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const PagePoint& p : points) polygon << PointOf(p);
  // The painter keeps the pen and brush of the last call, so a missing outline or fill has to be
  // switched off explicitly.
  if (outline) {
    painter_.setPen(PenOf(*outline));
  } else {
    painter_.setPen(Qt::NoPen);
  }
  if (fill) {
    painter_.setBrush(ToQColor(*fill));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  // Winding fill also paints the parts an outline goes round twice in the same direction, which
  // odd-even fill would leave empty.
  painter_.drawPolygon(polygon, Qt::WindingFill);
}

void QtCanvas::Text(const PageBox& box, std::string_view text, const TextStyle& style,
                    TextPlace place) {
  painter_.setFont(FaceOf(style).font);
  painter_.setPen(ToQColor(style.ink));
  painter_.drawText(RectOf(box), FlagsOf(place), ToQString(text));
}

// The box is measured from `origin`, which becomes the zero point, and positive degrees turn
// clockwise. The restore undoes the transform together with the font and pen that Text sets.
void QtCanvas::TurnedText(PagePoint origin, double degrees, const PageBox& box,
                          std::string_view text, const TextStyle& style, TextPlace place) {
  painter_.save();
  painter_.translate(PointOf(origin));
  painter_.rotate(degrees);
  Text(box, text, style, place);
  painter_.restore();
}

double QtCanvas::TextWidth(std::string_view text, const TextStyle& style) {
  return FaceOf(style).metrics.horizontalAdvance(ToQString(text));
}

double QtCanvas::LineHeight(const TextStyle& style) { return FaceOf(style).metrics.height(); }

std::string QtCanvas::CutInItsMiddle(std::string_view text, const TextStyle& style, double width) {
  return FaceOf(style).metrics.elidedText(ToQString(text), Qt::ElideMiddle, width).toStdString();
}

void PaintPage(QPainter& painter, const QRectF& page, const PageLayout& layout) {
  constexpr qreal kWidth = kPageWidthUnits;
  constexpr qreal kHeight = kPageHeightUnits;
  painter.save();
  // The smaller ratio keeps the whole sheet inside: a page 2 kWidth wide and 3 kHeight high gets
  // scale 2, with half a kHeight spare above and below. Moving comes before scaling, so the offset
  // is in device units.
  const qreal scale = std::min(page.width() / kWidth, page.height() / kHeight);
  painter.translate(page.center() - QPointF(kWidth, kHeight) * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QtCanvas canvas(painter, PageFace);
  layout(canvas);
  painter.restore();
}

}  // namespace cintrelle::qt
