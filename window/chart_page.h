// The bending chart as a printed page: A4 landscape, a header with the
// window's Re, A%, angle and length, the forces for every thickness by every
// die, the inner radius and minimum flange of each die, a legend and a
// footer. Every figure is a text of the chart (window/bending_chart.h),
// drawn as it stands.
//
// Laid out once, in page units, on any canvas: the screen's preview, the
// printer and the PDF of either binding.
#pragma once

#include <cstddef>

#include "window/bending_chart.h"
#include "window/page_canvas.h"

namespace cintrelle {

// The document's title, in the PDF and the print queue.
inline constexpr char kChartDocument[] = "Abaque de pliage";

// The whole sheet, white where nothing is drawn.
void PaintChartPage(PageCanvas& canvas, const BendingChart& chart);

// Where the force of a thickness (row) and a die (column) stands on the
// sheet, in millimetres from its top-left corner.
PageBox ChartForceCell(const BendingChart& chart, std::size_t row, std::size_t column);

}  // namespace cintrelle
