#include "window/stale_marks.h"

#include <cstddef>

#include "window/window_fields.h"

namespace cintrelle {

const std::array<EditBox WindowFields::*, 7> kRecalculationInputs = {
    &WindowFields::chosen_die,   &WindowFields::yield_strength, &WindowFields::thickness,
    &WindowFields::inner_radius, &WindowFields::bend_angle,     &WindowFields::bent_length,
    &WindowFields::elongation,
};

const std::array<EditBox WindowFields::*, 8> kRecalculationOutputs = {
    &WindowFields::recommended_dies, &WindowFields::bending_force,
    &WindowFields::minimum_flange,   &WindowFields::bend_deduction,
    &WindowFields::punch_depth,      &WindowFields::angular_correction,
    &WindowFields::deformation_rate, &WindowFields::thickness_reduction,
};

void StaleMarks::Remember(const WindowFields& f) {
  RecalculationMemory& memory = memory_.emplace();
  for (std::size_t i = 0; i < kRecalculationInputs.size(); ++i) {
    memory.inputs[i] = (f.*kRecalculationInputs[i]).Text();
  }
  for (std::size_t i = 0; i < kRecalculationOutputs.size(); ++i) {
    memory.outputs[i] = (f.*kRecalculationOutputs[i]).Text();
  }
}

void StaleMarks::Forget(WindowFields& f) {
  memory_.reset();
  Show(f);
}

void StaleMarks::Show(WindowFields& f) const {
  if (held_) return;
  bool inputs_changed = false;
  for (std::size_t i = 0; memory_ && i < kRecalculationInputs.size(); ++i) {
    inputs_changed = inputs_changed || (f.*kRecalculationInputs[i]).Text() != memory_->inputs[i];
  }
  for (std::size_t i = 0; i < kRecalculationOutputs.size(); ++i) {
    EditBox& box = f.*kRecalculationOutputs[i];
    box.SetStale(memory_ && (inputs_changed || box.Text() != memory_->outputs[i]));
  }
}

}  // namespace cintrelle
