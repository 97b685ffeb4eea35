// The bending chart as csv: a header "epaisseur" and the 20 die widths; one
// row per thickness step, the thickness then the force the window would show
// for each die (empty where the calculation fails); then a "rayon" row and a
// "bord_mini" row, one value per die.
#pragma once

#include <string>

#include "window/bending_chart.h"

namespace cintrelle::cli {

void AppendChartCsv(std::string& out, const BendingChart& chart);

}  // namespace cintrelle::cli
