// The part's profile: its geometry against the part's dimensions, and how it
// is drawn on a canvas (tests/window/recording_canvas.h): to scale within
// its area, its dimensions upright beside their flanges, and why a part is
// not drawn.
#include "window/part_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/window/recording_canvas.h"
#include "tests/window/window_fixture.h"
#include "window/flat_length_page.h"
#include "window/page_layout.h"

namespace cintrelle {
namespace {

using testing_support::Drawn;
using testing_support::RecordingCanvas;
using Texts = std::vector<std::string>;

constexpr BendDirection kUp = BendDirection::kUp;
constexpr BendDirection kDown = BendDirection::kDown;

class PartProfileTest : public testing_support::WindowTest {
 protected:
  // The window's thickness, die and radius as typed, without Enter.
  FlatLengthSheet Sheet(const std::string& thickness, const std::string& die, PartRows rows) {
    w.thickness.SetTextSilently(thickness);
    w.chosen_die.SetTextSilently(die);
    w.inner_radius.SetTextSilently("");
    return WorkOutSheet(w, w.Format(), std::move(rows));
  }
  // 2 mm, die 16 (radius 2.6), 50 / 100 / 50, two bends of 90° up.
  FlatLengthSheet WorkedExample() {
    return Sheet("2", "16", {{"50", "100", "50"}, {"90", "90"}, {kUp, kUp}});
  }
};

double Length(const ProfileDimension& d) {
  return std::hypot(d.to.x - d.from.x, d.to.y - d.from.y);
}

PageBox BoundsOf(const std::vector<PagePoint>& points) {
  double left = points.front().x, right = left, top = points.front().y, bottom = top;
  for (const PagePoint& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

TEST_F(PartProfileTest, TheWorkedExampleIsAUOfItsOuterDimensions) {
  const PartProfile profile = ProfileOf(WorkedExample());
  ASSERT_EQ(profile.failure, "");
  // The sharps of a square bend are the section's corners: 100 wide, 50 high.
  const PageBox bounds = BoundsOf(profile.section);
  EXPECT_NEAR(bounds.width, 100, 1e-9);
  EXPECT_NEAR(bounds.height, 50, 1e-9);
  EXPECT_EQ(profile.extent, bounds);
  EXPECT_EQ(profile.section.front(), profile.section.back());
  // The longest flange level, the other two rising from its ends: a U.
  const ProfileDimension& base = profile.dimensions[1];
  EXPECT_NEAR(base.to.y - base.from.y, 0, 1e-9);
  EXPECT_GT(base.to.x - base.from.x, 0);
  EXPECT_LT(profile.dimensions[0].to.y - profile.dimensions[0].from.y, 0);
  EXPECT_GT(profile.dimensions[2].to.y - profile.dimensions[2].from.y, 0);
  EXPECT_EQ(base.text, "100");
}

struct PartRow {
  const char* name;
  Texts dimensions, angles;
  std::vector<BendDirection> directions;
};

const PartRow kParts[] = {
    {"Square", {"50", "50"}, {"90"}, {kUp}},
    {"Obtuse", {"40", "70.5"}, {"135"}, {kDown}},
    {"Acute", {"60", "45"}, {"30"}, {kUp}},
    {"Flat", {"20", "30"}, {"180"}, {kUp}},
    {"ZOfFive",
     {"30", "80", "25", "120", "40"},
     {"90", "120", "45", "100"},
     {kUp, kDown, kDown, kUp}},
};

void PrintTo(const PartRow& row, std::ostream* out) { *out << row.name; }

class PartProfileParts : public PartProfileTest, public ::testing::WithParamInterface<PartRow> {};

// Each flange's dimension line is as long as its dimension, to the sharp of
// a bend of 90° or more and to the outer tangent of an acute one.
TEST_P(PartProfileParts, EveryDimensionLineIsItsDimension) {
  const PartRow& part = GetParam();
  const FlatLengthSheet sheet = Sheet("3", "25", {part.dimensions, part.angles, part.directions});
  ASSERT_TRUE(sheet.part.has_value());
  const PartProfile profile = ProfileOf(sheet);
  ASSERT_EQ(profile.failure, "");
  ASSERT_EQ(profile.dimensions.size(), part.dimensions.size());
  for (std::size_t i = 0; i < part.dimensions.size(); ++i) {
    const double expected = std::stod(part.dimensions[i]);
    EXPECT_NEAR(Length(profile.dimensions[i]), expected, 1e-9 * expected) << "flange " << i + 1;
    EXPECT_EQ(profile.dimensions[i].text, part.dimensions[i]);
  }
}

// Drawn in its area as large as it fits: every corner of the section and
// every dimension's text inside the area, each text upright (turned less
// than a quarter either way) and standing outside the section's band.
TEST_P(PartProfileParts, IsDrawnWithinItsAreaWithItsDimensionsUpright) {
  const PartRow& part = GetParam();
  const PartProfile profile =
      ProfileOf(Sheet("3", "25", {part.dimensions, part.angles, part.directions}));
  RecordingCanvas canvas;
  const PageBox area{100, 50, 800, 600};
  TextStyle text;
  text.size = 12;
  const double scale = PaintProfile(canvas, area, profile, {4, text, ProfileFit::kFill});
  EXPECT_GT(scale, 0);
  const std::vector<Drawn> polygons = canvas.Of(Drawn::Kind::kPolygon);
  ASSERT_FALSE(polygons.empty());
  // The sheet first, then two arrows for each dimension.
  EXPECT_EQ(polygons.size(), 1 + 2 * part.dimensions.size());
  EXPECT_TRUE(polygons.front().filled && polygons.front().outlined);
  EXPECT_TRUE(testing_support::Within(BoundsOf(polygons.front().points), area));
  // As large as it fits: the room left around its extent for the
  // dimensions, 12 mm of the canvas on each side, is all that stands free
  // across or down.
  const double units = scale * 4;
  const double free_across = area.width - profile.extent.width * units;
  const double free_down = area.height - profile.extent.height * units;
  EXPECT_TRUE(std::abs(free_across - 2 * 12 * 4) < 1e-9 || std::abs(free_down - 2 * 12 * 4) < 1e-9)
      << free_across << " " << free_down;
  EXPECT_GE(free_across, 2 * 12 * 4 - 1e-9);
  EXPECT_GE(free_down, 2 * 12 * 4 - 1e-9);
  const std::vector<Drawn> texts = canvas.Of(Drawn::Kind::kTurnedText);
  ASSERT_EQ(texts.size(), part.dimensions.size());
  for (const Drawn& t : texts) {
    EXPECT_GE(t.degrees, -90) << t.text;
    EXPECT_LT(t.degrees, 90) << t.text;
    EXPECT_TRUE(testing_support::Within({t.origin.x, t.origin.y, 0, 0}, area)) << t.text;
    // Its box holds its text, centred on the turned frame's origin.
    EXPECT_NEAR(t.box.left + t.box.width / 2, 0, 1e-9);
    EXPECT_NEAR(t.box.top + t.box.height / 2, 0, 1e-9);
    EXPECT_GE(t.box.width, canvas.TextWidth(t.text, t.style));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PartProfileParts, ::testing::ValuesIn(kParts),
                         testing_support::RowName());

// Two flanges' dimensions meet at the virtual sharp of a bend of 90° or
// more, up or down.
TEST_F(PartProfileTest, TheDimensionsMeetAtTheSharpOfABendOf90OrMore) {
  for (const char* angle : {"90", "135", "170.5", "179.9"}) {
    for (const BendDirection direction : {kUp, kDown}) {
      const PartProfile profile = ProfileOf(Sheet("3", "25", {{"80", "60"}, {angle}, {direction}}));
      const PagePoint gap = profile.dimensions[0].to - profile.dimensions[1].from;
      EXPECT_LT(std::hypot(gap.x, gap.y), 1e-9) << angle << (direction == kUp ? " up" : " down");
    }
  }
}

// An acute bend's dimension runs to the tangent of its outer face: the
// farthest the part reaches along the level flange.
TEST_F(PartProfileTest, AnAcuteBendsDimensionEndsAtItsOuterTangent) {
  for (const char* angle : {"30", "89.5", "1"}) {
    const PartProfile profile = ProfileOf(Sheet("3", "25", {{"200", "45"}, {angle}, {kUp}}));
    EXPECT_NEAR(BoundsOf(profile.section).Right(), profile.dimensions[0].to.x, 1e-3) << angle;
  }
}

struct ScaleRow {
  const char* name;
  Texts dimensions;
  const char* scale;
};

void PrintTo(const ScaleRow& row, std::ostream* out) { *out << row.name; }

class ProfileScales : public PartProfileTest, public ::testing::WithParamInterface<ScaleRow> {};

// The page draws at the largest standard scale that fits its profile's
// room, and writes it under the profile.
TEST_P(ProfileScales, ThePageTakesTheLargestStandardScaleThatFits) {
  const Texts& texts = GetParam().dimensions;
  const FlatLengthSheet sheet =
      Sheet("1", "6", {texts, Texts(texts.size() - 1, "90"), std::vector(texts.size() - 1, kUp)});
  const PageBox mm = FlatLengthProfileArea();
  RecordingCanvas canvas;
  const double drawn =
      PaintProfile(canvas, {mm.left * 10, mm.top * 10, mm.width * 10, mm.height * 10},
                   ProfileOf(sheet), {10, PageType(kNotePoints), ProfileFit::kStandardScale});
  EXPECT_EQ(ScaleText(drawn, sheet.format), GetParam().scale);
  RecordingCanvas page;
  PaintFlatLengthPage(page, sheet);
  EXPECT_NE(page.FindText(std::string("Échelle ") + GetParam().scale), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProfileScales,
                         ::testing::Values(ScaleRow{"WorkedExample", {"50", "100", "50"}, "1:1"},
                                           ScaleRow{"Half", {"150", "50"}, "1:2"},
                                           ScaleRow{"Fifth", {"300", "500"}, "1:5"},
                                           ScaleRow{"Twice", {"60", "30"}, "2:1"},
                                           ScaleRow{"TenTimes", {"12", "12"}, "10:1"},
                                           ScaleRow{"Large", {"4E5", "2E5"}, "1:5000"}),
                         testing_support::RowName());

// What stands where the part would be, centred in the area, in the failure's
// grey, broken into lines to fit it; no scale is drawn.
void ExpectSaid(const PartProfile& profile, const std::string& why) {
  RecordingCanvas canvas;
  const PageBox area{0, 0, 400, 300};
  TextStyle text;
  text.size = 12;
  EXPECT_EQ(PaintProfile(canvas, area, profile, {3, text, ProfileFit::kFill}), 0);
  ASSERT_EQ(canvas.All().size(), 1u);
  const Drawn& said = canvas.All().front();
  EXPECT_EQ(said.kind, Drawn::Kind::kText);
  EXPECT_EQ(said.text, why);
  EXPECT_EQ(said.box, area);
  EXPECT_EQ(said.place.across, Across::kCentre);
  EXPECT_EQ(said.place.down, Down::kCentre);
  EXPECT_TRUE(said.place.wrap);
  EXPECT_EQ(said.style.ink, (Color{90, 90, 90}));
}

TEST_F(PartProfileTest, AFlangeShorterThanItsBendsIsNotDrawn) {
  // Each square bend takes Ri + e = 4.6 off the middle flange: the rule
  // refuses the part, and the profile gives its message.
  const FlatLengthSheet sheet = Sheet("2", "16", {{"50", "9.1", "50"}, {"90", "90"}, {kUp, kDown}});
  ASSERT_FALSE(sheet.part.has_value());
  const PartProfile profile = ProfileOf(sheet);
  EXPECT_EQ(profile.failure, "La cote 2 est plus courte que ses plis.");
  EXPECT_TRUE(profile.section.empty());
  ExpectSaid(profile, "La cote 2 est plus courte que ses plis.");
  // 9.2 is just long enough: the two arcs meet.
  EXPECT_EQ(ProfileOf(Sheet("2", "16", {{"50", "9.2", "50"}, {"90", "90"}, {kUp, kDown}})).failure,
            "");
}

TEST_F(PartProfileTest, APartTooLargeForTheDrawingIsNotDrawn) {
  const FlatLengthSheet sheet = Sheet("2", "16", {{"1E4000", "50"}, {"90"}, {kUp}});
  ASSERT_TRUE(sheet.part.has_value());
  const std::string why = "Profil non dessiné : la pièce est trop grande pour être dessinée.";
  EXPECT_EQ(ProfileOf(sheet).failure, why);
  ExpectSaid(ProfileOf(sheet), why);
}

// A part the drawing's numbers hold but no canvas can show: its scale to
// the area is beyond any number.
TEST_F(PartProfileTest, APartTooSmallForTheAreaSaysSo) {
  const PartProfile profile =
      ProfileOf(Sheet("1E-320", "16", {{"3E-320", "2E-320"}, {"180"}, {kUp}}));
  ASSERT_EQ(profile.failure, "");
  ExpectSaid(profile, "Profil non dessiné : la pièce est trop petite pour être dessinée.");
}

TEST_F(PartProfileTest, AFailedPartHasNoProfileAndNoReason) {
  const PartProfile profile = ProfileOf(Sheet("2", "16", {{"50", "0"}, {"90"}, {kUp}}));
  EXPECT_TRUE(profile.section.empty());
  EXPECT_EQ(profile.failure, "");
  RecordingCanvas canvas;
  TextStyle text;
  text.size = 12;
  EXPECT_EQ(PaintProfile(canvas, {0, 0, 400, 300}, profile, {3, text, ProfileFit::kFill}), 0);
  EXPECT_TRUE(canvas.All().empty());
}

}  // namespace
}  // namespace cintrelle
