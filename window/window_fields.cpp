#include "window/window_fields.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "calc/die_table.h"
#include "calc/thickness_steps.h"
#include "window/design.h"

namespace cintrelle {

const std::array<BoxRole, 15> kBoxRoles = {{
    {"ed_ep", &WindowFields::thickness, "label1", "Label17"},
    {"ed_angle_pli", &WindowFields::bend_angle, "Label3", "Label16"},
    {"Ed_long", &WindowFields::bent_length, "Label4", "Label14"},
    {"Ed_re", &WindowFields::yield_strength, "Label22", "Label24"},
    {"Ed_apcent", &WindowFields::elongation, "Label23", "Label25"},
    {"ed_ve", &WindowFields::chosen_die, "Label29", "Label30"},
    {"Ed_ri", &WindowFields::inner_radius, "Label33", "Label32"},
    {"Ed_veconseil", &WindowFields::recommended_dies, "Label28", "Label31"},
    {"Ed_force", &WindowFields::bending_force, "Label5", "Label18", texts::Key::kForceWarning},
    {"Ed_bord_mini", &WindowFields::minimum_flange, "Label6", "Label13"},
    {"Ed_dl", &WindowFields::bend_deduction, "Label7", "Label12"},
    {"Ed_p", &WindowFields::punch_depth, "Label8", "Label11"},
    {"Ed_cor", &WindowFields::angular_correction, "Label21", "Label20"},
    {"Ed_tdef", &WindowFields::deformation_rate, "Label10", "Label19",
     texts::Key::kDeformationWarning},
    {"Ed_redux", &WindowFields::thickness_reduction, "Label34", "Label35"},
}};

const std::array<SpinnerRole, 2> kSpinnerRoles = {{
    {"UpDown1", &WindowFields::thickness_spinner, "label1", "ed_ep",
     static_cast<int>(kThicknessSteps.size()), texts::Key::kThicknessSpinnerName,
     texts::Key::kNextThickness, texts::Key::kPreviousThickness},
    {"UpDown2", &WindowFields::die_spinner, "Label29", "ed_ve", kDieCount,
     texts::Key::kDieSpinnerName, texts::Key::kNextDie, texts::Key::kPreviousDie},
}};

const BoxRole* BoxRoleNamed(std::string_view name) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.name == name) return &role;
  }
  return nullptr;
}

const SpinnerRole* SpinnerRoleNamed(std::string_view name) {
  for (const SpinnerRole& role : kSpinnerRoles) {
    if (role.name == name) return &role;
  }
  return nullptr;
}

namespace {

// A member is built from the design row of the control that plays its role.
template <class Role, class Member>
const design::Control& DesignOf(const Role& roles, Member member) {
  for (const auto& role : roles) {
    if constexpr (std::is_same_v<Member, EditBox WindowFields::*>) {
      if (role.box == member) return design::Get(role.name);
    } else {
      if (role.spinner == member) return design::Get(role.name);
    }
  }
  throw std::logic_error("a member of the window has no role");
}

EditBox DesignBox(Form& form, EditBox WindowFields::*member) {
  const design::Control& c = DesignOf(kBoxRoles, member);
  return EditBox(form, std::string(c.text), c.background);
}

Spinner DesignSpinner(Form& form, Spinner WindowFields::*member) {
  const design::Control& c = DesignOf(kSpinnerRoles, member);
  int positions = 0;
  for (const SpinnerRole& role : kSpinnerRoles) {
    if (role.spinner == member) positions = role.positions;
  }
  return Spinner(form, c.horizontal, 1, static_cast<std::int16_t>(positions), c.position);
}

}  // namespace

WindowFields::WindowFields(Form& form)
    : thickness(DesignBox(form, &WindowFields::thickness)),
      bend_angle(DesignBox(form, &WindowFields::bend_angle)),
      bent_length(DesignBox(form, &WindowFields::bent_length)),
      yield_strength(DesignBox(form, &WindowFields::yield_strength)),
      elongation(DesignBox(form, &WindowFields::elongation)),
      chosen_die(DesignBox(form, &WindowFields::chosen_die)),
      inner_radius(DesignBox(form, &WindowFields::inner_radius)),
      recommended_dies(DesignBox(form, &WindowFields::recommended_dies)),
      bending_force(DesignBox(form, &WindowFields::bending_force)),
      minimum_flange(DesignBox(form, &WindowFields::minimum_flange)),
      bend_deduction(DesignBox(form, &WindowFields::bend_deduction)),
      punch_depth(DesignBox(form, &WindowFields::punch_depth)),
      angular_correction(DesignBox(form, &WindowFields::angular_correction)),
      deformation_rate(DesignBox(form, &WindowFields::deformation_rate)),
      thickness_reduction(DesignBox(form, &WindowFields::thickness_reduction)),
      thickness_spinner(DesignSpinner(form, &WindowFields::thickness_spinner)),
      die_spinner(DesignSpinner(form, &WindowFields::die_spinner)) {}

EditBox* WindowFields::BoxNamed(std::string_view name) {
  const BoxRole* role = BoxRoleNamed(name);
  return role != nullptr ? &(this->*role->box) : nullptr;
}

Spinner* WindowFields::SpinnerNamed(std::string_view name) {
  const SpinnerRole* role = SpinnerRoleNamed(name);
  return role != nullptr ? &(this->*role->spinner) : nullptr;
}

Spinner* WindowFields::SpinnerOf(std::string_view box_name) {
  for (const SpinnerRole& role : kSpinnerRoles) {
    if (role.box == box_name) return &(this->*role.spinner);
  }
  return nullptr;
}

}  // namespace cintrelle
