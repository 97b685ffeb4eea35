// The window's design, as data: the window's own properties and one row per
// control, in design order (the picture, the labels, then the edit boxes and
// spinners in tab order). Read once when the window is created; the window
// model takes its design texts and colours from it and each binding, Qt's
// and Win32's, builds and places every control from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "window/colors.h"

namespace cintrelle::design {

enum class Kind { Picture, Label, Edit, Spinner };

struct Control {
  std::string_view name;
  Kind kind;
  int left;
  int top;
  int width;  // labels: the size of the caption in the design font
  int height;
  std::string_view text;  // a label's caption or an edit box's design text
  Color background;       // labels and edit boxes
  std::string_view hint;  // empty: the control shows no hint
  int tab_order;          // -1: not in the tab order
  // Spinners only.
  bool horizontal = false;
  std::int16_t position = 0;
};

struct Window {
  std::string_view caption;
  int left;  // outer top-left corner on the screen
  int top;
  int width;  // outer size, fixed
  int height;
  int client_width;  // the extent of the controls: the picture control's right and bottom edges
  int client_height;
  std::string_view font_family;
  int font_points;
};

inline constexpr Window kWindow{
    "CINTRELLE de CALCUL de PLIAGE", 164, 112, 842, 355, 834, 321, "MS Sans Serif", 8};

// The picture stands 16 pixels left of the client area.
inline constexpr int kPictureOffsetX = -16;

inline constexpr std::string_view kRuptureHint =
    "Un fond rouge indique une rupture possible au pliage";

inline constexpr int kControlCount = 50;
extern const std::array<Control, kControlCount> kControls;

// The row of a control by name; nothing when there is no such control.
const Control* Find(std::string_view name);

// The row of a control that the design has; a missing name is a build fault.
const Control& Get(std::string_view name);

// Where a label's caption must end: the left edge of the next control on its
// row (the picture aside), or the client area's right edge.
int NextOnRow(const Control& label);

// The pixels the design leaves between a caption and the control beside it.
inline constexpr int kCaptionGap = 2;

}  // namespace cintrelle::design
