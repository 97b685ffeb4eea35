// A spinner: two arrow buttons, up over down or left beside right, that move
// the model's position by one per press. Not a tab stop; it shows no number.
#pragma once

#include <QToolButton>
#include <QWidget>

#include "window/design.h"
#include "window/fields.h"

namespace cintrelle::qt {

class SpinButtons : public QWidget {
 public:
  SpinButtons(Spinner& spinner, const design::Control& control, QWidget* parent);

  // Upper or right arrow (Arrow::kNext), and lower or left arrow (Arrow::kPrevious).
  QToolButton* NextButton() const { return next_; }
  QToolButton* PreviousButton() const { return previous_; }

 private:
  QToolButton* MakeButton(Qt::ArrowType shape, Arrow arrow);

  Spinner& spinner_;
  QToolButton* next_;
  QToolButton* previous_;
};

}  // namespace cintrelle::qt
