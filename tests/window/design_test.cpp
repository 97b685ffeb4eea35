// The design table as the window uses it: every control has its part (a box
// or spinner its role, a label the control it names), the controls are
// listed in the order the window makes them, none overlaps another, all
// stand in the client area, Tab meets the boxes in the window's order, and
// each hint stands on what it explains.
#include "window/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/program_identity.h"
#include "window/window_fields.h"

namespace cintrelle::design {
namespace {

// The design row of a box or spinner of the window, found through its role.
const Control& Of(EditBox WindowFields::*box) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == box) return Get(role.name);
  }
  throw std::logic_error("a box without a role");
}

const Control& Of(Spinner WindowFields::*spinner) {
  for (const SpinnerRole& role : kSpinnerRoles) {
    if (role.spinner == spinner) return Get(role.name);
  }
  throw std::logic_error("a spinner without a role");
}

// The label that names a box on screen.
const Control& CaptionOf(EditBox WindowFields::*box) {
  return Get(BoxRoleNamed(Of(box).name)->caption);
}

// The labels that name a box or spinner: captions and units.
std::set<std::string_view> NamingLabels() {
  std::set<std::string_view> labels;
  for (const BoxRole& role : kBoxRoles) labels.insert({role.caption, role.unit});
  for (const SpinnerRole& role : kSpinnerRoles) labels.insert(role.caption);
  return labels;
}

int Bottom(const Control& c) { return c.top + c.height; }

TEST(Design, EveryEditBoxAndSpinnerPlaysItsOwnRole) {
  std::set<std::string_view> names;
  for (const Control& c : kControls) {
    EXPECT_TRUE(names.insert(c.name).second) << "two controls named " << c.name;
    if (c.kind == Kind::Edit) {
      EXPECT_NE(BoxRoleNamed(c.name), nullptr) << c.name;
    } else if (c.kind == Kind::Spinner) {
      EXPECT_NE(SpinnerRoleNamed(c.name), nullptr) << c.name;
    }
  }
  for (const BoxRole& role : kBoxRoles) {
    const Control* box = Find(role.name);
    ASSERT_NE(box, nullptr) << role.name;
    EXPECT_EQ(box->kind, Kind::Edit) << role.name;
  }
  for (const SpinnerRole& role : kSpinnerRoles) {
    const Control* spinner = Find(role.name);
    ASSERT_NE(spinner, nullptr) << role.name;
    EXPECT_EQ(spinner->kind, Kind::Spinner) << role.name;
  }
}

TEST(Design, EachBoxIsNamedByItsCaptionAndUnitOnItsTextLine) {
  // The caption on the box's left, the unit on its right, their line of the
  // design font 5 pixels under the box's top and 3 over its bottom, where
  // the box writes its own text.
  for (const BoxRole& role : kBoxRoles) {
    const Control& box = Get(role.name);
    for (const std::string_view name : {role.caption, role.unit}) {
      const Control* label = Find(name);
      ASSERT_NE(label, nullptr) << role.name << ": " << name;
      EXPECT_EQ(label->kind, Kind::Label) << name;
      EXPECT_EQ(label->top - box.top, 5) << role.name << ": " << name;
      EXPECT_EQ(Bottom(box) - Bottom(*label), 3) << role.name << ": " << name;
    }
    EXPECT_LT(Get(role.caption).left, box.left) << role.name;
    EXPECT_GE(Get(role.unit).left, box.left + box.width) << role.name;
  }
}

TEST(Design, EachSpinnerStandsRightOfTheBoxItStepsOverItsWholeHeight) {
  for (const SpinnerRole& role : kSpinnerRoles) {
    const Control& spinner = Get(role.name);
    const BoxRole* box_role = BoxRoleNamed(role.box);
    ASSERT_NE(box_role, nullptr) << role.name;
    const Control& box = Get(role.box);
    const Control& unit = Get(box_role->unit);
    EXPECT_EQ(role.caption, box_role->caption) << role.name << " is named as its box";
    EXPECT_GE(spinner.left, unit.left + unit.width) << role.name;
    EXPECT_LE(spinner.top, box.top) << role.name;
    EXPECT_GE(Bottom(spinner), Bottom(box)) << role.name;
  }
}

TEST(Design, BelowTheControlsStandTheCreditAndABlankLabelOnBlack) {
  // Every label that names no control: the credit line, which says what the
  // program is, and a label of blanks that shows nothing.
  const std::set<std::string_view> naming = NamingLabels();
  int lowest = 0;
  std::vector<const Control*> strip;
  for (const Control& c : kControls) {
    if (c.kind == Kind::Label && naming.count(c.name) == 0) {
      strip.push_back(&c);
    } else if (c.kind != Kind::Picture) {
      lowest = std::max(lowest, Bottom(c));
    }
  }
  ASSERT_EQ(strip.size(), 2u);
  const auto credit =
      std::find_if(strip.begin(), strip.end(), [](const Control* c) { return !c->hint.empty(); });
  ASSERT_NE(credit, strip.end());
  const Control& blank = *strip[credit == strip.begin() ? 1 : 0];
  EXPECT_EQ((*credit)->text, "Calculateur de pliage " CINTRELLE_SHORT_VERSION);
  EXPECT_EQ(blank.text, std::string(28, ' '));
  EXPECT_EQ(blank.hint, "");
  for (const Control* c : strip) {
    EXPECT_EQ(c->background, kBlack) << c->name;
    EXPECT_GT(c->top, lowest) << c->name;
    EXPECT_EQ(c->height, CaptionOf(&WindowFields::thickness).height) << c->name;
  }
}

TEST(Design, ListsThePictureThenTheLabelsThenTheRestInTabOrder) {
  // The order the window makes them in: the picture under everything, the
  // labels painted over it, then the boxes and spinners by their tab
  // places, numbered from 0 without a gap.
  ASSERT_EQ(kControls.front().kind, Kind::Picture);
  EXPECT_EQ(kControls.front().tab_order, -1);
  int tab = -1;
  bool past_labels = false;
  for (std::size_t i = 1; i < kControls.size(); ++i) {
    const Control& c = kControls[i];
    EXPECT_NE(c.kind, Kind::Picture) << "row " << i << ", " << c.name;
    if (c.kind == Kind::Label) {
      EXPECT_FALSE(past_labels) << c.name;
      EXPECT_EQ(c.tab_order, -1) << c.name;
      continue;
    }
    past_labels = true;
    EXPECT_EQ(c.tab_order, tab + 1) << c.name;
    tab = c.tab_order;
  }
}

TEST(Design, TabMeetsTheBoxesInTheWindowsOrder) {
  // The bend's inputs, the results down their column but the deformation
  // rate before the angular correction above it, the material, the dies and
  // the radius, the thickness reduction last. The spinners keep their places
  // in it, though Tab passes them by.
  const std::vector<std::string_view> walk = {
      Of(&WindowFields::thickness).name,           Of(&WindowFields::bend_angle).name,
      Of(&WindowFields::thickness_spinner).name,   Of(&WindowFields::bent_length).name,
      Of(&WindowFields::bending_force).name,       Of(&WindowFields::minimum_flange).name,
      Of(&WindowFields::bend_deduction).name,      Of(&WindowFields::punch_depth).name,
      Of(&WindowFields::deformation_rate).name,    Of(&WindowFields::angular_correction).name,
      Of(&WindowFields::yield_strength).name,      Of(&WindowFields::elongation).name,
      Of(&WindowFields::recommended_dies).name,    Of(&WindowFields::chosen_die).name,
      Of(&WindowFields::inner_radius).name,        Of(&WindowFields::die_spinner).name,
      Of(&WindowFields::thickness_reduction).name,
  };
  std::vector<const Control*> stops;
  for (const Control& c : kControls) {
    if (c.tab_order >= 0) stops.push_back(&c);
  }
  std::sort(stops.begin(), stops.end(),
            [](const Control* a, const Control* b) { return a->tab_order < b->tab_order; });
  std::vector<std::string_view> met;
  for (const Control* c : stops) met.push_back(c->name);
  EXPECT_EQ(met, walk);
}

bool Overlap(const Control& a, const Control& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(Design, NoTwoControlsOverlapAboveThePicture) {
  for (std::size_t i = 1; i < kControls.size(); ++i) {
    for (std::size_t j = i + 1; j < kControls.size(); ++j) {
      EXPECT_FALSE(Overlap(kControls[i], kControls[j]))
          << kControls[i].name << " and " << kControls[j].name;
    }
  }
}

TEST(Design, EachHintStandsOnWhatItExplains) {
  // What resting the mouse shows: the captions of the inputs explain them,
  // the two rates' boxes warn of a rupture, the die's arrows say what they
  // choose, and the credit what the program does. Nothing else has a hint.
  const auto credit = std::find_if(kControls.begin(), kControls.end(), [](const Control& c) {
    return c.text == "Calculateur de pliage " CINTRELLE_SHORT_VERSION;
  });
  ASSERT_NE(credit, kControls.end());
  const std::vector<std::pair<std::string_view, std::string_view>> hints = {
      {CaptionOf(&WindowFields::thickness).name, "Epaisseur de la tôle à plier"},
      {CaptionOf(&WindowFields::bend_angle).name, "Angle entre les deux faces intérieures du pli"},
      {CaptionOf(&WindowFields::bent_length).name, "Il s'agit de la longueur SOUS l'outil"},
      {CaptionOf(&WindowFields::yield_strength).name, "Limite elastique du matériau"},
      {CaptionOf(&WindowFields::elongation).name, "Allongement pourcent"},
      {CaptionOf(&WindowFields::chosen_die).name, "Largeur de la matrice"},
      {CaptionOf(&WindowFields::inner_radius).name, "Rayon interieur de pliage"},
      {Of(&WindowFields::deformation_rate).name,
       "Un fond rouge indique une rupture possible au pliage"},
      {Of(&WindowFields::thickness_reduction).name,
       "Un fond rouge indique une rupture possible au pliage"},
      {Of(&WindowFields::die_spinner).name, "Choisissez la largeur de la matrice"},
      {credit->name, "Pliage en l'air sur presse plieuse : efforts, rayons et cotes"},
  };
  for (const Control& c : kControls) {
    const auto row = std::find_if(hints.begin(), hints.end(),
                                  [&](const auto& hint) { return hint.first == c.name; });
    EXPECT_EQ(c.hint, row != hints.end() ? row->second : "") << c.name;
  }
}

TEST(Design, ControlsStandWithinTheClientAreaExceptThePicture) {
  for (const Control& c : kControls) {
    if (c.kind == Kind::Picture) continue;
    EXPECT_GE(c.left, 0) << c.name;
    EXPECT_GE(c.top, 0) << c.name;
    EXPECT_LE(c.left + c.width, kWindow.client_width) << c.name;
    EXPECT_LE(c.top + c.height, kWindow.client_height) << c.name;
  }
  const Control& picture = Get("Image1");
  EXPECT_EQ(picture.left + picture.width, kWindow.client_width);
  EXPECT_EQ(picture.top + picture.height, kWindow.client_height);
}

}  // namespace
}  // namespace cintrelle::design
