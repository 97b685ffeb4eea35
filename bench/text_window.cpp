// The floor for the start-up figures: the cheapest Qt 6 window that shows
// text at all. The bare window's size and place, one QLabel and one QLineEdit
// showing text in the default desktop font, and nothing else (default style,
// palette and font). The label has a blue background so that a probe can
// tell when it is drawn; its text is drawn in the same paint.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "window/design.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(cintrelle::design::kWindow.client_width, cintrelle::design::kWindow.client_height);
  window.move(cintrelle::design::kWindow.left, cintrelle::design::kWindow.top);
  auto* label = new QLabel(QStringLiteral("Epaisseur"), &window);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::blue);
  p.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(p);
  label->move(199, 37);
  auto* edit = new QLineEdit(QStringLiteral("1"), &window);
  edit->setGeometry(288, 32, 60, 21);
  window.show();
  return QApplication::exec();
}
