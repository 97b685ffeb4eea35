#include "qt/part_profile.h"

#include <QFontMetricsF>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "qt/qt_text.h"

namespace cintrelle::qt {

namespace {

// Arcs are drawn as chords of at most this many degrees: finer than a
// printer shows on any bend of a page.
constexpr double kArcStepDegrees = 2;

// Room around the part for its dimensions, and where they stand from it, in
// millimetres of the page or screen.
constexpr qreal kDimensionRoom = 12;
constexpr qreal kDimensionGap = 5;
constexpr qreal kExtensionStart = 1;
constexpr qreal kExtensionBeyond = 1.5;
constexpr qreal kArrowLength = 2.2;
constexpr qreal kArrowHalfWidth = 0.6;
constexpr qreal kTextGap = 0.8;
constexpr qreal kOutlineWidth = 0.2;
constexpr qreal kDimensionWidth = 0.13;

const QColor kSheetFill(120, 144, 172);
const QColor kDimensionColor(40, 40, 40);
const QColor kFailureColor(90, 90, 90);

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

QPointF Along(double heading) { return {std::cos(Radians(heading)), std::sin(Radians(heading))}; }
// The left of the heading.
QPointF LeftOf(double heading) { return {-std::sin(Radians(heading)), std::cos(Radians(heading))}; }

bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

PartProfile Failed(const QString& why) {
  PartProfile profile;
  profile.failure = why;
  return profile;
}

const QString kTooLarge =
    QStringLiteral("Profil non dessiné : la pièce est trop grande pour être dessinée.");
const QString kTooSmall =
    QStringLiteral("Profil non dessiné : la pièce est trop petite pour être dessinée.");

// The centre line of the sheet, point by point, with the left normal at each.
struct Walk {
  std::vector<QPointF> points;
  std::vector<QPointF> normals;
  QPointF at;
  double heading = 0;

  void Mark() {
    points.push_back(at);
    normals.push_back(LeftOf(heading));
  }
  void Straight(double length) {
    at += length * Along(heading);
    Mark();
  }
  // Turns by `degrees` (to the left when positive) on a centre line of
  // radius `rho`.
  void Turn(double degrees, double rho) {
    if (degrees == 0) return;
    const double side = degrees > 0 ? 1 : -1;
    const QPointF centre = at + side * rho * LeftOf(heading);
    const double start = heading;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / kArcStepDegrees)));
    for (int t = 1; t <= steps; ++t) {
      heading = start + degrees * t / steps;
      at = centre - side * rho * LeftOf(heading);
      Mark();
    }
  }
};

qreal StandardScale(qreal fit) {
  const qreal decade = std::pow(10.0, std::floor(std::log10(fit)));
  for (const qreal multiple : {5.0, 2.0}) {
    if (multiple * decade <= fit * (1 + 1e-12)) return multiple * decade;
  }
  // A decade computed a hair above the fit.
  return decade <= fit * (1 + 1e-12) ? decade : decade / 2;
}

void DrawArrow(QPainter& painter, QPointF tip, QPointF towards, qreal mm) {
  const QPointF back = tip + kArrowLength * mm * towards;
  const QPointF side(-towards.y(), towards.x());
  painter.drawPolygon(
      QPolygonF{tip, back + kArrowHalfWidth * mm * side, back - kArrowHalfWidth * mm * side});
}

void DrawDimension(QPainter& painter, const QTransform& to_device, const ProfileDimension& d,
                   qreal mm) {
  const QPointF a = to_device.map(d.span.p1());
  const QPointF b = to_device.map(d.span.p2());
  // The outward normal on the device, whose y runs down.
  const QPointF out(d.outward.x(), -d.outward.y());
  const QPointF a_line = a + kDimensionGap * mm * out;
  const QPointF b_line = b + kDimensionGap * mm * out;
  painter.setPen(QPen(kDimensionColor, kDimensionWidth * mm));
  painter.drawLine(a + kExtensionStart * mm * out, a_line + kExtensionBeyond * mm * out);
  painter.drawLine(b + kExtensionStart * mm * out, b_line + kExtensionBeyond * mm * out);
  painter.drawLine(a_line, b_line);
  const QLineF line(a_line, b_line);
  if (line.length() > 0) {
    const QPointF unit = (b_line - a_line) / line.length();
    painter.setBrush(kDimensionColor);
    painter.setPen(Qt::NoPen);
    DrawArrow(painter, a_line, unit, mm);
    DrawArrow(painter, b_line, -unit, mm);
  }
  // The text along the line, on its outer side, upright.
  const QFontMetricsF metrics(painter.font());
  const qreal height = metrics.height();
  const qreal width = metrics.horizontalAdvance(d.text);
  // Upright, and a vertical line read from the right, bottom to top.
  qreal angle = -line.angle();
  while (angle < -90) angle += 180;
  while (angle >= 90) angle -= 180;
  painter.save();
  painter.translate(line.center() + (kTextGap * mm + height / 2) * out);
  painter.rotate(angle);
  painter.setPen(kDimensionColor);
  painter.drawText(QRectF(-width / 2 - mm, -height / 2, width + 2 * mm, height), Qt::AlignCenter,
                   d.text);
  painter.restore();
}

void DrawFailure(QPainter& painter, const QRectF& area, const QString& why, const QFont& font) {
  painter.setFont(font);
  painter.setPen(kFailureColor);
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, why);
}

}  // namespace

PartProfile ProfileOf(const FlatLengthSheet& sheet) {
  // The rule's own refusal, said where the part would be drawn.
  if (!sheet.part && sheet.flange_too_short) return Failed(ToQString(sheet.failure.text));
  if (!sheet.part) return {};
  const FlatLength& part = *sheet.part;
  const std::size_t n = part.dimensions.size();
  const double e = static_cast<double>(part.thickness);
  const double outer = static_cast<double>(part.radius + part.thickness);
  const double rho = static_cast<double>(part.radius + part.thickness / 2);
  if (!std::isfinite(outer) || !std::isfinite(rho)) return Failed(kTooLarge);

  // Each bend's turn (to the left when up) and what it takes off each flange,
  // and what stands straight between them, as the rule worked them out.
  std::vector<double> turns(n - 1);
  std::vector<double> setbacks(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const double deflection = static_cast<double>(180 - part.angles[j]);
    turns[j] = sheet.rows.directions[j] == BendDirection::kUp ? deflection : -deflection;
    setbacks[j] = static_cast<double>(part.setbacks[j]);
    if (!std::isfinite(setbacks[j])) return Failed(kTooLarge);
  }
  std::vector<double> straights(n);
  for (std::size_t i = 0; i < n; ++i) {
    straights[i] = static_cast<double>(part.straights[i]);
    if (!std::isfinite(straights[i])) return Failed(kTooLarge);
  }

  // The longest flange, the last of equals, level.
  std::size_t longest = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (part.dimensions[i] >= part.dimensions[longest]) longest = i;
  }
  Walk walk;
  for (std::size_t j = 0; j < longest; ++j) walk.heading -= turns[j];
  walk.Mark();

  PartProfile profile;
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF start = walk.at;
    const double heading = walk.heading;
    walk.Straight(straights[i]);
    const QPointF along = Along(heading);
    // Written outside the bend after it (the last flange: the bend before).
    const double turn = i + 1 < n ? turns[i] : turns[i - 1];
    const QPointF outward = (turn > 0 ? -1.0 : 1.0) * LeftOf(heading);
    const QPointF face = e / 2 * outward;
    const QPointF from = start - (i > 0 ? setbacks[i - 1] : 0) * along + face;
    const QPointF to = walk.at + (i + 1 < n ? setbacks[i] : 0) * along + face;
    profile.dimensions.push_back(
        {QLineF(from, to), outward, ToQString(sheet.Written(part.dimensions[i]))});
    if (i + 1 < n) walk.Turn(turns[i], rho);
  }

  for (std::size_t k = 0; k < walk.points.size(); ++k) {
    profile.section << walk.points[k] + e / 2 * walk.normals[k];
  }
  for (std::size_t k = walk.points.size(); k-- > 0;) {
    profile.section << walk.points[k] - e / 2 * walk.normals[k];
  }
  profile.section << profile.section.front();
  QRectF extent = profile.section.boundingRect();
  for (const ProfileDimension& d : profile.dimensions) {
    if (!Finite(d.span.p1()) || !Finite(d.span.p2())) return Failed(kTooLarge);
    extent = extent.united(QRectF(d.span.p1(), d.span.p2()).normalized());
  }
  for (const QPointF& p : profile.section) {
    if (!Finite(p)) return Failed(kTooLarge);
  }
  profile.extent = extent;
  return profile;
}

qreal PaintProfile(QPainter& painter, const QRectF& area, const PartProfile& profile,
                   const ProfileStyle& style) {
  const qreal mm = style.units_per_mm;
  if (!profile.failure.isEmpty()) {
    DrawFailure(painter, area, profile.failure, style.font);
    return 0;
  }
  if (profile.section.isEmpty()) return 0;
  const QRectF room = area.adjusted(kDimensionRoom * mm, kDimensionRoom * mm, -kDimensionRoom * mm,
                                    -kDimensionRoom * mm);
  const QRectF& extent = profile.extent;
  // A part without width or height fits on the other side alone.
  const qreal across = extent.width() > 0 ? room.width() / extent.width() : HUGE_VAL;
  const qreal down = extent.height() > 0 ? room.height() / extent.height() : HUGE_VAL;
  qreal scale = std::min(across, down) / mm;
  if (style.fit == ProfileFit::kStandardScale && std::isfinite(scale) && scale > 0) {
    scale = StandardScale(scale);
  }
  const qreal units = scale * mm;
  if (!(room.width() > 0 && room.height() > 0)) return 0;
  if (!std::isfinite(units) || !(units > 0)) {
    DrawFailure(painter, area, std::isfinite(units) ? kTooLarge : kTooSmall, style.font);
    return 0;
  }
  QTransform to_device;
  to_device.translate(room.center().x(), room.center().y());
  to_device.scale(units, -units);
  to_device.translate(-extent.center().x(), -extent.center().y());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, kOutlineWidth * mm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(kSheetFill);
  painter.drawPolygon(to_device.map(profile.section), Qt::WindingFill);
  painter.setFont(style.font);
  for (const ProfileDimension& d : profile.dimensions) DrawDimension(painter, to_device, d, mm);
  painter.restore();
  return scale;
}

QString ScaleText(qreal scale, const NumberFormat& format) {
  const long double ratio = static_cast<long double>(scale);
  if (ratio >= 1) return ToQString(FormatReal(ratio, format)) + QStringLiteral(":1");
  return QStringLiteral("1:") + ToQString(FormatReal(1 / ratio, format));
}

}  // namespace cintrelle::qt
