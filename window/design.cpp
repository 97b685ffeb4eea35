#include "window/design.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "calc/program_identity.h"

namespace cintrelle::design {

namespace {

constexpr Control Picture() {
  return {"Image1", Kind::Picture, kPictureOffsetX, 0, 850, 321, "", kBlack, "", -1};
}

constexpr Control Label(std::string_view name, int left, int top, int width,
                        std::string_view caption, std::string_view hint = "") {
  return {name, Kind::Label, left, top, width, 13, caption, kGray, hint, -1};
}

constexpr Control BlackLabel(std::string_view name, int left, int top, int width,
                             std::string_view caption, std::string_view hint = "") {
  return {name, Kind::Label, left, top, width, 13, caption, kBlack, hint, -1};
}

constexpr Control Edit(std::string_view name, int left, int top, int width, std::string_view text,
                       Color background, int tab, std::string_view hint = "") {
  return {name, Kind::Edit, left, top, width, 21, text, background, hint, tab};
}

constexpr Control Spinner(std::string_view name, int left, int top, int width, int height,
                          bool horizontal, std::int16_t position, int tab,
                          std::string_view hint = "") {
  return {name, Kind::Spinner, left, top, width,      height,
          "",   kGray,         hint, tab, horizontal, position};
}

}  // namespace

const std::array<Control, kControlCount> kControls = {
    Picture(),
    Label("label1", 199, 37, 46, "Epaisseur", "Epaisseur de la tôle à plier"),
    BlackLabel("Label2", 640, 296, 127, "Calculateur de pliage " CINTRELLE_SHORT_VERSION,
               "Pliage en l'air sur presse plieuse : efforts, rayons et cotes"),
    Label("Label3", 199, 69, 55, "Angle du pli", "Angle entre les deux faces intérieures du pli"),
    Label("Label4", 199, 101, 70, "Longueur pliée", "Il s'agit de la longueur SOUS l'outil"),
    Label("Label5", 487, 61, 92, "FORCE de PLIAGE"),
    Label("Label6", 487, 85, 83, "Bord minimum b : "),
    Label("Label7", 487, 109, 40, "DeltaL : "),
    Label("Label8", 487, 133, 135, "PROFONDEUR DE PLIAGE"),
    Label("Label10", 487, 181, 106, "Taux de déformation : "),
    Label("Label11", 687, 133, 16, "mm"),
    Label("Label12", 687, 109, 16, "mm"),
    Label("Label13", 687, 85, 16, "mm"),
    Label("Label14", 335, 101, 16, "mm"),
    Label("Label16", 327, 69, 10, "d°"),
    Label("Label17", 327, 37, 16, "mm"),
    Label("Label18", 687, 61, 36, "Tonnes"),
    Label("Label19", 687, 181, 8, "%"),
    Label("Label20", 687, 157, 29, "mm.d°"),
    Label("Label21", 487, 157, 94, "Correction angulaire"),
    Label("Label22", 207, 269, 14, "Re", "Limite elastique du matériau"),
    Label("Label23", 343, 269, 15, "A%", "Allongement pourcent"),
    Label("Label24", 279, 269, 32, "N/mm²"),
    Label("Label25", 415, 269, 8, "%"),
    Label("Label28", 199, 133, 87, "Vés recommandés"),
    Label("Label29", 199, 165, 43, "Vé choisi", "Largeur de la matrice"),
    Label("Label30", 327, 165, 16, "mm"),
    Label("Label31", 375, 133, 16, "mm"),
    Label("Label32", 327, 197, 16, "mm"),
    Label("Label33", 199, 197, 84, "Rayon interieur Ri", "Rayon interieur de pliage"),
    Label("Label34", 487, 205, 125, "Reduction de l'épaisseur : "),
    Label("Label35", 687, 205, 8, "%"),
    BlackLabel("Label9", 24, 296, 143, "                            "),
    Edit("ed_ep", 288, 32, 33, "1", kBlack, 0),
    Edit("ed_angle_pli", 288, 64, 33, "90", kBlack, 1),
    Spinner("UpDown1", 360, 24, 23, 41, false, 3, 2),
    Edit("Ed_long", 288, 96, 41, "1000", kBlack, 3),
    Edit("Ed_force", 632, 56, 41, "12", kPurple, 4),
    Edit("Ed_bord_mini", 632, 80, 41, "5.6", kPurple, 5),
    Edit("Ed_dl", 632, 104, 41, "-2.4", kPurple, 6),
    Edit("Ed_p", 632, 128, 41, "4", kPurple, 7),
    Edit("Ed_tdef", 632, 176, 41, "23", kPurple, 8, kRuptureHint),
    Edit("Ed_cor", 632, 152, 41, "0.4", kPurple, 9),
    Edit("Ed_re", 232, 264, 41, "235", kBlue, 10),
    Edit("Ed_apcent", 368, 264, 41, "33", kBlue, 11),
    Edit("Ed_veconseil", 288, 128, 81, "8 - 10", kPurple, 12),
    Edit("ed_ve", 288, 160, 33, "8", kBlack, 13),
    Edit("Ed_ri", 288, 192, 33, "1.3", kPurple, 14),
    Spinner("UpDown2", 352, 160, 23, 25, true, 1, 15, "Choisissez la largeur de la matrice"),
    Edit("Ed_redux", 632, 200, 41, "23", kPurple, 16, kRuptureHint),
};

const Control* Find(std::string_view name) {
  const auto it = std::find_if(kControls.begin(), kControls.end(),
                               [&](const Control& c) { return c.name == name; });
  return it == kControls.end() ? nullptr : &*it;
}

const Control& Get(std::string_view name) {
  const Control* control = Find(name);
  if (control == nullptr) throw std::logic_error("no control named " + std::string(name));
  return *control;
}

int NextOnRow(const Control& label) {
  int next = kWindow.client_width;
  for (const Control& other : kControls) {
    const bool same_row =
        label.top < other.top + other.height && other.top < label.top + label.height;
    if (other.kind != Kind::Picture && same_row && other.left > label.left) {
      next = std::min(next, other.left);
    }
  }
  return next;
}

}  // namespace cintrelle::design
