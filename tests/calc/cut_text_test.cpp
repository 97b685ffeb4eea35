// A cut result's text is the text of Truncate(x × n) / n, written straight
// from the integer; each row is checked against that slower road as well.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "calc/cut_text.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/real.h"

namespace cintrelle {
namespace {

struct CutRow {
  long double x;
  int n;
  const char* separator;
  const char* text;
};

void PrintTo(const CutRow& row, std::ostream* out) {
  *out << static_cast<double>(row.x) << " cut to 1/" << row.n << " with '" << row.separator << "'";
}

class CutTextRows : public testing::TestWithParam<CutRow> {};

TEST_P(CutTextRows, WritesTheTruncatedQuotient) {
  const CutRow& row = GetParam();
  const NumberFormat format{row.separator};
  EXPECT_EQ(CutText(row.x, row.n, format), row.text);
  EXPECT_EQ(CutText(row.x, row.n, format),
            FormatReal((Truncate(Real(row.x) * row.n) / row.n).value(), format));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CutTextRows,
    testing::Values(CutRow{9.79L, 1, ".", "9"}, CutRow{-0.0277L, 100, ".", "-0.02"},
                    CutRow{-0.04L, 10, ".", "0"}, CutRow{5.6L, 10, ".", "5.6"},
                    CutRow{5.6L, 10, ",", "5,6"}, CutRow{-2.45L, 100, "\u066B", "-2\u066B45"},
                    CutRow{0.0L, 100, ".", "0"}, CutRow{-0.0L, 1, ".", "0"},
                    CutRow{-0.999L, 1, ".", "0"}, CutRow{3.10L, 100, ".", "3.1"},
                    CutRow{3.05L, 100, ".", "3.05"}, CutRow{-7.0L, 10, ".", "-7"},
                    CutRow{1.0L, 100, ".", "1"}, CutRow{0.01L, 100, ".", "0.01"},
                    // Around the 15 digits where the integer road ends.
                    CutRow{999999999999999.9L, 1, ".", "999999999999999"},
                    CutRow{99999999999999.99L, 10, ".", "99999999999999.9"},
                    CutRow{1E15L, 1, ".", "1E15"}, CutRow{-1E15L, 100, ".", "-1E15"},
                    CutRow{1.5E300L, 10, ".", "1.5E300"}));

TEST(CutText, OverflowsWhereTheProductDoes) {
  EXPECT_THROW(CutText(std::numeric_limits<long double>::max(), 10, NumberFormat{}), Overflow);
  EXPECT_EQ(CutText(std::numeric_limits<long double>::max(), 1, NumberFormat{}),
            FormatReal(std::numeric_limits<long double>::max(), NumberFormat{}));
}

}  // namespace
}  // namespace cintrelle
