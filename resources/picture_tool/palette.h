#pragma once

#include <QRgb>

// The seven colours of the background picture. Anti-aliased lettering adds
// neutral grays (R = G = B) between them and nothing else.
namespace cintrelle::picture {

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGray = qRgb(128, 128, 128);  // the panel, shared by the gray labels
inline constexpr QRgb kLightGray = qRgb(192, 192, 192);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);

}  // namespace cintrelle::picture
