// The window as the program starts it (the look aside, set up once per test
// program): on screen, with the focus in the first box. Error boxes go where
// the test says: recorded, or the real modal box.
#pragma once

#include <QLineEdit>
#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/recording_error_box.h"
#include "toolkit/program.h"

namespace cintrelle::testing_support {

struct RunningWindow : toolkit::StartedWindow {
  explicit RunningWindow(ErrorBox& box) : StartedWindow(box, "projet_cintrelle") {}

  QLineEdit* Edit(const char* name) const { return window.Edit(name); }
  toolkit::SpinButtons& Spinner(const char* name) const {
    toolkit::SpinButtons* spinner = window.Spinner(name);
    if (spinner == nullptr) qFatal("no spinner %s", name);
    return *spinner;
  }
};

// The running window, with each run of the recalculation logged with the die
// text it ran for.
struct LoggedRunningWindow : RunningWindow {
  explicit LoggedRunningWindow(ErrorBox& box) : RunningWindow(box) {
    recalculation = model.chosen_die.OnChange;
    model.chosen_die.OnChange = [this] {
      recalculations.push_back(model.chosen_die.Text());
      recalculation();
    };
  }

  std::function<void()> recalculation;
  std::vector<std::string> recalculations;
};

}  // namespace cintrelle::testing_support
