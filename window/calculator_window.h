// The main window: its fields, its start-up and the handlers of the user's
// actions.
//
//   Create            at start-up, before anything is on screen: thickness "1",
//                     die "6" (the first recalculation), dies "6 - 8"
//   OnDieChanged      the chosen die's text changed: the recalculation
//   OnThicknessArrow  the next thickness step from the one shown, its
//                     recommended dies and the widest of them, then one
//                     recalculation
//   OnDieArrow        the next die of the table from the one shown
//   OnLengthChanged   the bent length changed: recalculate for the die shown
//   PressEnter        Enter in any box: recalculate for the die shown
//   ChooseMaterial    a material of the table: its Re and A% written, then
//                     the results again for the die shown, once
//   WorkOutChart      the chart for what the window holds, or the error box
//
// Handlers catch nothing: a failure ends the handler and the application
// shows it in the error box.
#pragma once

#include <optional>

#include "calc/materials.h"
#include "window/bending_chart.h"
#include "window/fields.h"
#include "window/window_fields.h"

namespace cintrelle {

class CalculatorWindow : public Form, public WindowFields {
 public:
  // Builds the window from its design, then binds the handlers: applying the
  // design runs none of them.
  explicit CalculatorWindow(Application& application);

  void Create();

  void OnThicknessArrow(Arrow arrow);
  void OnDieArrow(Arrow arrow);
  void OnDieChanged();
  void OnLengthChanged();
  // Delivered as an event of its own: a failure shows its error box.
  void PressEnter();
  // Delivered as an event of its own. Re and A% have no change handler: the
  // writes run nothing, then the die's handler runs once, as when the die is
  // typed again; a failure shows its error box and changes no result.
  void ChooseMaterial(const Material& material);
  // Every cell worked out by the recalculation on a scratch copy of the
  // window's inputs; the window itself is left as it is. The first cell that
  // fails is shown in the error box, as the window shows its own failures,
  // and there is no chart.
  std::optional<BendingChart> WorkOutChart();

  // Every text stored marks the figures it leaves behind.
  void TextStored() override { stale_marks.Show(*this); }
};

// Runs Create as the program does when it creates the window: a failure ends
// Create, is shown before the window is, and start-up goes on.
void StartUp(CalculatorWindow& window);

}  // namespace cintrelle
