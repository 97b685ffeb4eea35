// One développé worked out on the window as it starts: the thickness, die,
// radius and bent length given typed into their boxes (the others keep their start-up
// texts), then the window model's own rule, which writes nothing into them.
// The failure is the error box's text, as for a part.
//
// One calculator serves any number of parts, each from the window at
// start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/materials.h"
#include "cli/csv_dialect.h"
#include "cli/part_calculator.h"
#include "texts/language.h"
#include "window/flat_length.h"
#include "window/measured_deductions.h"

namespace cintrelle::cli {

struct FlatLengthInputs {
  std::optional<std::string_view> thickness, die, radius;  // none: the start-up text
  std::optional<std::string_view> length;                  // the bent length, for a blank
  const Material* material = nullptr;
  // Lists (cli/list_text.h), one angle fewer than dimensions.
  std::string_view dimensions, angles;
  // The shop's measured deductions for the part's material; none: the
  // formula's for every bend.
  const MeasuredDeductions* measured = nullptr;
};

class FlatLengthCalculator {
 public:
  // Numbers and lists as the dialect writes them: "," between the items and
  // "." in numbers, as the command line's options, unless told.
  explicit FlatLengthCalculator(const CsvDialect& dialect = {},
                                texts::Language language = texts::Language::kFrench)
      : dialect_(dialect), language_(language), part_(dialect.Numbers(), language) {}

  // False when the calculation failed, with Error() the error box's text.
  bool Compute(const FlatLengthInputs& inputs);

  const FlatLength& Result() const { return result_; }
  const std::string& Error() const { return error_; }
  // What the développé read: the boxes' texts, and the radius it took.
  const std::string& Thickness() const { return part_.Fields().thickness.Text(); }
  const std::string& Die() const { return part_.Fields().chosen_die.Text(); }
  const std::string& Radius() const { return radius_; }
  // The window the part was typed into (its bent length, for a blank).
  const WindowFields& Fields() const { return part_.Fields(); }

 private:
  CsvDialect dialect_;
  texts::Language language_;
  PartCalculator part_;
  std::vector<std::string> dimensions_, angles_;
  FlatLength result_;
  std::string radius_;
  std::string error_;
};

}  // namespace cintrelle::cli
