// The bending chart as a printed page, as the Linux window prints it: A4
// landscape, a header with the window's Re, A%, angle and length, the forces
// for every thickness by every die, the inner radius and minimum flange of
// each die, a legend and a footer. Every figure is a text of the chart
// (window/bending_chart.h), drawn as it stands.
#pragma once

#include "win32/page_canvas.h"
#include "window/bending_chart.h"
#include "window/printed_page.h"

namespace cintrelle::win32 {

// The sheet, in page units (tenths of a millimetre).
inline constexpr double kPageWidth = kPageWidthUnits;
inline constexpr double kPageHeight = kPageHeightUnits;

void PaintChartPage(PageCanvas& canvas, const BendingChart& chart);

}  // namespace cintrelle::win32
