// The inner radius each die of the table gives, shown in inner_radius when the die is
// typed: every die, also those that no thickness step recommends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;

struct RadiusRow {
  std::string die;
  std::string radius;
};
void PrintTo(const RadiusRow& row, std::ostream* out) { *out << "die " << row.die; }

class DieRadius : public WindowTest, public testing::WithParamInterface<RadiusRow> {};

TEST_P(DieRadius, IsShownWhenTheDieIsTyped) {
  w.chosen_die.UserEdit(GetParam().die);
  EXPECT_EQ(w.inner_radius.Text(), GetParam().radius);
  EXPECT_TRUE(Errors().empty());
}

const RadiusRow kDies[] = {
    {"6", "1"},    {"8", "1.3"},  {"10", "1.6"}, {"12", "2"},   {"16", "2.6"},
    {"20", "3.3"}, {"25", "4"},   {"32", "5"},   {"40", "6.5"}, {"50", "8"},
    {"63", "10"},  {"80", "13"},  {"100", "16"}, {"125", "20"}, {"160", "26"},
    {"200", "33"}, {"250", "41"}, {"320", "53"}, {"400", "65"}, {"500", "83"},
};

INSTANTIATE_TEST_SUITE_P(Table, DieRadius, testing::ValuesIn(kDies),
                         [](const testing::TestParamInfo<RadiusRow>& p) {
                           return "Die" + p.param.die;
                         });

}  // namespace
}  // namespace cintrelle
