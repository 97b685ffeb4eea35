// The decimal separator comes from the user's locale, read at start-up and
// again when the window hears of a locale change. The window keeps the
// first character of the locale's decimal point (NumberFormat::WithSeparator).
#pragma once

#include "window/fields.h"

namespace cintrelle::qt {

// Sets the window's separator from the default locale (the user's, unless
// the program chose another).
void ReadDecimalSeparator(Form& window);

}  // namespace cintrelle::qt
