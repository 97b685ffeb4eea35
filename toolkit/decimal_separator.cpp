#include "toolkit/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace cintrelle::toolkit {

void ReadDecimalSeparator(Form& window) {
  window.SetDecimalSeparator(QLocale().decimalPoint().toStdString());
}

}  // namespace cintrelle::toolkit
