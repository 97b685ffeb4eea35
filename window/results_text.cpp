#include "window/results_text.h"

#include "window/accessible_text.h"

namespace cintrelle {

std::string ResultsText(const WindowFields& window) {
  std::string text;
  for (const BoxRole& role : kBoxRoles) {
    const EditBox& box = window.*role.box;
    text += CaptionOf(role) + '\t' + box.Text() + '\t' + UnitOf(role);
    if (box.GetColor() == kSilver) {
      text += '\t';
      text += kStaleWarning;
    } else if (box.GetColor() == kRed) {
      text += '\t';
      text += role.red_warning.empty() ? std::string_view("Fond rouge") : role.red_warning;
    }
    text += '\n';
  }
  return text;
}

}  // namespace cintrelle
