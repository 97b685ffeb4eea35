// Printing one page with the desktop's print dialog. Qt's print support is
// in a module of its own (qt/print_module/), loaded the first time
// something is printed: the program does not load it at start-up.
#pragma once

#include <QString>
#include <QWidget>

#include "qt/print_module/print_entry.h"
#include "texts/language.h"

namespace cintrelle::qt {

enum class Printed { kYes, kCancelled, kFailed };

// Where the installed program finds the module: beside it, in the library
// folder of its installation (the build tree has the same layout).
QString PrintModulePath();

// Shows the print dialog and prints the page when the user accepts. When the
// module cannot be loaded or the printer not drawn on, says so in a message
// box and returns kFailed.
Printed PrintPage(QWidget* parent, const QString& document, const PagePainter& paint,
                  texts::Language language, const QString& module = PrintModulePath());

}  // namespace cintrelle::qt
