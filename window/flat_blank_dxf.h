// The flat blank of a développé as a DXF drawing, for the laser or the
// punching machine: an R12 file (AC1009, read by every cutting program; it
// has no units: its figures are millimetres), lines ended by CR LF, texts in
// code page 1252 (a character beyond it as \U+XXXX, a control character as a
// blank).
//
//   layer CONTOUR    the blank, one closed POLYLINE: the flat length along
//                    X from 0, the bent length along Y from 0, the only line
//                    work outside the bend layers
//   layer PLI_HAUT   bend i turning up, one LINE across the blank at
//   layer PLI_BAS    x_i = (c1 + … + ci) + (δ1 + … + δ(i−1)) + δi / 2, and
//                    a TEXT above it: "Pli 1 : 90° vers le haut"
//   layer TITRE      the part's reference, material, thickness and flat
//                    length, in a TEXT under the blank
//
// Every figure is the exact value worked out (not the one cut for the
// screen), rounded once to a double and written in the shortest digits that
// read back to it, in fixed notation: the same bytes on every platform.
// x_i is worked out in extended precision, in the order of the flat length's
// sum, then rounded.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "texts/language.h"
#include "window/bend_direction.h"
#include "window/flat_length.h"
#include "window/window_fields.h"

namespace cintrelle {

struct FlatBlank {
  const FlatLength& part;
  std::span<const BendDirection> directions;  // one per bend
  long double bent_length;                    // mm
  std::string_view reference, material;       // either may be empty
};

// The bent length the window's box holds, read and checked as the
// recalculation reads it; throws the window's message.
long double BentLength(const WindowFields& window, const NumberFormat& format);

// Where each bend line stands, x_i from the blank's first edge. Throws
// Overflow when a place lies beyond a double.
std::vector<double> BendLinePlaces(const FlatLength& part);

// The file's bytes. Throws Overflow when a figure lies beyond a double; a
// figure below the smallest one becomes 0.
// Its texts (the bends' and the title) in `language`; its layers' names in every one.
std::string FlatBlankDxf(const FlatBlank& blank,
                         texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
