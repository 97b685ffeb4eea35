#include "qt/error_box_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "qt/qt_text.h"

namespace cintrelle::qt {

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kEllipsis = 0x2026;
// A quoted text longer than this may break anywhere, not only at blanks.
constexpr qsizetype kLongRun = 40;

// A character of the user's text as the box shows it. Control characters,
// and anything that could end the isolated run or start another direction
// (bidirectional embeddings, overrides and isolates, line and paragraph
// separators), show as U+FFFD, a black diamond with a question mark: the
// control pictures of U+2400 are too small in the window's font to tell
// from a digit.
QChar Visible(QChar c) {
  const char16_t u = c.unicode();
  const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
  const bool direction = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
  return control || direction || u == 0x2028 || u == 0x2029 ? QChar(kReplacement) : c;
}

// Lets a long run break anywhere when it wraps.
QString Breakable(const QString& run) {
  if (run.size() <= kLongRun) return run;
  QString out;
  out.reserve(run.size() * 2);
  for (const QChar c : run) {
    out += c;
    out += QChar(kZeroWidthSpace);
  }
  return out;
}

// The message box that keeps itself within the screen, cutting the quoted
// text shorter until it fits.
class FittedMessageBox : public QMessageBox {
 public:
  FittedMessageBox(const QString& caption, ErrorText text, QWidget* parent)
      : QMessageBox(QMessageBox::Critical, caption, ShownErrorText(text), QMessageBox::Ok, parent),
        text_(std::move(text)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box for its text
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    // Room for the window manager's frame around the box.
    const QSize room = available.size() - QSize(16, 48);
    qsizetype kept = ToQString(Quoted()).size();
    while (kept > 0 && (width() > room.width() || height() > room.height())) {
      kept /= 2;
      setText(ShownErrorText(text_, kept));  // resizes the box again
    }
    move(
        std::clamp(x(), available.left(), std::max(available.left(), available.right() - width())),
        std::clamp(y(), available.top(), std::max(available.top(), available.bottom() - height())));
  }

 private:
  std::string Quoted() const { return text_.text.substr(text_.quoted_begin, text_.quoted_length); }

  ErrorText text_;
};

}  // namespace

QString ShownErrorText(const ErrorText& text, qsizetype kept) {
  if (text.quoted_length == 0) return ToQString(text.text);
  const std::string_view all(text.text);
  const QString before = ToQString(all.substr(0, text.quoted_begin));
  const QString quoted = ToQString(all.substr(text.quoted_begin, text.quoted_length));
  const QString after = ToQString(all.substr(text.quoted_begin + text.quoted_length));
  QString run;
  run.reserve(quoted.size());
  for (const QChar c : quoted) run += Visible(c);
  if (kept >= 0 && kept < run.size()) {
    run = run.left(kept - kept / 2) + QChar(kEllipsis) + run.right(kept / 2);
  }
  return before + QChar(kFirstStrongIsolate) + Breakable(run) + QChar(kPopDirectionalIsolate) +
         after;
}

void ErrorBoxDialog::Show(const std::string& caption, const ErrorText& text) {
  QWidget* parent = window_.data();
  if (parent != nullptr && !parent->isVisible()) parent = nullptr;
  FittedMessageBox box(ToQString(caption), text, parent);
  box.setObjectName("ErrorBox");
  box.setWindowModality(Qt::ApplicationModal);
  // Whatever the box shows, assistive technologies read the whole message.
  box.setAccessibleDescription(ToQString(text.text));
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
    label->setAccessibleName(ToQString(text.text));
  }
  box.exec();
}

}  // namespace cintrelle::qt
