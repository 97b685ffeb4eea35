// Text on the system's clipboard, as UTF-16 with the system's line ends.
#pragma once

#include <windows.h>

#include <string>

namespace cintrelle::win32 {

// False when the clipboard could not be had.
bool PutOnClipboard(HWND owner, const std::string& utf8);

}  // namespace cintrelle::win32
