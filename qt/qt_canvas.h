// The page canvas (window/page_canvas.h) on a QPainter: the screen, the
// printer, a PDF or a picture. Texts are set in the face the canvas is given,
// at whole pixel sizes of the painter's units, and placed in their boxes by
// Qt's own alignment.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "window/page_canvas.h"

namespace cintrelle::qt {

// A face at a size in the painter's units.
using QtFace = QFont (*)(int pixel_size, bool bold);

// The printed pages' face: DejaVu Sans, unhinted, so that a page lays out
// alike on screen, paper and picture.
QFont PageFace(int pixel_size, bool bold);

class QtCanvas : public PageCanvas {
 public:
  QtCanvas(QPainter& painter, QtFace face) : painter_(painter), face_(face) {}

  void Fill(const PageBox& box, Color color) override;
  void Frame(const PageBox& box, const Stroke& stroke) override;
  void Line(PagePoint from, PagePoint to, const Stroke& stroke) override;
  void Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
               std::optional<Stroke> outline) override;
  void Text(const PageBox& box, std::string_view text, const TextStyle& style,
            TextPlace place) override;
  void TurnedText(PagePoint origin, double degrees, const PageBox& box, std::string_view text,
                  const TextStyle& style, TextPlace place) override;
  double TextWidth(std::string_view text, const TextStyle& style) override;
  double LineHeight(const TextStyle& style) override;
  std::string CutInItsMiddle(std::string_view text, const TextStyle& style, double width) override;

 private:
  struct SetFace {
    QFont font;
    QFontMetricsF metrics;
  };
  // The face at the style's whole pixel size, made once per size.
  const SetFace& FaceOf(const TextStyle& style);

  QPainter& painter_;
  QtFace face_;
  std::map<std::pair<int, bool>, SetFace> faces_;
};

inline PageBox BoxOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A page laid out in page units, as each page of the window is.
using PageLayout = std::function<void(PageCanvas&)>;

// Paints the whole sheet into `page` (device coordinates), keeping its
// proportions, in the page's face.
void PaintPage(QPainter& painter, const QRectF& page, const PageLayout& layout);

}  // namespace cintrelle::qt
