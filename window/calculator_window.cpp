#include "window/calculator_window.h"

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "calc/die_table.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/thickness_steps.h"
#include "window/arrow_steps.h"
#include "window/die_recommendation.h"
#include "window/recalculation.h"

namespace cintrelle {

namespace {

// An arrow steps from the value its box shows; when the text cannot be read,
// from the position the spinner last gave.
template <class Table, class Read>
std::optional<int> ArrowTarget(const Spinner& spinner, const Table& table, const EditBox& box,
                               Read read, Arrow arrow) {
  try {
    return StepFromValue(table, read(box.Text()), arrow);
  } catch (const ConversionError&) {
    return spinner.Stepped(arrow);
  }
}

}  // namespace

CalculatorWindow::CalculatorWindow(Application& application)
    : Form(application), WindowFields(static_cast<Form&>(*this)) {
  chosen_die.OnChange = [this] { OnDieChanged(); };
  bent_length.OnChange = [this] { OnLengthChanged(); };
  thickness_spinner.OnClick = [this](Arrow arrow) { OnThicknessArrow(arrow); };
  die_spinner.OnClick = [this](Arrow arrow) { OnDieArrow(arrow); };
}

void CalculatorWindow::Create() {
  thickness.SetText("1");
  chosen_die.SetText("6");
  recommended_dies.SetText("6 - 8");
  die_spinner.SetPosition(0);
}

void CalculatorWindow::OnThicknessArrow(Arrow arrow) {
  // The steps as the box shows them: the double 0.8 lies above the 0.8 that
  // its text reads as, and "0.8" must step on to "1".
  std::array<long double, kThicknessSteps.size()> shown_steps{};
  for (std::size_t i = 0; i < shown_steps.size(); ++i) {
    shown_steps[i] = ReadReal(FormatReal(ThicknessAt(static_cast<int>(i) + 1), Format()), Format());
  }
  const std::optional<int> step = ArrowTarget(
      thickness_spinner, shown_steps, thickness,
      [this](const std::string& text) { return ReadReal(text, Format()); }, arrow);
  if (!step) return;
  thickness_spinner.SetPosition(*step);
  thickness.SetText(FormatReal(ThicknessAt(*step), Format()));
  // The recommendation writes its die without notice; the results are then
  // worked out once, for that die, whether or not its text changed.
  if (const int die = RecommendDies(*this, Format()); die != 0) die_spinner.SetPosition(die);
  Recalculate(*this, Format());
}

void CalculatorWindow::OnDieArrow(Arrow arrow) {
  const std::optional<int> position =
      ArrowTarget(die_spinner, kDieWidths, chosen_die, ReadInteger, arrow);
  if (!position) return;
  die_spinner.SetPosition(*position);
  chosen_die.SetText(IntegerText(DieWidthAt(*position)));
}

void CalculatorWindow::OnDieChanged() { Recalculate(*this, Format()); }

void CalculatorWindow::OnLengthChanged() { Recalculate(*this, Format()); }

void CalculatorWindow::PressEnter() {
  App().Deliver([this] { Recalculate(*this, Format()); });
}

void CalculatorWindow::ChooseMaterial(const Material& material) {
  App().Deliver([&] {
    yield_strength.SetText(IntegerText(material.yield_strength));
    elongation.SetText(IntegerText(material.elongation));
    // As when the die is typed again: its handler, once, whatever changed.
    chosen_die.OnChange();
  });
}

std::optional<BendingChart> CalculatorWindow::WorkOutChart() {
  std::optional<BendingChart> chart;
  App().Deliver([&] {
    BendingChart computed = ComputeBendingChart(*this, Format());
    if (computed.first_failure) std::rethrow_exception(computed.first_failure);
    chart = std::move(computed);
  });
  return chart;
}

void StartUp(CalculatorWindow& window) {
  window.App().Deliver([&] { window.Create(); });
}

}  // namespace cintrelle
