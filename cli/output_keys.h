// The keys of the command line's results, in their order: the names of the
// options that type into the input boxes, the columns of a batch file, the
// csv header and the json members. Scripts depend on them: never rename one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "window/window_fields.h"

namespace cintrelle::cli {

enum class KeyKind {
  kInput,   // a box one types into: given, or its start-up text
  kResult,  // a box the calculation writes: empty when it failed
  kRed,     // whether a result box turned red: empty when it failed
  kError,   // the error box's text
};

struct OutputKey {
  std::string_view name;
  KeyKind kind;
  EditBox WindowFields::*box;  // nullptr for the error
};

inline constexpr std::array<OutputKey, 18> kOutputKeys = {{
    {"epaisseur", KeyKind::kInput, &WindowFields::thickness},
    {"angle", KeyKind::kInput, &WindowFields::bend_angle},
    {"longueur", KeyKind::kInput, &WindowFields::bent_length},
    {"re", KeyKind::kInput, &WindowFields::yield_strength},
    {"allongement", KeyKind::kInput, &WindowFields::elongation},
    {"ve", KeyKind::kInput, &WindowFields::chosen_die},
    {"rayon", KeyKind::kInput, &WindowFields::inner_radius},
    {"ves_recommandes", KeyKind::kResult, &WindowFields::recommended_dies},
    {"force", KeyKind::kResult, &WindowFields::bending_force},
    {"force_rouge", KeyKind::kRed, &WindowFields::bending_force},
    {"bord_mini", KeyKind::kResult, &WindowFields::minimum_flange},
    {"delta_l", KeyKind::kResult, &WindowFields::bend_deduction},
    {"profondeur", KeyKind::kResult, &WindowFields::punch_depth},
    {"correction", KeyKind::kResult, &WindowFields::angular_correction},
    {"deformation", KeyKind::kResult, &WindowFields::deformation_rate},
    {"deformation_rouge", KeyKind::kRed, &WindowFields::deformation_rate},
    {"reduction", KeyKind::kResult, &WindowFields::thickness_reduction},
    {"erreur", KeyKind::kError, nullptr},
}};

// The input keys are the first ones, in the order of the boxes they type into.
inline constexpr std::size_t kInputCount = [] {
  std::size_t count = 0;
  while (count < kOutputKeys.size() && kOutputKeys[count].kind == KeyKind::kInput) ++count;
  return count;
}();
static_assert(std::none_of(kOutputKeys.begin() + kInputCount, kOutputKeys.end(),
                           [](const OutputKey& key) { return key.kind == KeyKind::kInput; }),
              "the input keys come first");

inline constexpr std::array<std::string_view, kInputCount> kInputNames = [] {
  std::array<std::string_view, kInputCount> names{};
  for (std::size_t i = 0; i < kInputCount; ++i) names[i] = kOutputKeys[i].name;
  return names;
}();

// Every key's name, in the keys' order.
inline constexpr std::array<std::string_view, kOutputKeys.size()> kOutputKeyNames = [] {
  std::array<std::string_view, kOutputKeys.size()> names{};
  for (std::size_t i = 0; i < kOutputKeys.size(); ++i) names[i] = kOutputKeys[i].name;
  return names;
}();

// The material: not a box, it types Re and A%.
inline constexpr std::string_view kMaterialKey = "materiau";

// The index of an input key; nothing for any other name.
inline std::optional<std::size_t> InputIndex(std::string_view name) {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (kInputNames[i] == name) return i;
  }
  return std::nullopt;
}

}  // namespace cintrelle::cli
