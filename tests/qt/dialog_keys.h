// Keys and typing as the user gives them to a dialog, for the dialogs' tests.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace cintrelle::testing_support {

// A key as the desktop delivers it to the active window: through its
// shortcuts, then to the widget that has the focus.
inline void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Replaces a box's text by typing over it, key by key.
inline void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(box, text);
  }
}

}  // namespace cintrelle::testing_support
