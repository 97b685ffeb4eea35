#include "qt/field_edit.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>

#include <limits>

#include "qt/overstrike_bold.h"
#include "qt/qt_text.h"
#include "qt/window_font.h"
#include "qt/window_scale.h"
#include "window/accessible_text.h"
#include "window/command_table.h"
#include "window/design_texts.h"

namespace cintrelle::qt {

namespace {

// The sunken 3-D border: two pixels on each side.
constexpr int kFrameWidth = 2;
// QLineEdit keeps this many pixels between its contents rectangle and the
// text on either side.
constexpr int kTextMargin = 2;
// A text is condensed down to this share of its width at most (percent);
// beyond that it scrolls in the box as usual.
constexpr int kNarrowestStretch = 20;

// The box's command that a key gives: Ctrl and a letter, with Shift or not.
const CommandEntry* BoxCommandOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool shift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  if (modifiers != Qt::ControlModifier && !shift) return nullptr;
  if (event.key() < Qt::Key_A || event.key() > Qt::Key_Z) return nullptr;
  return CommandForKey(static_cast<char>('A' + (event.key() - Qt::Key_A)), shift,
                       CommandScope::kBox);
}

// Qt's own key for a command of the box.
QKeySequence::StandardKey StandardKeyOf(CommandId command) {
  switch (command) {
    case CommandId::kUndo:
      return QKeySequence::Undo;
    case CommandId::kRedo:
      return QKeySequence::Redo;
    case CommandId::kCut:
      return QKeySequence::Cut;
    case CommandId::kCopy:
      return QKeySequence::Copy;
    case CommandId::kPaste:
      return QKeySequence::Paste;
    case CommandId::kDelete:
      return QKeySequence::Delete;
    case CommandId::kSelectAll:
      return QKeySequence::SelectAll;
    default:
      return QKeySequence::UnknownKey;
  }
}

}  // namespace

FieldEdit::FieldEdit(EditBox& field, const design::Control& control, texts::Language language,
                     QWidget* parent)
    : QLineEdit(parent), field_(field), control_(control), language_(language) {
  setObjectName(ToQString(control.name));
  setGeometry(ToWindow(control));
  design_font_ = WindowFont().font;
  if (WindowFont().bitmap) {
    // The bitmap face has no bold: asked for one, Qt loads a second engine
    // that draws the very same strokes. The overstrike makes the bold.
    design_font_ = WithOverstrikeSpacing(design_font_);
    bold_ = new OverstrikeBold(kFrameWidth, this);
    setGraphicsEffect(bold_);
  } else {
    design_font_.setBold(true);
  }
  setFont(design_font_);
  ShowTexts();
  // A field's text may be of any length; Qt would cut it at 32767.
  setMaxLength(std::numeric_limits<int>::max());
  setText(ToQString(field_.Text()));
  setCursorPosition(0);
  FitText();
  ShowColor();
  field_.SetView(this);
  connect(this, &QLineEdit::textChanged, this, &FieldEdit::TextChanged);
}

FieldEdit::~FieldEdit() { field_.SetView(nullptr); }

void FieldEdit::TextChanged(const QString& text) {
  FitText();
  // Every change but the program's own writes is the user's, even one that
  // leaves the text as it was (a "6" typed over a selected "6").
  if (writing_) return;
  field_.UserEdit(text.toStdString());
}

void FieldEdit::TextWritten() {
  writing_ = true;
  setText(ToQString(field_.Text()));
  writing_ = false;
  setCursorPosition(0);
}

void FieldEdit::ColorWritten() { ShowColor(); }

void FieldEdit::SetLanguage(texts::Language language) {
  language_ = language;
  ShowTexts();
  ShowColor();
}

void FieldEdit::ShowTexts() {
  setToolTip(ToQString(design::HintIn(control_, language_)));
  setAccessibleName(ToQString(AccessibleName(control_.name, language_)));
}

void FieldEdit::ShowColor() {
  const Color c = field_.GetColor();
  setAccessibleDescription(ToQString(AccessibleDescription(control_.name, c, language_)));
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(c));
  p.setColor(QPalette::Text, ToQColor(field_.TextColor()));
  setPalette(p);
  if (bold_ != nullptr) bold_->SetDarkText(field_.TextColor() == kBlack);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  const bool plain =
      event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (arrows_ != nullptr && plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    const Arrow arrow = event->key() == Qt::Key_Up ? Arrow::kNext : Arrow::kPrevious;
    arrows_->Press(arrow);
    event->accept();
    return;
  }
  // The table's keys for the box's commands that Qt's line edit lacks
  // (Ctrl+Y); those it has stay its own.
  if (const CommandEntry* command = BoxCommandOf(*event);
      command != nullptr && !event->matches(StandardKeyOf(command->id))) {
    Run(command->id);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::Run(CommandId command) {
  switch (command) {
    case CommandId::kUndo:
      undo();
      return;
    case CommandId::kRedo:
      redo();
      return;
    case CommandId::kCut:
      cut();
      return;
    case CommandId::kCopy:
      copy();
      return;
    case CommandId::kPaste:
      paste();
      return;
    case CommandId::kDelete:
      del();
      return;
    case CommandId::kSelectAll:
      selectAll();
      return;
    case CommandId::kCopyResults:
    case CommandId::kOpenChart:
    case CommandId::kOpenFlatLength:
    case CommandId::kLoadCheck:
    case CommandId::kShop:
    case CommandId::kLanguage:
      return;  // the window's (WindowCommands)
  }
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  // As QLineEdit's own, with the window's entries after Qt's.
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (add_entries_) add_entries_(*menu);
  menu->popup(event->globalPos());
}

int FieldEdit::AvailableWidth() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  // As QLineEdit decides whether to scroll: the text, one pixel, the cursor.
  return contents.width() - 2 * kTextMargin - 1 -
         style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
}

bool FieldEdit::Fits(const QFont& font) const {
  return qRound(QFontMetricsF(font).horizontalAdvance(text())) <= AvailableWidth();
}

void FieldEdit::FitText() {
  QFont font = design_font_;
  bool overstrike = bold_ != nullptr;
  if (!Fits(font) && overstrike) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  }
  if (!Fits(font)) {
    // The widest stretch that fits, within a few tries of the proportional one.
    QFont condensed = CondensedFont();
    const int available = AvailableWidth();
    const qreal natural = QFontMetricsF(condensed).horizontalAdvance(text());
    int stretch = natural > 0 ? static_cast<int>(100 * available / natural) : 100;
    for (stretch = qMin(stretch, 100); stretch >= kNarrowestStretch; --stretch) {
      condensed.setStretch(stretch);
      if (Fits(condensed)) break;
    }
    if (stretch >= kNarrowestStretch) {
      font = condensed;
      overstrike = false;
    } else {
      font = design_font_;
    }
  }
  if (bold_ != nullptr) bold_->setEnabled(overstrike);
  if (font != this->font()) setFont(font);
}

}  // namespace cintrelle::qt
