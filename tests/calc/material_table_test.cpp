// The table of sheet materials: the rows the issue lists, each complete and
// cited, and found by name as a user types it.
#include "calc/materials.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace cintrelle {
namespace {

struct Listed {
  std::string_view designation;
  std::string_view standard;
};

constexpr Listed kListed[] = {
    {"S235JR", "EN 10025-2"},
    {"S275JR", "EN 10025-2"},
    {"S355JR", "EN 10025-2"},
    {"DC01", "EN 10130"},
    {"DC04", "EN 10130"},
    {"DX51D+Z", "EN 10346"},
    {"1.4301", "EN 10088-2"},
    {"1.4404", "EN 10088-2"},
    {"1.4016", "EN 10088-2"},
    {"EN AW-1050A H14", "EN 485-2"},
    {"EN AW-5754 H111", "EN 485-2"},
    {"EN AW-6082 T6", "EN 485-2"},
};

TEST(MaterialTable, EveryListedMaterialIsARowCompleteAndCited) {
  ASSERT_EQ(kMaterials.size(), std::size(kListed));
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    const Material& m = kMaterials[i];
    SCOPED_TRACE(std::string(m.designation));
    EXPECT_EQ(m.designation, kListed[i].designation);
    EXPECT_EQ(m.standard, kListed[i].standard);
    EXPECT_GT(m.yield_strength, 0);
    EXPECT_GT(m.elongation, 0);
    EXPECT_GT(m.tensile_min, 0);
    EXPECT_TRUE(m.tensile_max == 0 || m.tensile_max > m.tensile_min);
    // A yield strength lies below the tensile strength (DC01's Re, a
    // maximum, may pass the lowest Rm, not the highest).
    EXPECT_LT(m.yield_strength, m.tensile_max == 0 ? m.tensile_min : m.tensile_max);
    EXPECT_NE(FiguresFor(m).find("mm"), std::string_view::npos) << "no thickness range";
    // Every source names where it can be read.
    EXPECT_NE(FiguresSource(m).find("http"), std::string_view::npos);
  }
}

TEST(MaterialTable, AMaterialIsFoundWhateverItsCaseAndBlanks) {
  EXPECT_EQ(MaterialNamed("s235jr"), &kMaterials[0]);
  EXPECT_EQ(MaterialNamed("en aw-5754h111"), &kMaterials[10]);
  EXPECT_EQ(MaterialNamed(" 1.4301 "), &kMaterials[6]);
  EXPECT_EQ(MaterialNamed("S235"), nullptr);
  EXPECT_EQ(MaterialNamed(""), nullptr);
}

}  // namespace
}  // namespace cintrelle
