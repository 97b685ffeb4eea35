#include "win32/decimal_separator.h"

#include <windows.h>

#include <string_view>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

void ReadDecimalSeparator(Form& window) {
  wchar_t separator[8] = {};
  // The length counts the closing zero; 0 when the settings cannot be read.
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  const std::size_t characters = length > 1 ? static_cast<std::size_t>(length - 1) : 0;
  window.SetDecimalSeparator(Utf8(std::wstring_view(separator, characters)));
}

}  // namespace cintrelle::win32
