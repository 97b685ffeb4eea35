/*
 * Builds a button with its auto-default flag cleared, since a push button inside a QDialog has it
 * set and Enter could press it.
 */
#include "qt/dialog_button.h"

#include "qt/qt_text.h"

namespace cintrelle::qt {

QPushButton* MakeDialogButton(std::string_view text, std::string_view hint, QWidget* parent) {
  auto* button = new QPushButton(ToQString(text), parent);
  button->setAutoDefault(false);
  button->setDefault(false);
  if (!hint.empty()) {
    button->setToolTip(ToQString(hint));
    button->setAccessibleDescription(ToQString(hint));
  }
  return button;
}

}  // namespace cintrelle::qt
