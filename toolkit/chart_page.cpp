#include "toolkit/chart_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include <cstddef>
#include <string>

#include "toolkit/qt_text.h"

namespace cintrelle::toolkit {

namespace {

constexpr QColor kRecommendedShade{225, 225, 225};
constexpr QColor kHeadingShade{245, 245, 245};

QFont PageFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// One cell of the table: its text centred, its shade and colour.
void Cell(QPainter& painter, const QRectF& box, const QString& text, QColor shade = Qt::white,
          QColor ink = Qt::black) {
  painter.fillRect(box, shade);
  painter.setPen(QPen(Qt::gray, 0));
  painter.drawRect(box);
  painter.setPen(ink);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

void PaintChartPage(QPainter& painter, const QRectF& page, const BendingChart& chart) {
  const double unit = page.height() / 186.0;  // about one millimetre of the A4 page
  double y = page.top();

  painter.setFont(PageFont(14, true));
  const QRectF title(page.left(), y, page.width(), 9 * unit);
  painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Abaque de pliage"));
  y = title.bottom();
  painter.setFont(PageFont(9));
  const QString inputs = ToQString("Re " + chart.yield_strength + " N/mm², A " + chart.elongation +
                                   " %, angle du pli " + chart.bend_angle + " d°, longueur pliée " +
                                   chart.bent_length + " mm. Forces en tonnes.");
  const QRectF line(page.left(), y, page.width(), 7 * unit);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, inputs);
  y = line.bottom() + 2 * unit;

  const std::size_t columns = chart.dies.size() + 1;
  const std::size_t rows = chart.thicknesses.size() + 3;
  // The headings' column is wider: it names the two rows below the table.
  const double heading_width = 1.8;
  const double width = page.width() / (static_cast<double>(columns - 1) + heading_width);
  const double height = (page.bottom() - y - 8 * unit) / static_cast<double>(rows);
  const auto box = [&](std::size_t row, std::size_t column) {
    const double left = column == 0 ? 0 : (heading_width + static_cast<double>(column - 1)) * width;
    return QRectF(page.left() + left, y + static_cast<double>(row) * height,
                  column == 0 ? heading_width * width : width, height);
  };

  painter.setFont(PageFont(8, true));
  Cell(painter, box(0, 0), QStringLiteral("e \\ V (mm)"), kHeadingShade);
  for (std::size_t d = 0; d < chart.dies.size(); ++d) {
    Cell(painter, box(0, d + 1), ToQString(chart.dies[d]), kHeadingShade);
  }
  for (std::size_t t = 0; t < chart.thicknesses.size(); ++t) {
    painter.setFont(PageFont(8, true));
    Cell(painter, box(t + 1, 0), ToQString(chart.thicknesses[t]), kHeadingShade);
    for (std::size_t d = 0; d < chart.dies.size(); ++d) {
      const ChartCell& cell = chart.cells[t][d];
      painter.setFont(PageFont(8, cell.red));
      Cell(painter, box(t + 1, d + 1), ToQString(cell.force),
           cell.recommended ? kRecommendedShade : QColor(Qt::white),
           cell.red ? QColor(Qt::red) : QColor(Qt::black));
    }
  }
  const std::size_t below = chart.thicknesses.size() + 1;
  painter.setFont(PageFont(8, true));
  Cell(painter, box(below, 0), QStringLiteral("Rayon Ri"), kHeadingShade);
  Cell(painter, box(below + 1, 0), QStringLiteral("Bord mini b"), kHeadingShade);
  painter.setFont(PageFont(8));
  for (std::size_t d = 0; d < chart.dies.size(); ++d) {
    Cell(painter, box(below, d + 1), ToQString(chart.radii[d]));
    Cell(painter, box(below + 1, d + 1), ToQString(chart.flanges[d]));
  }

  painter.setFont(PageFont(8));
  painter.setPen(Qt::black);
  const QRectF legend(page.left(), page.bottom() - 6 * unit, page.width(), 6 * unit);
  painter.drawText(legend, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Fond gris : vés recommandés pour l'épaisseur. En rouge : 50 "
                                  "tonnes ou plus. Case vide : calcul impossible."));
}

}  // namespace cintrelle::toolkit
