// A spinner: two arrow buttons, up over down or left beside right, that move
// the model's position by one per press. Not a tab stop; it shows no number.
#pragma once

#include <QToolButton>
#include <QWidget>

#include "texts/language.h"
#include "window/design.h"
#include "window/fields.h"

namespace cintrelle::qt {

class SpinButtons : public QWidget {
 public:
  SpinButtons(Spinner& spinner, const design::Control& control, texts::Language language,
              QWidget* parent);

  // Upper or right arrow (Arrow::kNext), and lower or left arrow (Arrow::kPrevious).
  QToolButton* NextButton() const { return next_; }
  QToolButton* PreviousButton() const { return previous_; }

  // Its hint and what assistive technologies read of it, in `language`.
  void SetLanguage(texts::Language language);

 private:
  QToolButton* MakeButton(Qt::ArrowType shape, Arrow arrow);

  Spinner& spinner_;
  const design::Control& control_;
  QToolButton* next_;
  QToolButton* previous_;
};

}  // namespace cintrelle::qt
