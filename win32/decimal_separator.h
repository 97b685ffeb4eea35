// The decimal separator of the user's regional settings.
#pragma once

#include <string>

#include "window/fields.h"

namespace cintrelle::win32 {

// "." when the settings cannot be read.
std::string UserDecimalSeparator();
void ReadDecimalSeparator(Form& window);

}  // namespace cintrelle::win32
