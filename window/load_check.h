// The load check ("Contrôle de charge"): the force a bend needs, held
// against the shop's press and tools, for the bend the window's boxes hold.
//
// The thickness, die, angle, length and Re are read as the recalculation
// reads them, each checked. The force held is the larger of the window's
// force (unrounded) and the force from Rm (calc/press_load.h); without Rm,
// the window's force alone, and a note says Rm is unknown. The load per
// metre is the force held over the bent length in metres. Then, in order:
//
//   the press        force ≤ capacity × (1 − margin)   ok
//                    force ≤ capacity                  attention
//                    beyond                            depasse
//   its length       L ≤ working length                ok, else depasse
//   the die          load ≤ its allowable load, angle ≥ its angle: ok,
//   the punch        either beyond: depasse
//
// A quantity the shop does not give makes its check inconnu, never ok. The
// verdict is the worst of the states known; inconnu when none is.
//
// Rm is typed (it wins), or a material's of either table: the upper bound
// of its range, the safe side for a force; without one, its lower bound,
// and a note says so. The die is the one named, or the shop's first die of
// the window's V, which a note names. Figures are cut toward zero to tenths
// (t, t/m), never rounded.
//
//   2 mm, V16, 1000 mm, Re 235, Rm 450, press 100 t margin 20, die 60 t/m
//     force_rm "16.2", force held "16.2", load "16.2 t/m": all ok
//   the same over 3000 mm with Rm 750: 81.4 t, 27.1 t/m: press attention
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "texts/language.h"
#include "window/colors.h"
#include "window/shop.h"
#include "window/window_fields.h"

namespace cintrelle {

enum class CheckState { kOk, kAttention, kExceeded, kUnknown };

// The state as scripts read it, in every language: "ok", "attention",
// "depasse", "inconnu".
std::string_view StateWord(CheckState state);
// As a person reads it: "correct", "attention", "dépassé", "inconnu".
std::string_view StateText(CheckState state, texts::Language language = texts::Language::kFrench);
// Green, orange, red, grey.
Color StateColor(CheckState state);

inline constexpr Color kCheckGreen{0, 128, 0};
inline constexpr Color kCheckOrange{255, 140, 0};

// What the check is given beside the window's boxes: texts as the user typed
// them, in the window's format; empty, not given.
struct LoadCheckInputs {
  std::string rm;
  std::string material;           // a designation of the cited table or of the shop's
  std::string press, die, punch;  // names in the shop; no die: the one of the window's V
  // A quantity given overrides the named tool's.
  std::string capacity, working_length, margin;
  std::string die_load, die_angle, punch_load, punch_angle;
};

struct CheckLine {
  CheckState state = CheckState::kUnknown;
  std::string sentence;
};

struct LoadCheck {
  // As shown: cut to tenths, or the quantity given; empty when unknown.
  std::string rm, tensile_force, window_force, held_force, load_per_metre;
  std::string press, capacity, margin, working_length;
  std::string die, die_load, die_angle;
  std::string punch, punch_load, punch_angle;
  CheckLine press_check, length_check, die_check, punch_check;
  CheckState verdict = CheckState::kUnknown;
  std::vector<std::string> notes;
  // The shop's dies that suit the thickness and hold the load and the angle,
  // by V: their names.
  std::vector<std::string> suitable_dies;
};

// Throws the window's Exception for a box or a given text that does not
// read, and for a name the shop does not have. The sentences and notes are
// written in `language`.
LoadCheck WorkOutLoadCheck(const WindowFields& window, const Shop& shop,
                           const LoadCheckInputs& inputs, const NumberFormat& format,
                           texts::Language language = texts::Language::kFrench);
// The same, its figures and sentences written in `shown`: a batch read in a
// French spreadsheet's dialect writes its json with ".".
LoadCheck WorkOutLoadCheck(const WindowFields& window, const Shop& shop,
                           const LoadCheckInputs& inputs, const NumberFormat& format,
                           const NumberFormat& shown,
                           texts::Language language = texts::Language::kFrench);

// The margin a press without one is taken with, %.
inline constexpr int kDefaultMargin = 20;

}  // namespace cintrelle
