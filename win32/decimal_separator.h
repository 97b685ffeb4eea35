// The decimal separator of the user's regional settings; the window keeps
// the first character of it (NumberFormat::WithSeparator), "." when the
// settings cannot be read.
#pragma once

#include "window/fields.h"

namespace cintrelle::win32 {

void ReadDecimalSeparator(Form& window);

}  // namespace cintrelle::win32
