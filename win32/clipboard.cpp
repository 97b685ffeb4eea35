#include "win32/clipboard.h"

#include <cstring>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

bool PutOnClipboard(HWND owner, const std::string& utf8) {
  std::wstring text;
  for (const wchar_t c : Wide(utf8)) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  void* place = GlobalLock(memory);
  if (place == nullptr) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(place, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!put) GlobalFree(memory);
  return put;
}

}  // namespace cintrelle::win32
