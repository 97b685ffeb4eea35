// The window driven by hand to a part's inputs, the oracle of the command
// line: a started window on a recording error box; the length typed first
// (its own recalculation, for the die shown), then the material chosen from
// its menu, the other texts, and the die last, whose edit recalculates for
// everything typed. What it shows, by the command line's keys.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/materials.h"
#include "cli/output_keys.h"
#include "tests/support/recording_error_box.h"
#include "window/calculator_window.h"

namespace cintrelle::testing_support {

struct TypedWindow {
  // By cli::kOutputKeys, the error's place empty; the flags "true" or "false".
  std::array<std::string, cli::kOutputKeys.size()> values;
  // The error box the die's edit showed; empty when none.
  std::string error;
};

// In a session whose decimal separator is `separator`.
inline TypedWindow TypeAsAUser(
    const std::array<std::optional<std::string>, cli::kInputCount>& texts, const Material* material,
    std::string_view separator = ".") {
  RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow w(application);
  w.SetDecimalSeparator(separator);
  StartUp(w);
  w.Show();
  const auto input = [&](std::size_t i) -> EditBox& { return w.*cli::kOutputKeys[i].box; };
  constexpr std::size_t kLength = 2;
  constexpr std::size_t kDie = 5;
  if (texts[kLength]) input(kLength).UserEdit(*texts[kLength]);
  // The material from the "Matériau" menu: Re and A%, then the die's handler.
  if (material != nullptr) w.ChooseMaterial(*material);
  for (std::size_t i = 0; i < cli::kInputCount; ++i) {
    if (i != kLength && i != kDie && texts[i]) input(i).UserEdit(*texts[i]);
  }
  const std::size_t errors_before = box.texts.size();
  w.chosen_die.UserEdit(texts[kDie].value_or(w.chosen_die.Text()));
  TypedWindow shown;
  if (box.texts.size() > errors_before) shown.error = box.texts.back();
  for (std::size_t k = 0; k < cli::kOutputKeys.size(); ++k) {
    const cli::OutputKey& key = cli::kOutputKeys[k];
    if (key.kind == cli::KeyKind::kError) continue;
    const EditBox& b = w.*key.box;
    shown.values[k] =
        key.kind == cli::KeyKind::kRed ? (b.GetColor() == kRed ? "true" : "false") : b.Text();
  }
  return shown;
}

}  // namespace cintrelle::testing_support
