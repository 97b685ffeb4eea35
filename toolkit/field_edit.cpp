#include "toolkit/field_edit.h"

#include <QPalette>
#include <QString>

#include <limits>

#include "toolkit/event_guard.h"
#include "toolkit/overstrike_bold.h"
#include "toolkit/qt_text.h"
#include "toolkit/window_font.h"
#include "window/accessible_text.h"

namespace cintrelle::toolkit {

namespace {

// The sunken 3-D border: two pixels on each side.
constexpr int kFrameWidth = 2;

}  // namespace

FieldEdit::FieldEdit(TEdit& field, const design::Control& control, QWidget* parent)
    : QLineEdit(parent), field_(field) {
  setObjectName(ToQString(control.name));
  setGeometry(control.left, control.top, control.width, control.height);
  QFont font = WindowFont();
  font.setBold(true);
  if (WindowFontIsBitmap()) {
    font = WithOverstrikeSpacing(font);
    setGraphicsEffect(new OverstrikeBold(kFrameWidth, this));
  }
  setFont(font);
  if (!control.hint.empty()) setToolTip(ToQString(control.hint));
  setAccessibleName(QString::fromStdString(AccessibleName(control.name)));
  // A field's text may be of any length; Qt would cut it at 32767.
  setMaxLength(std::numeric_limits<int>::max());
  setText(ToQString(field_.Text()));
  setCursorPosition(0);
  ShowColor();
  field_.SetView(this);
  // textEdited, not textChanged: only what the user does is a user edit.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    Guarded(field_.Owner().Application(), [&] { field_.UserEdit(text.toStdString()); });
  });
}

FieldEdit::~FieldEdit() { field_.SetView(nullptr); }

void FieldEdit::TextWritten() {
  setText(ToQString(field_.Text()));
  setCursorPosition(0);
}

void FieldEdit::ColorWritten() { ShowColor(); }

void FieldEdit::ShowColor() {
  const Color c = field_.GetColor();
  setAccessibleDescription(
      QString::fromStdString(AccessibleDescription(objectName().toStdString(), c)));
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(c));
  p.setColor(QPalette::Text, Qt::white);
  setPalette(p);
}

}  // namespace cintrelle::toolkit
