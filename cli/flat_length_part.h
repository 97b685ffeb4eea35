// The part "developpe" works on: the options given, over the values of a
// part's file when --piece names one (window/part_file.h). Each value the
// options give wins over the file's: a list as a whole, the thickness, die,
// radius, material and reference each on its own.
//
//   --piece u1.json --epaisseur 3     the file's part, 3 mm thick
//   --piece u1.json --cotes 40,40     the file's part with two flanges of
//                                     40, if it has one bend
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/materials.h"
#include "cli/arguments.h"
#include "cli/flat_length_calculator.h"
#include "window/bend_direction.h"
#include "window/part_file.h"

namespace cintrelle::cli {

struct FlatLengthPart {
  std::optional<std::string> thickness, die, radius, length;  // none: the start-up text
  std::string material_name;                                  // as given; empty: none
  std::string reference;
  std::string dimensions, angles;         // lists (cli/list_text.h)
  std::optional<std::string> directions;  // a list; none: every bend up
  // Where each list comes from, for its messages: an option, or the file.
  std::string dimensions_source = "--cotes", angles_source = "--angles",
              directions_source = "--sens";

  // The lists, to be checked; they point into this part.
  FlatLengthLists Lists() const;

  // What the calculator types, with the shop's measured deductions for the
  // part's material when given; it points into this part.
  FlatLengthInputs Inputs(const Material* material,
                          const MeasuredDeductions* measured = nullptr) const;
  // One per bend, up where none is given; the lists must make a part's.
  std::vector<BendDirection> Directions() const;
};

// The options over the file's part (none: the options alone); `file_name`
// names the file in the lists' messages.
FlatLengthPart PartOf(const Arguments& arguments, const std::optional<PartFile>& file,
                      const std::string& file_name);

// The part as its file keeps it, with the texts the développé read.
PartFile PartFileOf(const FlatLengthPart& part, const FlatLengthCalculator& calculator);

}  // namespace cintrelle::cli
