// The picture of the dialog's help that shows how the flanges are measured
// (window/flange_convention.h): two parts of one bend drawn as the dialog's
// profile draws them, a square bend whose dimensions run to the virtual
// sharp and an acute one whose dimensions run to the tangent of the outer
// face, each with its caption under it, on any canvas.
#pragma once

#include <string>
#include <string_view>

#include "window/page_canvas.h"

namespace cintrelle {

inline constexpr std::string_view kConventionHelpTitle = "Comment les cotes sont mesurées";
inline constexpr std::string_view kSquareBendCaption = "Pli de 90° ou plus : au sommet fictif";
inline constexpr std::string_view kAcuteBendCaption =
    "Pli aigu : à la tangente de la face extérieure";

// The picture said in words, for assistive technologies.
std::string ConventionPictureDescription();

// The picture's own size, in pixels at 96 dots per inch.
inline constexpr int kConventionPictureWidth = 520;
inline constexpr int kConventionPictureHeight = 240;

// Both examples side by side in `area`; `units_per_mm` as the profile's.
void PaintFlangeConventionPicture(PageCanvas& canvas, const PageBox& area, double units_per_mm,
                                  const TextStyle& text);

}  // namespace cintrelle
