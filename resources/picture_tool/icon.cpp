#include "picture_tool/icon.h"

#include "picture_tool/figures.h"
#include "picture_tool/palette.h"
#include "picture_tool/supersampler.h"

#include <QColor>
#include <QStringList>

#include <vector>

namespace cintrelle::picture {

namespace {

constexpr double kGrid = 256;  // the icon is drawn on a 256 x 256 grid

struct Tile {
  double left = 8, top = 8, width = 240, height = 240;
  double radius = 40;
  QRgb fill = kGray;
  QRgb stroke = kBlack;
  double stroke_width = 8;
};

struct Shape {
  std::vector<Corner> points;
  QRgb fill;
  QRgb stroke;          // ignored when stroke_width is 0
  double stroke_width;  // centred on the border, mitred corners
};

// Back to front. The groove is black like the picture's; the die's white
// border then lines its faces. The sheet rests on the groove's corners and
// the punch tip sits in its inner corner.
const std::vector<Shape>& shapes() {
  static const std::vector<Shape> list{
      {{{84, 176}, {172, 176}, {128, 220}}, kBlack, kBlack, 0},
      {{{32, 176}, {84, 176}, {128, 220}, {172, 176}, {224, 176}, {224, 232}, {32, 232}},
       kLightGray,
       kWhite,
       8},
      {{{24, 122}, {128, 184}, {232, 122}, {232, 140}, {128, 202}, {24, 140}}, kRed, kRed, 0},
      {{{102, 24}, {154, 24}, {154, 152}, {128, 178}, {102, 152}}, kLightGray, kWhite, 8},
      {{{120, 40}, {136, 40}, {136, 84}, {148, 84}, {128, 112}, {108, 84}, {120, 84}},
       kYellow,
       kYellow,
       0},
  };
  return list;
}

QString hex(QRgb colour) { return QColor(colour).name(); }

QString SvgNumber(double value) { return QString::number(value, 'g', 6); }

}  // namespace

QImage PaintIcon(int size) {
  // size / 256 is a whole number of sixteenths, so every corner of the grid
  // scales exactly onto a sample boundary.
  const double scale = size / kGrid;
  const auto scaled = [scale](const std::vector<Corner>& points) {
    std::vector<Corner> result;
    for (const Corner p : points) result.push_back({p.x * scale, p.y * scale});
    return result;
  };

  // The tile's stroke straddles its outline: a black rounded rectangle half
  // a stroke larger, the gray one half a stroke smaller on top of it.
  const Tile tile;
  const auto TileFigure = [&](double grow) {
    return RoundedRect((tile.left - grow) * scale, (tile.top - grow) * scale,
                       (tile.left + tile.width + grow) * scale,
                       (tile.top + tile.height + grow) * scale, (tile.radius + grow) * scale);
  };
  std::vector<Layer> layers{{TileFigure(tile.stroke_width / 2), tile.stroke},
                            {TileFigure(-tile.stroke_width / 2), tile.fill}};
  for (const Shape& shape : shapes()) {
    layers.push_back({PolygonFigure(scaled(shape.points)), shape.fill});
    if (shape.stroke_width > 0)
      layers.push_back(
          {MitredStroke(scaled(shape.points), shape.stroke_width * scale), shape.stroke});
  }
  return Supersample(size, size, layers);
}

QString IconSvg() {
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
               .arg(SvgNumber(tile.left), SvgNumber(tile.top), SvgNumber(tile.width),
                    SvgNumber(tile.height), SvgNumber(tile.radius), hex(tile.fill),
                    hex(tile.stroke), SvgNumber(tile.stroke_width));
  for (const Shape& shape : shapes()) {
    QStringList points;
    for (const Corner p : shape.points) points << SvgNumber(p.x) + ',' + SvgNumber(p.y);
    QString stroke = QStringLiteral("none");
    QString extra;
    if (shape.stroke_width > 0) {
      stroke = hex(shape.stroke);
      extra = QStringLiteral(" stroke-width=\"%1\" stroke-linejoin=\"miter\"")
                  .arg(SvgNumber(shape.stroke_width));
    }
    lines << QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\"%4/>")
                 .arg(points.join(' '), hex(shape.fill), stroke, extra);
  }
  lines << QStringLiteral("</svg>") << QString();
  return lines.join('\n');
}

}  // namespace cintrelle::picture
