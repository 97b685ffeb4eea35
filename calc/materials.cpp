#include "calc/materials.h"

#include <cctype>

#include "texts/catalogue.h"

namespace cintrelle {

using texts::Key;

const std::array<Material, 12> kMaterials = {{
    {"S235JR", "EN 10025-2", 235, 24, 360, 510, Key::kMaterialStructuralTransverseFiguresFor,
     Key::kMaterialS235JRSource},
    {"S275JR", "EN 10025-2", 275, 23, 410, 560, Key::kMaterialS275JRFiguresFor,
     Key::kMaterialS275JRSource, Key::kMaterialS275JRUnconfirmed},
    {"S355JR", "EN 10025-2", 355, 20, 470, 630, Key::kMaterialStructuralTransverseFiguresFor,
     Key::kMaterialS355JRSource},
    {"DC01", "EN 10130", 280, 28, 270, 410, Key::kMaterialColdRolledSteelFiguresFor,
     Key::kMaterialDC01Source},
    {"DC04", "EN 10130", 210, 38, 270, 350, Key::kMaterialColdRolledSteelFiguresFor,
     Key::kMaterialDC04Source},
    {"DX51D+Z", "EN 10346", 280, 22, 270, 500, Key::kMaterialDX51DZFiguresFor,
     Key::kMaterialDX51DZSource, Key::kMaterialDX51DZUnconfirmed},
    {"1.4301", "EN 10088-2", 230, 45, 540, 750, Key::kMaterialColdRolledStainlessFiguresFor,
     Key::kMaterialStainless14301Source, Key::kMaterialStainless14301Unconfirmed},
    {"1.4404", "EN 10088-2", 240, 40, 530, 680, Key::kMaterialColdRolledStainlessFiguresFor,
     Key::kMaterialStainless14404Source, Key::kMaterialStainless14404Unconfirmed},
    {"1.4016", "EN 10088-2", 260, 20, 450, 600, Key::kMaterialStainless14016FiguresFor,
     Key::kMaterialStainless14016Source},
    {"EN AW-1050A H14", "EN 485-2", 85, 2, 105, 145, Key::kMaterialAluminium1050AH14FiguresFor,
     Key::kMaterialAluminium1050AH14Source, Key::kMaterialAluminium1050AH14Unconfirmed},
    {"EN AW-5754 H111", "EN 485-2", 80, 16, 190, 240, Key::kMaterialAluminium5754H111FiguresFor,
     Key::kMaterialAluminium5754H111Source},
    {"EN AW-6082 T6", "EN 485-2", 260, 7, 310, 0, Key::kMaterialAluminium6082T6FiguresFor,
     Key::kMaterialAluminium6082T6Source},
}};

namespace {

// Blanks and case aside: "EN AW-5754 H111" and "en aw-5754h111" name the
// same material.
bool SameName(std::string_view a, std::string_view b) {
  const auto next = [](std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i < s.size() ? std::tolower(static_cast<unsigned char>(s[i++])) : -1;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    const int x = next(a, i);
    const int y = next(b, j);
    if (x != y) return false;
    if (x < 0) return true;
  }
}

}  // namespace

std::string_view FiguresFor(const Material& material, texts::Language language) {
  return texts::Pattern(language, material.figures_for);
}

std::string_view FiguresSource(const Material& material, texts::Language language) {
  return texts::Pattern(language, material.source);
}

std::string_view FiguresUnconfirmed(const Material& material, texts::Language language) {
  return material.unconfirmed ? texts::Pattern(language, *material.unconfirmed)
                              : std::string_view();
}

const Material* MaterialNamed(std::string_view designation) {
  for (const Material& m : kMaterials) {
    if (SameName(m.designation, designation)) return &m;
  }
  return nullptr;
}

}  // namespace cintrelle
