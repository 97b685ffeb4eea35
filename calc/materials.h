// Common sheet materials, with the figures the calculator needs: the minimum
// yield strength Re the force is computed with, and the minimum elongation
// A% the deformation rate is compared with; the tensile strength range Rm for
// information; the thickness range and test the figures are for, and where
// they come from.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "texts/catalogue_keys.h"
#include "texts/language.h"

namespace cintrelle {

struct Material {
  std::string_view designation;  // as the standard writes it: "S235JR", "EN AW-5754 H111"
  std::string_view standard;     // "EN 10025-2"
  int yield_strength;            // Re, N/mm²
  int elongation;                // A, %
  int tensile_min;               // Rm, N/mm²
  int tensile_max;               // 0: the standard gives no maximum
  // For a person, from the catalogue (Text and the accessors below): the
  // thickness range, gauge length and direction; the document, maker or
  // publisher and address; the figures no source read confirms and what was
  // taken instead (none when every figure is cited).
  texts::Key figures_for;
  texts::Key source;
  std::optional<texts::Key> unconfirmed = {};
};

extern const std::array<Material, 12> kMaterials;

// By designation, ignoring case and blanks ("en aw-5754 h111", "s235jr");
// nullptr when there is none.
const Material* MaterialNamed(std::string_view designation);

// The texts for a person, in a language; FiguresUnconfirmed is empty when
// every figure is cited.
std::string_view FiguresFor(const Material& material,
                            texts::Language language = texts::Language::kFrench);
std::string_view FiguresSource(const Material& material,
                               texts::Language language = texts::Language::kFrench);
std::string_view FiguresUnconfirmed(const Material& material,
                                    texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
