#include "window/design_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

#include "calc/program_identity.h"
#include "texts/language.h"
#include "window/accessible_text.h"
#include "window/colors.h"
#include "window/design.h"

namespace cintrelle::design {
namespace {

using texts::Language;

// French is the design's own words, to the byte, whatever the catalogue says.
TEST(DesignTexts, TheFrenchIsTheDesignsOwn) {
  EXPECT_EQ(WindowCaption(Language::kFrench), kWindow.caption);
  for (const Control& c : kControls) {
    EXPECT_EQ(CaptionIn(c, Language::kFrench), c.text) << c.name;
    EXPECT_EQ(HintIn(c, Language::kFrench), c.hint) << c.name;
  }
}

// Every French word of the window has its English; what reads alike in both
// (units, "Re", "A%", the blank label) stays the design's.
TEST(DesignTexts, EveryFrenchWordHasItsEnglish) {
  const std::string_view same_in_both[] = {"mm", "%", "N/mm²", "Re", "A%", ""};
  EXPECT_EQ(WindowCaption(Language::kEnglish), "CINTRELLE BENDING CALCULATOR");
  for (const Control& c : kControls) {
    if (c.kind != Kind::Label && c.kind != Kind::Picture) {
      EXPECT_EQ(CaptionIn(c, Language::kEnglish), c.text) << c.name;  // figures, not words
    }
    const std::string caption = CaptionIn(c, Language::kEnglish);
    const std::string hint = HintIn(c, Language::kEnglish);
    const bool universal = std::find(std::begin(same_in_both), std::end(same_in_both), c.text) !=
                               std::end(same_in_both) ||
                           c.text.find_first_not_of(' ') == std::string_view::npos;
    if (c.kind == Kind::Label) {
      EXPECT_EQ(caption == c.text, universal) << c.name << ": " << caption;
    }
    EXPECT_EQ(hint.empty(), c.hint.empty()) << c.name;
    EXPECT_TRUE(c.hint.empty() || hint != c.hint) << c.name;
  }
}

struct Row {
  const char* control;
  const char* caption;
  const char* hint;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.control; }

class EnglishDesignTexts : public testing::TestWithParam<Row> {};

TEST_P(EnglishDesignTexts, InTheTradesWords) {
  const Control& c = Get(GetParam().control);
  if (c.kind == Kind::Label) {
    EXPECT_EQ(CaptionIn(c, Language::kEnglish), GetParam().caption);
  }
  EXPECT_EQ(HintIn(c, Language::kEnglish), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnglishDesignTexts,
    testing::Values(Row{"label1", "Thickness", "Thickness of the sheet to bend"},
                    Row{"Label2", "Bending calculator " CINTRELLE_SHORT_VERSION,
                        "Air bending on a press brake: forces, radii and dimensions"},
                    Row{"Label5", "BENDING FORCE", ""}, Row{"Label18", "tonnes", ""},
                    Row{"Label7", "Bend deduction: ", ""}, Row{"Label8", "PUNCH DEPTH", ""},
                    Row{"Label6", "Minimum flange b: ", ""},
                    Row{"Label29", "Chosen V-die", "Width of the V-die opening"},
                    Row{"Label33", "Inner radius Ri", "Inner radius of the bend"},
                    Row{"Label17", "mm", ""},
                    Row{"Ed_tdef", "", "A red ground warns that the sheet may crack in the bend"},
                    Row{"UpDown2", "", "Choose the width of the V-die"}),
    [](const testing::TestParamInfo<Row>& p) { return std::string(p.param.control); });

struct AccessibleRow {
  const char* control;
  Color background;
  const char* name;
  const char* description;
};

void PrintTo(const AccessibleRow& row, std::ostream* out) { *out << row.control; }

class EnglishAccessibleTexts : public testing::TestWithParam<AccessibleRow> {};

TEST_P(EnglishAccessibleTexts, ReadTheEnglishCaptionsHintsAndWarnings) {
  const AccessibleRow& row = GetParam();
  EXPECT_EQ(AccessibleName(row.control, Language::kEnglish), row.name);
  EXPECT_EQ(AccessibleDescription(row.control, row.background, Language::kEnglish),
            row.description);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnglishAccessibleTexts,
    testing::Values(
        AccessibleRow{"ed_ep", kBlack, "Thickness (mm)", "Thickness of the sheet to bend"},
        AccessibleRow{"ed_angle_pli", kBlack, "Bend angle (deg)",
                      "Angle between the two inner faces of the bend"},
        AccessibleRow{"Ed_bord_mini", kPurple, "Minimum flange b (mm)", ""},
        AccessibleRow{"Ed_force", kRed, "BENDING FORCE (tonnes)",
                      "Red ground: a force of 50 tonnes or more."},
        AccessibleRow{"Ed_tdef", kRed, "Outer fibre strain (%)",
                      "Red ground: strain equal to or above A%. A red ground warns that the sheet "
                      "may crack in the bend"},
        AccessibleRow{"Ed_p", kSilver, "PUNCH DEPTH (mm)",
                      "stale: an input changed since the calculation (Enter to calculate again)"},
        AccessibleRow{"UpDown1", kGray, "Thickness: standard thicknesses",
                      "Thickness of the sheet to bend"},
        AccessibleRow{"UpDown2", kGray, "Chosen V-die: standard V-die widths",
                      "Choose the width of the V-die"}),
    [](const testing::TestParamInfo<AccessibleRow>& p) { return std::string(p.param.control); });

TEST(EnglishAccessibleTexts, NameTheArrows) {
  EXPECT_EQ(AccessibleArrowName("UpDown1", true, Language::kEnglish), "Next thickness");
  EXPECT_EQ(AccessibleArrowName("UpDown1", false, Language::kEnglish), "Previous thickness");
  EXPECT_EQ(AccessibleArrowName("UpDown2", true, Language::kEnglish), "Next V-die");
  EXPECT_EQ(AccessibleArrowName("UpDown2", false, Language::kEnglish), "Previous V-die");
}

}  // namespace
}  // namespace cintrelle::design
