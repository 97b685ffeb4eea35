#pragma once

#include <array>
#include <string_view>

// The window's background picture and the application icon, embedded in the
// program by the cintrelle::resources library (no initialisation call needed).
namespace cintrelle {

// The picture is shown unscaled; its size is the window's design size.
inline constexpr int kPictureWidth = 846, kPictureHeight = 321;

inline constexpr std::string_view kBackgroundPicturePath = ":/cintrelle/fond.png";

// The icon in every size it comes in, smallest first; the two arrays match.
inline constexpr std::array<int, 6> kIconSizes{16, 32, 48, 64, 128, 256};
inline constexpr std::array<std::string_view, 6> kIconPaths{
    ":/cintrelle/icons/hicolor/16x16/apps/cintrelle.png",
    ":/cintrelle/icons/hicolor/32x32/apps/cintrelle.png",
    ":/cintrelle/icons/hicolor/48x48/apps/cintrelle.png",
    ":/cintrelle/icons/hicolor/64x64/apps/cintrelle.png",
    ":/cintrelle/icons/hicolor/128x128/apps/cintrelle.png",
    ":/cintrelle/icons/hicolor/256x256/apps/cintrelle.png",
};

}  // namespace cintrelle
