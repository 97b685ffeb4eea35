// The main window on screen, built from the design table: the picture and
// the captions painted on the client area, the edit boxes bound to the
// model's fields and the spinners bound to its spinners. Nothing is placed by hand here: every
// place, size, text, colour and hint comes from the design.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "qt/captions.h"
#include "qt/field_edit.h"
#include "qt/spin_buttons.h"
#include "qt/window_commands.h"
#include "window/calculator_window.h"

namespace cintrelle::qt {

// The client area: the window's background colour, then the picture drawn
// unscaled 16 pixels to the left, then the captions; the controls stand
// above it. It shows the captions' hints.
class Canvas : public QWidget {
  // A class name of its own, by which its accessible interface is found.
  Q_OBJECT

 public:
  explicit Canvas(QWidget* parent);
  void SetPicture(QImage picture, QPoint at);
  const QImage& Picture() const { return picture_; }
  void SetCaptions(std::vector<Caption> captions);
  const std::vector<Caption>& Captions() const { return captions_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Kept as decoded, one byte a pixel: a quarter of a pixmap's memory.
  QImage picture_;
  QPoint at_;
  std::vector<Caption> captions_;
};

// A main window, so that assistive technologies see a frame.
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(CalculatorWindow& model);

  // Controls by design name (their object names); nullptr when there is none.
  FieldEdit* Edit(const QString& name) const { return canvas_->findChild<FieldEdit*>(name); }
  SpinButtons* Spinner(const QString& name) const { return canvas_->findChild<SpinButtons*>(name); }
  // A painted caption by design name; nullptr when there is none.
  const Caption* CaptionNamed(const QString& name) const;
  Canvas* Client() const { return canvas_; }
  QScrollArea* ScrollArea() const { return scroll_area_; }
  // The entries and shortcuts the window offers beside its boxes.
  WindowCommands& Commands() const { return *commands_; }

  // Puts the window on screen with the focus in the first edit box, its
  // whole text selected.
  void ShowAtStart();

  // The window, its error box and the dialogs it opens speak `language`
  // from now on: its title, captions, hints and what assistive technologies
  // read are put into it at once.
  void SetLanguage(texts::Language language);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  std::vector<Caption> MakeCaptions() const;
  // Decodes the picture of the window's language, at the window's scale.
  std::function<QImage()> PictureDecoder() const;
  void SetTabOrder();
  QPoint DesignPlaceOnScreen() const;

  CalculatorWindow& model_;
  WindowCommands* commands_;
  QScrollArea* scroll_area_;
  Canvas* canvas_;
  std::optional<QPoint> picture_at_;
  // Neither class has a meta-object of its own: kept here, not looked up.
  std::vector<FieldEdit*> edits_;
  std::vector<SpinButtons*> spinners_;
};

}  // namespace cintrelle::qt
