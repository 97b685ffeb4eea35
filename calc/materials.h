// Common sheet materials, with the figures the calculator needs: the minimum
// yield strength Re the force is computed with, and the minimum elongation
// A% the deformation rate is compared with; the tensile strength range Rm for
// information; the thickness range and test the figures are for, and where
// they come from.
#pragma once

#include <array>
#include <string_view>

namespace cintrelle {

struct Material {
  std::string_view designation;  // as the standard writes it: "S235JR", "EN AW-5754 H111"
  std::string_view standard;     // "EN 10025-2"
  int yield_strength;            // Re, N/mm²
  int elongation;                // A, %
  int tensile_min;               // Rm, N/mm²
  int tensile_max;               // 0: the standard gives no maximum
  std::string_view figures_for;  // thickness range, gauge length, direction
  std::string_view source;       // document, maker or publisher, address
  // The figures no source read confirms, and what was taken instead; empty
  // when every figure is cited.
  std::string_view unverified = {};
};

extern const std::array<Material, 12> kMaterials;

// By designation, ignoring case and blanks ("en aw-5754 h111", "s235jr");
// nullptr when there is none.
const Material* MaterialNamed(std::string_view designation);

}  // namespace cintrelle
