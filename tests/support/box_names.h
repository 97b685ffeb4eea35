// The window's boxes by role, with the role's name for failure messages and
// test rows: the inputs in the order the recalculation's texts are listed,
// then what a successful recalculation writes.
#pragma once

#include <array>
#include <string_view>

#include "window/window_fields.h"

namespace cintrelle::testing_support {

using Box = EditBox WindowFields::*;

struct NamedBox {
  Box box;
  std::string_view name;
};

inline constexpr std::array<NamedBox, 7> kInputBoxes = {{
    {&WindowFields::thickness, "thickness"},
    {&WindowFields::bend_angle, "bend_angle"},
    {&WindowFields::bent_length, "bent_length"},
    {&WindowFields::yield_strength, "yield_strength"},
    {&WindowFields::elongation, "elongation"},
    {&WindowFields::chosen_die, "chosen_die"},
    {&WindowFields::inner_radius, "inner_radius"},
}};

inline constexpr std::array<NamedBox, 8> kWrittenBoxes = {{
    {&WindowFields::recommended_dies, "recommended_dies"},
    {&WindowFields::bending_force, "bending_force"},
    {&WindowFields::minimum_flange, "minimum_flange"},
    {&WindowFields::bend_deduction, "bend_deduction"},
    {&WindowFields::punch_depth, "punch_depth"},
    {&WindowFields::angular_correction, "angular_correction"},
    {&WindowFields::deformation_rate, "deformation_rate"},
    {&WindowFields::thickness_reduction, "thickness_reduction"},
}};

// The role's name; empty for a member that is no box of the window.
inline std::string_view NameOf(Box box) {
  for (const NamedBox& named : kInputBoxes) {
    if (named.box == box) return named.name;
  }
  for (const NamedBox& named : kWrittenBoxes) {
    if (named.box == box) return named.name;
  }
  return {};
}

// The design name that the role table gives the box: the name the Qt
// binding's widget carries.
inline std::string_view DesignNameOf(Box box) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == box) return role.name;
  }
  return {};
}

// The box whose role has this name; nullptr for none.
inline Box BoxOfRole(std::string_view name) {
  for (const NamedBox& named : kInputBoxes) {
    if (named.name == name) return named.box;
  }
  for (const NamedBox& named : kWrittenBoxes) {
    if (named.name == name) return named.box;
  }
  return nullptr;
}

}  // namespace cintrelle::testing_support
