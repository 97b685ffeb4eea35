// The main window on screen, built from the design table: the picture, the
// labels, the edit boxes bound to the model's fields and the spinners bound
// to its spinners. Nothing is placed by hand here: every place, size, text,
// colour and hint comes from the design.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QString>

#include "toolkit/field_edit.h"
#include "toolkit/spin_buttons.h"
#include "toolkit/window_commands.h"
#include "window/calculator_window.h"

namespace cintrelle::toolkit {

// The client area: the window's background colour, then the picture drawn
// unscaled 16 pixels to the left; the controls stand above it.
class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent);
  void SetPicture(QImage picture, QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Kept as decoded, one byte a pixel: a quarter of a pixmap's memory.
  QImage picture_;
  QPoint at_;
};

// A main window, so that assistive technologies see a frame.
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(CalculatorWindow& model);

  CalculatorWindow& Model() const { return model_; }
  // Controls by design name (their object names); nullptr when there is none.
  FieldEdit* Edit(const QString& name) const { return canvas_->findChild<FieldEdit*>(name); }
  SpinButtons* Spinner(const QString& name) const { return canvas_->findChild<SpinButtons*>(name); }
  QLabel* Label(const QString& name) const { return canvas_->findChild<QLabel*>(name); }
  Canvas* Client() const { return canvas_; }
  QScrollArea* ScrollArea() const { return scroll_area_; }
  // The entries and shortcuts the window offers beside its boxes.
  WindowCommands& Commands() const { return *commands_; }

  // Puts the window on screen with the focus in the first edit box, its
  // whole text selected.
  void ShowAtStart();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  void SetTabOrder();
  QPoint DesignPlaceOnScreen() const;

  CalculatorWindow& model_;
  WindowCommands* commands_;
  QScrollArea* scroll_area_;
  Canvas* canvas_;
};

}  // namespace cintrelle::toolkit
