#pragma once

#include <string_view>

// The window's background picture and the application icon, embedded in the
// program by the cintrelle::resources library (no initialisation call needed).
namespace cintrelle {

// The picture is shown unscaled; its size is the window's design size.
inline constexpr int kPictureWidth = 846, kPictureHeight = 321;

inline constexpr std::string_view kBackgroundPicturePath = ":/cintrelle/fond.png";
// The same picture, its title in English.
inline constexpr std::string_view kEnglishBackgroundPicturePath = ":/cintrelle/fond_en.png";

// The window's icon, in the sizes a window manager shows (16, 32 and 48
// pixels; the larger ones are installed, not embedded):
// icons/hicolor/NxN/apps/cintrelle.png under this folder (the sizes are
// listed once, in the build).
inline constexpr std::string_view kIconFolder = ":/cintrelle/icons/hicolor";

}  // namespace cintrelle
