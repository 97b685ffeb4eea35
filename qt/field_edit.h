// An edit box showing one field of the model. Every change of its text that
// the program did not write (a keystroke, a paste, an undo, a text set through
// the accessibility interface) is one user edit in the model; each text or
// colour the program writes is shown without notifying the model again.
//
// A text wider than the box is shown whole: first without the synthesized
// bold's extra letter spacing, then in a condensed scalable face. A text that
// fits keeps the window's own look.
//
// Keys beside the usual editing ones: Up and Down act as the box's arrows
// when it has a spinner (Up being "suivant"), and the keys of the box's
// commands in the window model's table (window/command_table.h) that Qt's
// line edit lacks: Ctrl+Y redoes.
//
// The right-click menu is Qt's own for a line edit, followed by the window's
// entries when the window adds some.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QMenu>

#include <functional>

#include "qt/overstrike_bold.h"
#include "texts/language.h"
#include "window/command_table.h"
#include "window/design.h"
#include "window/fields.h"

namespace cintrelle::qt {

class FieldEdit : public QLineEdit, public EditView {
 public:
  FieldEdit(EditBox& field, const design::Control& control, texts::Language language,
            QWidget* parent);
  ~FieldEdit() override;
  FieldEdit(const FieldEdit&) = delete;
  FieldEdit& operator=(const FieldEdit&) = delete;

  EditBox& Field() const { return field_; }
  // One of the box's own commands (undo, copy...); the window's do nothing.
  void Run(CommandId command);
  // The spinner whose arrows Up and Down press; none by default.
  void SetArrows(Spinner* arrows) { arrows_ = arrows; }
  // Adds the window's entries to the box's right-click menu.
  void SetMenuEntries(std::function<void(QMenu&)> add) { add_entries_ = std::move(add); }

  // Its hint and what assistive technologies read of it, in `language`.
  void SetLanguage(texts::Language language);

  void TextWritten() override;
  void ColorWritten() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowColor();
  void ShowTexts();
  void TextChanged(const QString& text);
  void FitText();
  int AvailableWidth() const;
  bool Fits(const QFont& font) const;

  EditBox& field_;
  const design::Control& control_;
  texts::Language language_;
  Spinner* arrows_ = nullptr;
  std::function<void(QMenu&)> add_entries_;
  bool writing_ = false;  // the program's own write is on its way to the screen
  QFont design_font_;
  OverstrikeBold* bold_ = nullptr;  // the synthesized bold, when the face needs one
};

}  // namespace cintrelle::qt
