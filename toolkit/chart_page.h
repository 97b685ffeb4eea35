// The bending chart's printed page: a title with the material, angle and
// length it is for; the forces for 20 thicknesses (rows) and 20 dies
// (columns), red from 50 tonnes, the recommended dies of each thickness
// shaded; the inner radius and the minimum flange of each die below.
#pragma once

#include <QPainter>
#include <QRectF>

#include "window/bending_chart.h"

namespace cintrelle::toolkit {

// Paints the page into `page` (device units) with the painter as it stands.
void PaintChartPage(QPainter& painter, const QRectF& page, const BendingChart& chart);

}  // namespace cintrelle::toolkit
