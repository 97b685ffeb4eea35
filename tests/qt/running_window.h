// The window as the program starts it (the look aside, set up once per test
// program): on screen, with the focus in the first box. Error boxes go where
// the test says: recorded, or the real modal box.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

#include "qt/program.h"
#include "tests/support/box_names.h"
#include "tests/support/recording_error_box.h"

namespace cintrelle::testing_support {

struct RunningWindow : qt::StartedWindow {
  explicit RunningWindow(ErrorBox& box) : StartedWindow(box, "projet_cintrelle") {}

  // The widget of a box or a spinner of the model, by its role.
  QLineEdit* Edit(Box box) const {
    QLineEdit* edit = window.Edit(QString::fromUtf8(DesignNameOf(box)));
    if (edit == nullptr) qFatal("no edit box %s", NameOf(box).data());
    return edit;
  }
  qt::SpinButtons& Spinner(cintrelle::Spinner WindowFields::*role) const {
    for (const SpinnerRole& spinner : kSpinnerRoles) {
      if (spinner.spinner != role) continue;
      if (qt::SpinButtons* buttons = window.Spinner(QString::fromUtf8(spinner.name))) {
        return *buttons;
      }
    }
    qFatal("no spinner for this role");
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
