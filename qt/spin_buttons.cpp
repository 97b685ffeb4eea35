#include "qt/spin_buttons.h"

#include <QApplication>
#include <QString>

#include "qt/qt_text.h"
#include "qt/window_scale.h"
#include "window/accessible_text.h"
#include "window/design_texts.h"

namespace cintrelle::qt {

SpinButtons::SpinButtons(Spinner& spinner, const design::Control& control, texts::Language language,
                         QWidget* parent)
    : QWidget(parent), spinner_(spinner), control_(control) {
  setObjectName(ToQString(control.name));
  setGeometry(ToWindow(control));
  setFocusPolicy(Qt::NoFocus);
  const bool horizontal = spinner.Horizontal();
  next_ = MakeButton(horizontal ? Qt::RightArrow : Qt::UpArrow, Arrow::kNext);
  previous_ = MakeButton(horizontal ? Qt::LeftArrow : Qt::DownArrow, Arrow::kPrevious);
  SetLanguage(language);
  const int w = width();
  const int h = height();
  if (horizontal) {
    previous_->setGeometry(0, 0, w / 2, h);
    next_->setGeometry(w / 2, 0, w - w / 2, h);
  } else {
    next_->setGeometry(0, 0, w, h / 2);
    previous_->setGeometry(0, h / 2, w, h - h / 2);
  }
}

void SpinButtons::SetLanguage(texts::Language language) {
  setToolTip(ToQString(design::HintIn(control_, language)));
  setAccessibleName(ToQString(AccessibleName(control_.name, language)));
  setAccessibleDescription(
      ToQString(AccessibleDescription(control_.name, control_.background, language)));
  next_->setAccessibleName(ToQString(AccessibleArrowName(control_.name, true, language)));
  previous_->setAccessibleName(ToQString(AccessibleArrowName(control_.name, false, language)));
}

QToolButton* SpinButtons::MakeButton(Qt::ArrowType shape, Arrow arrow) {
  auto* b = new QToolButton(this);
  b->setArrowType(shape);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRepeat(true);
  // No hint of its own: a hint event falls through to the spinner's.
  connect(b, &QToolButton::clicked, this, [this, b, arrow] {
    // An arrow held down repeats; once a press has raised the error box, the
    // box has the mouse and the arrow is let go instead of pressing again.
    if (QApplication::activeModalWidget() != nullptr) {
      b->setDown(false);
      return;
    }
    spinner_.Press(arrow);
  });
  return b;
}

}  // namespace cintrelle::qt
