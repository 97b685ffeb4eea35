#include "qt/error_box_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "qt/qt_text.h"
#include "window/shown_error_text.h"

namespace cintrelle::qt {

namespace {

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
    const QString fitted =
        ToQString(FittedErrorText(text_, ShowsEveryCharacter, [&](const std::string& shown) {
          SetText(ToQString(shown));  // resizes the box again
          return width() <= room.width() && height() <= room.height();
        }));
    SetText(fitted);
    move(
        std::clamp(x(), available.left(), std::max(available.left(), available.right() - width())),
        std::clamp(y(), available.top(), std::max(available.top(), available.bottom() - height())));
  }

 private:
  void SetText(const QString& shown) {
    if (shown != text()) setText(shown);
  }

  ErrorText text_;
};

}  // namespace

QString ShownErrorText(const ErrorText& text, qsizetype kept) {
  // Qt draws the isolates and the zero-width spaces as nothing, and finds
  // every other character in a face of the desktop's.
  return ToQString(cintrelle::ShownErrorText(
      text, ShowsEveryCharacter, kept < 0 ? kWholeQuotedText : static_cast<std::size_t>(kept)));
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
