// The fifteen edit boxes and two spinners of the main window, created with
// their design texts, colours and positions. Creating them runs no handler:
// the change handlers are bound afterwards, by the window class.
//
// The design names its controls ("ed_ep", "UpDown1"); the model names their
// roles. kBoxRoles and kSpinnerRoles are the one place where the two meet,
// together with the labels that name each control on screen.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "texts/catalogue_keys.h"

#include "window/fields.h"
#include "window/stale_marks.h"

namespace cintrelle {

struct WindowFields {
  explicit WindowFields(Form& form);

  // Inputs of the bend.
  EditBox thickness;
  EditBox bend_angle;
  EditBox bent_length;
  // Inputs of the material.
  EditBox yield_strength;
  EditBox elongation;
  // The chosen die and its inner radius.
  EditBox chosen_die;
  EditBox inner_radius;
  // What the window computes.
  EditBox recommended_dies;
  EditBox bending_force;
  EditBox minimum_flange;
  EditBox bend_deduction;
  EditBox punch_depth;
  EditBox angular_correction;
  EditBox deformation_rate;
  EditBox thickness_reduction;

  // Their positions are those of the thickness steps and of the die table.
  Spinner thickness_spinner;
  Spinner die_spinner;

  // What the last successful recalculation read and wrote.
  StaleMarks stale_marks;

  // By design name; nullptr when there is none.
  EditBox* BoxNamed(std::string_view name);
  Spinner* SpinnerNamed(std::string_view name);
  // The spinner whose arrows step a box's value; nullptr for most boxes.
  Spinner* SpinnerOf(std::string_view box_name);
};

// An edit box: its design name, its role, the labels beside it, and what
// assistive technologies say first when its background turns red.
struct BoxRole {
  std::string_view name;
  EditBox WindowFields::*box;
  std::string_view caption;  // the label that names it
  std::string_view unit;     // the label of its unit
  std::optional<texts::Key> red_warning = {};
};

// A spinner: its design name, its role, the label that names it, the box
// whose value its arrows step, how many positions it has, and what
// assistive technologies call it and its two arrows.
struct SpinnerRole {
  std::string_view name;
  Spinner WindowFields::*spinner;
  std::string_view caption;
  std::string_view box;
  int positions;
  texts::Key what;  // its name, the caption its argument
  texts::Key next_arrow;
  texts::Key previous_arrow;
};

// In the order of the window's inputs, then its results.
extern const std::array<BoxRole, 15> kBoxRoles;
extern const std::array<SpinnerRole, 2> kSpinnerRoles;

// By design name; nullptr when there is none.
const BoxRole* BoxRoleNamed(std::string_view name);
const SpinnerRole* SpinnerRoleNamed(std::string_view name);

}  // namespace cintrelle
