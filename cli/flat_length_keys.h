// The keys of the développé's results, in their order: the inputs (the
// window's thickness, die and radius, the material, the lists of outer
// dimensions and bend angles), then the bends' ΔL, the flat length and the
// error. The inputs but the material name the columns of a batch file and,
// with "--", the command's options. Scripts depend on them: never rename one.
#pragma once

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace cintrelle::cli {

// By the batch's input roles.
enum FlatLengthInput : std::size_t {
  kThicknessText,
  kDieText,
  kRadiusText,
  kDimensionsText,
  kAnglesText
};

inline constexpr std::array<std::string_view, 5> kFlatLengthInputNames = {
    "epaisseur", "ve", "rayon", "cotes", "angles"};

inline constexpr std::array<std::string_view, 9> kFlatLengthKeyNames = {
    "epaisseur", "ve", "rayon", "materiau", "cotes", "angles", "deltal", "developpe", "erreur"};

// With a shop that holds measured deductions, each bend's source follows its
// ΔL: "mesure" or "calcul", one per bend as deltal is. Without, the keys are
// as they always were, so that no script reading them sees a change.
inline constexpr std::string_view kDeductionSourceKey = "deltal_source";
inline constexpr std::array<std::string_view, 10> kFlatLengthSourcedKeyNames = {
    "epaisseur", "ve",     "rayon",         "materiau",  "cotes",
    "angles",    "deltal", "deltal_source", "developpe", "erreur"};

// The inputs come first; a batch's copied columns stand after them.
inline constexpr std::size_t kFlatLengthInputKeys = 6;

// The bends' directions, h or b, for a drawing only: a batch's column, copied
// as it stands, and the command's when --sens or a part's file gives them,
// where a copied column stands.
inline constexpr std::string_view kFlatLengthDirectionsColumn = "sens";

// Whether a batch's column is that one, as the header's names are read:
// blanks and case ignored.
inline bool IsDirectionsColumn(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded == kFlatLengthDirectionsColumn;
}

}  // namespace cintrelle::cli
