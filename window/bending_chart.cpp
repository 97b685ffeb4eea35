#include "window/bending_chart.h"

#include <cstddef>

#include "calc/cut_text.h"
#include "calc/die_table.h"
#include "calc/errors.h"
#include "calc/press_load.h"
#include "calc/suitable_dies.h"
#include "calc/thickness_steps.h"
#include "texts/catalogue.h"
#include "window/application.h"
#include "window/recalculation.h"
#include "window/scratch_window.h"
#include "window/shop.h"

namespace cintrelle {

std::string BendingChart::FirstError() const {
  for (const std::vector<ChartCell>& row : cells) {
    for (const ChartCell& cell : row) {
      if (!cell.error.empty()) return cell.error;
    }
  }
  return {};
}

BendingChart ComputeBendingChart(const WindowFields& window, const NumberFormat& format,
                                 const ChartRule& rule, texts::Language language) {
  BendingChart chart;
  chart.language = language;
  Real Rm = 0;
  if (rule.tensile) {
    const ShopColumn& column =
        ShapeOf(ShopTable::kShopMaterials).columns[shop_material::kTensileMax];
    Rm = ReadReal(CheckedCell(column, rule.rm, format), NumberFormat{});
    chart.footer = texts::Text(language, texts::Key::kChartFooterTensile,
                               {FormatReal(Rm.value(), format), FormatReal(1.42L, format)});
  } else {
    chart.footer = texts::Text(language, texts::Key::kChartFooterYield);
  }
  chart.yield_strength = window.yield_strength.Text();
  chart.elongation = window.elongation.Text();
  chart.bend_angle = window.bend_angle.Text();
  chart.bent_length = window.bent_length.Text();

  ScratchWindow scratch_window;
  WindowFields& scratch = scratch_window.fields;
  scratch.yield_strength.SetText(chart.yield_strength);
  scratch.elongation.SetText(chart.elongation);
  scratch.bend_angle.SetText(chart.bend_angle);
  scratch.bent_length.SetText(chart.bent_length);

  for (int die = 1; die <= kDieCount; ++die) chart.dies.push_back(IntegerText(DieWidthAt(die)));
  chart.radii.resize(chart.dies.size());
  chart.flanges.resize(chart.dies.size());
  for (std::size_t step = 0; step < kThicknessSteps.size(); ++step) {
    const std::string thickness = FormatReal(ThicknessAt(static_cast<int>(step) + 1), format);
    chart.thicknesses.push_back(thickness);
    scratch.thickness.SetText(thickness);
    const SuitableDies suitable = SuitableDiesFor(ReadReal(thickness, format));
    std::vector<ChartCell>& row = chart.cells.emplace_back();
    for (int die = 1; die <= kDieCount; ++die) {
      ChartCell& cell = row.emplace_back();
      cell.recommended = suitable.Contains(die);
      scratch.chosen_die.SetText(chart.dies[static_cast<std::size_t>(die - 1)]);
      try {
        Recalculate(scratch, format);
        if (rule.tensile) {
          // Read as the recalculation has just read them.
          const Real e = ReadReal(scratch.thickness.Text(), format);
          const Real millimetres = ReadReal(scratch.bent_length.Text(), format);
          const Real force = TensileForce(Rm, e, millimetres, DieWidthAt(die));
          cell.force = CutText(force, 1, format);
          cell.red = force >= 50;
        } else {
          cell.force = scratch.bending_force.Text();
          cell.red = scratch.bending_force.GetColor() == kRed;
        }
      } catch (const Exception& e) {
        cell.error = ErrorBoxText(e.MessageIn(language).text);
        if (!chart.first_failure) chart.first_failure = std::current_exception();
        continue;
      }
      const std::size_t column = static_cast<std::size_t>(die - 1);
      if (chart.radii[column].empty()) {
        chart.radii[column] = scratch.inner_radius.Text();
        chart.flanges[column] = scratch.minimum_flange.Text();
      }
    }
  }
  return chart;
}

}  // namespace cintrelle
