// Results that land on a truncation boundary: the last bit of the value
// decides the figure shown. Each thickness has the digits to pick one extended
// value; die 6 at 90°.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/box_names.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;

struct BoundaryRow {
  std::string name;
  std::string thickness;
  testing_support::Box box;
  std::string shown;
};
void PrintTo(const BoundaryRow& row, std::ostream* out) { *out << row.name; }

class OnABoundary : public WindowTest, public testing::WithParamInterface<BoundaryRow> {};

TEST_P(OnABoundary, ShowsTheFigureOfTheLastBit) {
  const BoundaryRow& row = GetParam();
  w.thickness.UserEdit(row.thickness);
  w.chosen_die.UserEdit("6");
  EXPECT_EQ((w.*row.box).Text(), row.shown);
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, OnABoundary,
    testing::Values(
        // The extended D lies just below halfway between the doubles 2 - 2^-52
        // and 2, so rounds down: "-1.9". One unit more is halfway and ties to 2: "-2".
        BoundaryRow{"DeductionJustBelowTwo", "1.0405989838480565102", &WindowFields::bend_deduction,
                    "-1.9"},
        // P is 2.16 plus less than one unit in its last bit: one unit less shows "2.15".
        BoundaryRow{"DepthJustAboveTwoPointSixteen", "1.0279393923933998409",
                    &WindowFields::punch_depth, "2.16"}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle
