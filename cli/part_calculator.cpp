#include "cli/part_calculator.h"

#include <cstddef>
#include <stdexcept>

#include "calc/number_text.h"

namespace cintrelle::cli {

PartCalculator::PartCalculator(const NumberFormat& numbers, texts::Language language)
    : application_(box_, std::string(kProgramName), language) {
  window_.SetDecimalSeparator(numbers.decimal_separator);
  StartUp(window_);
  window_.Show();
  // The window starts without an error box; one here is a fault of the program.
  if (box_.shown) throw std::logic_error("the window did not start: " + box_.text);
  for (std::size_t i = 0; i < kBoxRoles.size(); ++i) {
    const EditBox& box = window_.*kBoxRoles[i].box;
    start_texts_[i] = box.Text();
    start_colors_[i] = box.GetColor();
  }
  for (std::size_t i = 0; i < kSpinnerRoles.size(); ++i) {
    start_positions_[i] = (window_.*kSpinnerRoles[i].spinner).Position();
  }
}

void PartCalculator::Reset() {
  // A part starts from no calculation: nothing of the last one is stale.
  window_.stale_marks.Forget(window_);
  for (std::size_t i = 0; i < kBoxRoles.size(); ++i) {
    EditBox& box = window_.*kBoxRoles[i].box;
    box.SetTextSilently(start_texts_[i]);
    box.SetColor(start_colors_[i]);
  }
  for (std::size_t i = 0; i < kSpinnerRoles.size(); ++i) {
    (window_.*kSpinnerRoles[i].spinner).SetPosition(start_positions_[i]);
  }
  box_.text.clear();
  box_.shown = false;
}

void PartCalculator::Enter(const PartInputs& inputs) {
  Reset();
  // Typed without their change handlers: the one recalculation comes after
  // every text is in place.
  if (inputs.material != nullptr) {
    window_.yield_strength.SetTextSilently(IntegerText(inputs.material->yield_strength));
    window_.elongation.SetTextSilently(IntegerText(inputs.material->elongation));
  }
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (inputs.texts[i]) {
      (window_.*kOutputKeys[i].box).SetTextSilently(std::string(*inputs.texts[i]));
    }
  }
}

bool PartCalculator::Compute(const PartInputs& inputs) {
  Enter(inputs);
  application_.Deliver([this] { window_.OnDieChanged(); });
  return !box_.shown;
}

}  // namespace cintrelle::cli
