// The part's profile, to scale: the section of the sheet, each flange a
// band of the sheet's thickness and each bend an arc of the inner radius,
// and the outer dimension of each flange written on a dimension line.
//
// The part is laid out in millimetres, y up, from the free end of its first
// flange; it is turned so that its longest flange (the last of equals) lies
// level, running right. A flange's dimension runs, as the rule takes it, to
// the virtual sharp of a bend of 90° or more and to the tangent of the outer
// face for an acute one: a flange stands straight between its bends over
// what the rule leaves of it, its dimension less the bends' setbacks.
//
// A part whose flange is shorter than its bends take is not drawn, and the
// profile gives the rule's message; nor is a part too large or too small for
// the drawing's numbers, and the profile says so.
//
// Drawn on any canvas (window/page_canvas.h): le développé's page, and each
// binding's dialog, which shows it as large as it fits:
//
//   TextStyle text;
//   text.size = font_pixels;
//   PaintProfile(canvas, area, ProfileOf(sheet), {pixels_per_mm, text, ProfileFit::kFill});
#pragma once

#include <string>
#include <vector>

#include "calc/number_text.h"
#include "window/flat_length_sheet.h"
#include "window/page_canvas.h"

namespace cintrelle {

struct ProfileDimension {
  // On the flange's outer face line, from its start to its end, in mm.
  PagePoint from;
  PagePoint to;
  PagePoint outward;  // the unit normal on the side where the dimension is written
  std::string text;
};

struct PartProfile {
  std::vector<PagePoint> section;  // the sheet's section, closed, in mm
  std::vector<ProfileDimension> dimensions;
  // Of the section and the dimensions' spans, left and top its least x and y.
  PageBox extent;
  std::string failure;  // why the part is not drawn; empty when it is
};

PartProfile ProfileOf(const FlatLengthSheet& sheet);

// How the profile takes its room: as large as it fits, or at the largest
// standard scale (1:1, 1:2, 1:5, 1:10 … or 2:1, 5:1 …) that fits.
enum class ProfileFit { kFill, kStandardScale };

struct ProfileStyle {
  double units_per_mm;  // the canvas's units to a millimetre of the page or screen
  TextStyle text;       // of the dimensions and of what says why nothing is drawn
  ProfileFit fit;
};

// Paints the profile in `area`, centred; a profile that cannot be drawn
// shows why. Returns the scale drawn: millimetres on the page to a
// millimetre of the part (0 when nothing is drawn).
double PaintProfile(PageCanvas& canvas, const PageBox& area, const PartProfile& profile,
                    const ProfileStyle& style);

// "1:5", "2:1": the scale as a drawing writes it.
std::string ScaleText(double scale, const NumberFormat& format);

}  // namespace cintrelle
