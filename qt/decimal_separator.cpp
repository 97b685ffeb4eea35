/*
 * Hands the window the default QLocale's whole decimal point as UTF-8.
 */
#include "qt/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace cintrelle::qt {

void ReadDecimalSeparator(Form& window) {
  window.SetDecimalSeparator(QLocale().decimalPoint().toStdString());
}

}  // namespace cintrelle::qt
