#include "win32/decimal_separator.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

std::string UserDecimalSeparator() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  if (length <= 1) return ".";
  // One character, which may be a surrogate pair.
  const bool pair = separator[0] >= 0xD800 && separator[0] < 0xDC00 && length > 2;
  return Utf8(std::wstring_view(separator, pair ? 2 : 1));
}

void ReadDecimalSeparator(Form& window) { window.SetDecimalSeparator(UserDecimalSeparator()); }

}  // namespace cintrelle::win32
