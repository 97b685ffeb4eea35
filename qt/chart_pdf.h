// The bending chart as a PDF file for the command line: the page the window
// saves and prints (chart_page.h), painted off screen, so that no display is
// needed. The one place of the command line that draws: it makes a Qt
// application on the offscreen platform when there is none.
#pragma once

#include <string>

#include "window/bending_chart.h"

namespace cintrelle::qt {

// The PDF file's bytes; throws std::runtime_error, in French, when Qt could
// not paint it.
std::string ChartPdf(const BendingChart& chart);

}  // namespace cintrelle::qt
