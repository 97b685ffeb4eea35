#include "icon.h"

#include "palette.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <vector>

namespace cintrelle::picture {

namespace {

constexpr double kGrid = 256;  // the icon is drawn on a 256 x 256 grid

struct Tile {
  QRectF rect{8, 8, 240, 240};
  double radius = 40;
  QRgb fill = kGray;
  QRgb stroke = kBlack;
  double strokeWidth = 8;
};

struct Shape {
  QPolygonF points;
  QRgb fill;
  QRgb stroke;         // ignored when strokeWidth is 0
  double strokeWidth;  // centred on the border, mitred corners
};

// Back to front. The groove is black like the picture's; the die's white
// border then lines its faces. The sheet rests on the groove's corners and
// the punch tip sits in its inner corner.
const std::vector<Shape>& shapes() {
  static const std::vector<Shape> list{
      {QPolygonF{{84, 176}, {172, 176}, {128, 220}}, kBlack, kBlack, 0},
      {QPolygonF{{32, 176}, {84, 176}, {128, 220}, {172, 176}, {224, 176}, {224, 232}, {32, 232}},
       kLightGray, kWhite, 8},
      {QPolygonF{{24, 122}, {128, 184}, {232, 122}, {232, 140}, {128, 202}, {24, 140}}, kRed, kRed,
       0},
      {QPolygonF{{102, 24}, {154, 24}, {154, 152}, {128, 178}, {102, 152}}, kLightGray, kWhite, 8},
      {QPolygonF{{120, 40}, {136, 40}, {136, 84}, {148, 84}, {128, 112}, {108, 84}, {120, 84}},
       kYellow, kYellow, 0},
  };
  return list;
}

QString hex(QRgb colour) { return QColor(colour).name(); }

QString svgNumber(double value) { return QString::number(value, 'g', 6); }

}  // namespace

QImage paintIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(size / kGrid, size / kGrid);

  const Tile tile;
  painter.setPen(QPen(QColor(tile.stroke), tile.strokeWidth));
  painter.setBrush(QColor(tile.fill));
  painter.drawRoundedRect(tile.rect, tile.radius, tile.radius);

  for (const Shape& shape : shapes()) {
    if (shape.strokeWidth > 0)
      painter.setPen(
          QPen(QColor(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
      painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(shape.fill));
    painter.drawPolygon(shape.points);
  }
  return image;
}

QString iconSvg() {
  const Tile tile;
  QStringList lines;
  lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        << QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
               "viewBox=\"0 0 256 256\">")
        << QStringLiteral("  <title>Calculateur de pliage</title>")
        << QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" "
               "stroke=\"%7\" stroke-width=\"%8\"/>")
               .arg(svgNumber(tile.rect.x()), svgNumber(tile.rect.y()),
                    svgNumber(tile.rect.width()), svgNumber(tile.rect.height()),
                    svgNumber(tile.radius), hex(tile.fill), hex(tile.stroke),
                    svgNumber(tile.strokeWidth));
  for (const Shape& shape : shapes()) {
    QStringList points;
    for (const QPointF& p : shape.points) points << svgNumber(p.x()) + ',' + svgNumber(p.y());
    QString stroke = QStringLiteral("none");
    QString extra;
    if (shape.strokeWidth > 0) {
      stroke = hex(shape.stroke);
      extra = QStringLiteral(" stroke-width=\"%1\" stroke-linejoin=\"miter\"")
                  .arg(svgNumber(shape.strokeWidth));
    }
    lines << QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\"%4/>")
                 .arg(points.join(' '), hex(shape.fill), stroke, extra);
  }
  lines << QStringLiteral("</svg>") << QString();
  return lines.join('\n');
}

}  // namespace cintrelle::picture
