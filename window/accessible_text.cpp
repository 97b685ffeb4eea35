#include "window/accessible_text.h"

#include <array>

#include "window/design.h"

namespace cintrelle {

namespace {

// Each edit box and spinner with the labels that name it on screen.
struct Naming {
  std::string_view control;
  std::string_view caption;  // a label's name
  std::string_view unit;     // a label's name, or empty
};

constexpr std::array<Naming, 17> kNamings = {{
    {"ed_ep", "label1", "Label17"},
    {"UpDown1", "label1", ""},
    {"ed_angle_pli", "Label3", "Label16"},
    {"Ed_long", "Label4", "Label14"},
    {"Ed_veconseil", "Label28", "Label31"},
    {"ed_ve", "Label29", "Label30"},
    {"UpDown2", "Label29", ""},
    {"Ed_ri", "Label33", "Label32"},
    {"Ed_force", "Label5", "Label18"},
    {"Ed_bord_mini", "Label6", "Label13"},
    {"Ed_dl", "Label7", "Label12"},
    {"Ed_p", "Label8", "Label11"},
    {"Ed_cor", "Label21", "Label20"},
    {"Ed_tdef", "Label10", "Label19"},
    {"Ed_redux", "Label34", "Label35"},
    {"Ed_re", "Label22", "Label24"},
    {"Ed_apcent", "Label23", "Label25"},
}};

const Naming* NamingOf(std::string_view control) {
  for (const Naming& n : kNamings) {
    if (n.control == control) return &n;
  }
  return nullptr;
}

// "Bord minimum b : " reads "Bord minimum b".
std::string_view Trimmed(std::string_view caption) {
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) {
    caption.remove_suffix(1);
  }
  return caption;
}

std::string_view WarningOf(std::string_view control) {
  if (control == "Ed_force") return "Fond rouge : force de 50 tonnes ou plus.";
  if (control == "Ed_tdef") return "Fond rouge : taux de déformation égal ou supérieur à A%.";
  return {};
}

}  // namespace

std::string AccessibleName(std::string_view control) {
  const Naming* n = NamingOf(control);
  if (n == nullptr) return std::string(control);
  std::string name(Trimmed(design::Get(n->caption).text));
  if (design::Get(control).kind == design::Kind::UpDown) {
    name += control == "UpDown1" ? " : épaisseurs standard" : " : largeurs de matrice standard";
  }
  if (!n->unit.empty()) name += " (" + std::string(design::Get(n->unit).text) + ")";
  return name;
}

std::string AccessibleDescription(std::string_view control, Color background) {
  std::string hint(design::Get(control).hint);
  if (hint.empty()) {
    if (const Naming* n = NamingOf(control)) hint = design::Get(n->caption).hint;
  }
  const std::string_view warning = WarningOf(control);
  if (background != clRed || warning.empty()) return hint;
  return hint.empty() ? std::string(warning) : std::string(warning) + " " + hint;
}

std::string AccessibleArrowName(std::string_view spinner, bool rising) {
  if (spinner == "UpDown1") return rising ? "Epaisseur suivante" : "Epaisseur précédente";
  return rising ? "Vé suivant" : "Vé précédent";
}

}  // namespace cintrelle
