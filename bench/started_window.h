// The main window as the user finds it: built from its design, Create
// run, on screen. Failures go to an error box that shows nothing and only
// counts, so that a benchmark can refuse to report a run that failed.
#pragma once

#include <string>

#include "calc/program_identity.h"
#include "window/application.h"
#include "window/calculator_window.h"

namespace cintrelle::bench {

class CountingErrorBox final : public ErrorBox {
 public:
  void Show(const std::string& /*caption*/, const ErrorText& /*text*/) override { ++shown; }
  int shown = 0;
};

struct StartedWindow {
  StartedWindow() {
    StartUp(window);
    window.Show();
  }
  StartedWindow(const StartedWindow&) = delete;
  StartedWindow& operator=(const StartedWindow&) = delete;

  CountingErrorBox box;
  Application application{box, std::string(kProgramName)};
  CalculatorWindow window{application};
};

}  // namespace cintrelle::bench
