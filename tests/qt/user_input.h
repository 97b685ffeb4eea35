// What the dialogs' tests do as a user does: keys to the active window,
// texts typed over a box, and the window's boxes read back to show they were
// left as they were.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <utility>
#include <vector>

#include "tests/qt/running_window.h"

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

// The window's boxes: their texts and colours.
inline std::vector<std::pair<QString, QColor>> Boxes(const RunningWindow& r) {
  std::vector<std::pair<QString, QColor>> boxes;
  for (const BoxRole& role : kBoxRoles) {
    const QLineEdit* box = r.Edit(role.box);
    boxes.emplace_back(box->text(), box->palette().color(QPalette::Base));
  }
  return boxes;
}

}  // namespace cintrelle::testing_support
