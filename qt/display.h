// Opening the display, and fitting the window on the screen it opens on.
#pragma once

#include <QApplication>
#include <QSize>

#include <memory>
#include <optional>

namespace cintrelle::qt {

// What the user reads when there is no display to open the window on.
inline constexpr const char* kNoDisplayMessage =
    "Calculateur de pliage : aucun affichage disponible, la fenêtre ne peut pas s'ouvrir "
    "(lancez-le depuis une session graphique, DISPLAY ou WAYLAND_DISPLAY).\n";

// Creates the application object. Without a display, prints the French
// message above instead of Qt's own text and ends the process with status 1;
// Qt's other start-up messages go out as usual once the display is open.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[]);

// The factor by which a window of `outer` size (logical pixels) must shrink to
// fit in `available`; none when it fits as it is.
//   outer 842 x 355 in 640 x 512 -> 0.76      in 1280 x 1024 -> none
std::optional<double> ShrinkToFit(QSize outer, QSize available);

// When the window would not fit the primary screen's available area at the
// present scale, starts the program again, with the same arguments, at the
// largest scale that fits (QT_SCALE_FACTOR), but never below one screen pixel
// per window pixel: the window's layout shrinks it further
// (qt/window_scale.h). Does not return when it starts again. Only once:
// the program so started keeps its scale.
void RestartToFitScreen(char* argv[]);

}  // namespace cintrelle::qt
