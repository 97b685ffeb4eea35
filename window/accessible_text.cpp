#include "window/accessible_text.h"

#include <string>

#include "texts/catalogue.h"
#include "window/design.h"
#include "window/design_texts.h"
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

std::string Caption(std::string_view label, texts::Language language) {
  return std::string(Trimmed(design::CaptionIn(design::Get(label), language)));
}

std::string Hint(std::string_view control, texts::Language language) {
  return design::HintIn(design::Get(control), language);
}

}  // namespace

std::string CaptionOf(const BoxRole& box, texts::Language language) {
  return Caption(box.caption, language);
}

std::string UnitOf(const BoxRole& box, texts::Language language) {
  return design::CaptionIn(design::Get(box.unit), language);
}

std::string AccessibleName(std::string_view control, texts::Language language) {
  if (const BoxRole* box = BoxRoleNamed(control))
    return CaptionOf(*box, language) + " (" + UnitOf(*box, language) + ")";
  if (const SpinnerRole* spinner = SpinnerRoleNamed(control)) {
    return texts::Text(language, spinner->what, {Caption(spinner->caption, language)});
  }
  return std::string(control);
}

std::string StaleWarning(texts::Language language) {
  return texts::Text(language, texts::Key::kStaleWarning);
}

std::string AccessibleDescription(std::string_view control, Color background,
                                  texts::Language language) {
  std::string hint = Hint(control, language);
  std::string warning;
  if (const BoxRole* box = BoxRoleNamed(control)) {
    if (hint.empty()) hint = Hint(box->caption, language);
    if (box->red_warning) warning = texts::Text(language, *box->red_warning);
  } else if (const SpinnerRole* spinner = SpinnerRoleNamed(control)) {
    if (hint.empty()) hint = Hint(spinner->caption, language);
  }
  if (background == kSilver) warning = StaleWarning(language);
  if ((background != kRed && background != kSilver) || warning.empty()) return hint;
  return hint.empty() ? warning : warning + " " + hint;
}

std::string AccessibleArrowName(std::string_view spinner, bool rising, texts::Language language) {
  const SpinnerRole* role = SpinnerRoleNamed(spinner);
  if (role == nullptr) return std::string(spinner);
  return texts::Text(language, rising ? role->next_arrow : role->previous_arrow);
}

}  // namespace cintrelle
