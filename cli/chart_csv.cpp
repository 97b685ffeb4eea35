#include "cli/chart_csv.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/csv_field.h"

namespace cintrelle::cli {

namespace {

void AppendRow(std::string& out, std::string_view heading, const std::vector<std::string>& cells) {
  AppendCsvField(out, heading);
  for (const std::string& cell : cells) {
    out += ',';
    AppendCsvField(out, cell);
  }
  out += '\n';
}

}  // namespace

void AppendChartCsv(std::string& out, const BendingChart& chart) {
  AppendRow(out, "epaisseur", chart.dies);
  std::vector<std::string> forces;
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    forces.clear();
    for (const ChartCell& cell : chart.cells[row]) forces.push_back(cell.force);
    AppendRow(out, chart.thicknesses[row], forces);
  }
  AppendRow(out, "rayon", chart.radii);
  AppendRow(out, "bord_mini", chart.flanges);
}

}  // namespace cintrelle::cli
