// The program's start-up, in one sequence that the program and the tests of
// the real window share: the look every window of the program has, then the
// window built from its design, Create run before anything is on screen (a
// failure there is shown first and start-up goes on), and the window shown.
#pragma once

#include "qt/main_window.h"
#include "window/application.h"
#include "window/calculator_window.h"
#include "window/shop_editor.h"

namespace cintrelle::qt {

// The look: Qt's own texts in the window's language, the classic "Windows" style with its
// sunken 3-D edit frames and its palette, the window's font everywhere, and
// the application's icon. Call with the QApplication constructed.
void SetUpLook(texts::Language language = texts::Language::kFrench);

// The main window as the user first sees it: its model on the given error
// box, with the decimal separator of the user's locale, and on screen with
// the focus in the first box.
struct StartedWindow {
  StartedWindow(ErrorBox& box, const std::string& title,
                texts::Language language = texts::Language::kFrench);
  StartedWindow(const StartedWindow&) = delete;
  StartedWindow& operator=(const StartedWindow&) = delete;

  Application application;
  CalculatorWindow model;
  MainWindow window;
};

// Opens the display (without one: a French message and status 1), sets up
// the look, starts the window and runs the message loop; returns the exit
// status when the window is closed. Nothing is saved but what "Atelier…"
// changes, whose tables' CSV files `shop_codec` reads and writes.
int RunProgram(int argc, char* argv[], TableCsvCodec shop_codec = {});

}  // namespace cintrelle::qt
