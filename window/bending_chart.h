// The bending chart ("Abaque de pliage"): the force the window would show for
// every thickness step (rows) and every die of the table (columns), for the
// material, angle and length the window holds, with the dies recommended for
// each thickness marked; below it the inner radius and the minimum flange of
// each die.
//
// Every figure comes from the window's own recalculation, run on a scratch
// copy of the window's inputs with the thickness step and the die set as the
// arrows would: the same texts, the same truncation, the same red.
//
// As the press makers publish one chart for mild steel and one for
// stainless, the chart can give each cell's force from the tensile strength
// Rm instead (calc/press_load.h), cut to whole tonnes as the window's force
// box is, red from 50 tonnes; everything else is the recalculation's. The
// footer says which rule and which Rm.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "texts/language.h"
#include "window/window_fields.h"

namespace cintrelle {

struct ChartCell {
  std::string force;  // the force box's text; empty when the calculation failed
  bool red = false;   // the force box would turn red
  bool recommended = false;
  std::string error;  // the error box's text when the calculation failed
};

// The rule of the cells' force: the window's, on Re, or the tensile
// strength's, with Rm as typed (in the window's format).
struct ChartRule {
  bool tensile = false;
  std::string rm;
};

struct BendingChart {
  // The texts the chart is for, as the window holds them.
  std::string yield_strength;
  std::string elongation;
  std::string bend_angle;
  std::string bent_length;
  // Row and column headings, as the thickness and die boxes would show them.
  std::vector<std::string> thicknesses;
  std::vector<std::string> dies;
  std::vector<std::vector<ChartCell>> cells;  // [thickness][die]
  // Per die; empty where no calculation for the die succeeded.
  std::vector<std::string> radii;
  std::vector<std::string> flanges;
  // Which rule the forces follow, for the page's foot.
  std::string footer;
  // The language of the footer and of the chart's page.
  texts::Language language = texts::Language::kFrench;

  // The error box's text for the first cell that failed, row by row; empty
  // when every cell was worked out.
  std::string FirstError() const;
  // That failure as it was thrown, for the window to show it as its own;
  // null when every cell was worked out.
  std::exception_ptr first_failure;
};

// Throws the Exception of an Rm that does not read (or is not above 0).
BendingChart ComputeBendingChart(const WindowFields& window, const NumberFormat& format,
                                 const ChartRule& rule = {},
                                 texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
