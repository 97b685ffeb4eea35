#include "window/accessible_text.h"

#include <string>

#include "window/design.h"
#include "window/window_fields.h"

namespace cintrelle {

namespace {

// "Bord minimum b : " reads "Bord minimum b".
std::string_view Trimmed(std::string_view caption) {
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) {
    caption.remove_suffix(1);
  }
  return caption;
}

std::string Caption(std::string_view label) {
  return std::string(Trimmed(design::Get(label).text));
}

}  // namespace

std::string CaptionOf(const BoxRole& box) { return Caption(box.caption); }

std::string UnitOf(const BoxRole& box) { return std::string(design::Get(box.unit).text); }

std::string AccessibleName(std::string_view control) {
  if (const BoxRole* box = BoxRoleNamed(control))
    return CaptionOf(*box) + " (" + UnitOf(*box) + ")";
  if (const SpinnerRole* spinner = SpinnerRoleNamed(control)) {
    return Caption(spinner->caption) + std::string(spinner->what);
  }
  return std::string(control);
}

std::string AccessibleDescription(std::string_view control, Color background) {
  std::string hint(design::Get(control).hint);
  std::string_view warning;
  if (const BoxRole* box = BoxRoleNamed(control)) {
    if (hint.empty()) hint = design::Get(box->caption).hint;
    warning = box->red_warning;
  } else if (const SpinnerRole* spinner = SpinnerRoleNamed(control)) {
    if (hint.empty()) hint = design::Get(spinner->caption).hint;
  }
  if (background == kSilver) warning = kStaleWarning;
  if ((background != kRed && background != kSilver) || warning.empty()) return hint;
  return hint.empty() ? std::string(warning) : std::string(warning) + " " + hint;
}

std::string AccessibleArrowName(std::string_view spinner, bool rising) {
  const SpinnerRole* role = SpinnerRoleNamed(spinner);
  if (role == nullptr) return std::string(spinner);
  return std::string(rising ? role->next_arrow : role->previous_arrow);
}

}  // namespace cintrelle
