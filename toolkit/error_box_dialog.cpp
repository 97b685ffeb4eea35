#include "toolkit/error_box_dialog.h"

#include <QMessageBox>
#include <QString>

namespace cintrelle::toolkit {

void ErrorBoxDialog::Show(const std::string& caption, const std::string& text) {
  QWidget* parent = window_.data();
  if (parent != nullptr && !parent->isVisible()) parent = nullptr;
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok, parent);
  box.setObjectName("ErrorBox");
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace cintrelle::toolkit
