// One part worked out as the window would: the window as it starts, each
// given text typed into its box, then one recalculation, as after an edit of
// the chosen die, with the error box's text recorded instead of shown.
//
// One calculator serves any number of parts: before each, every box, colour
// and arrow is put back as it stood at start-up, so no part sees another.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/program_identity.h"
#include "cli/output_keys.h"
#include "texts/language.h"
#include "window/application.h"
#include "window/calculator_window.h"

namespace cintrelle::cli {

// What a part is given. A material types its Re and A% first; an explicit
// text for either wins over it. Inputs not given keep their start-up texts.
struct PartInputs {
  std::array<std::optional<std::string_view>, kInputCount> texts;  // by kInputNames
  const Material* material = nullptr;
};

class PartCalculator {
 public:
  // The window reads and writes its numbers with the format's separator, as
  // it does in a session of that separator.
  // Its error box speaks `language`.
  explicit PartCalculator(const NumberFormat& numbers = {},
                          texts::Language language = texts::Language::kFrench);
  PartCalculator(const PartCalculator&) = delete;
  PartCalculator& operator=(const PartCalculator&) = delete;

  // Works the part out; false when the calculation failed, with Error() the
  // error box's text. Fields() then holds what the window would show.
  bool Compute(const PartInputs& inputs);

  const WindowFields& Fields() const { return window_; }
  const std::string& Error() const { return box_.text; }

  // Types the inputs into the boxes of the window at start-up, without the
  // recalculation: for the chart, which recalculates on its own.
  void Enter(const PartInputs& inputs);

 private:
  struct RecordingBox : ErrorBox {
    void Show(const std::string& /*caption*/, const ErrorText& error) override {
      text = error.text;
      shown = true;
    }
    std::string text;
    bool shown = false;
  };

  void Reset();

  RecordingBox box_;
  Application application_{box_, std::string(kProgramName)};
  CalculatorWindow window_{application_};
  std::array<std::string, kBoxRoles.size()> start_texts_;
  std::array<Color, kBoxRoles.size()> start_colors_{};
  std::array<std::int16_t, kSpinnerRoles.size()> start_positions_{};
};

}  // namespace cintrelle::cli
