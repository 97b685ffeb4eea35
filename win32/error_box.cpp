#include "win32/error_box.h"

#include <string_view>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kFirstStrongIsolate = 0x2068;
constexpr wchar_t kPopDirectionalIsolate = 0x2069;
constexpr wchar_t kReplacement = 0xFFFD;

// Control characters and anything that could end the isolated run or start
// another direction show as U+FFFD.
wchar_t Visible(wchar_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool direction = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  return control || direction || c == 0x2028 || c == 0x2029 ? kReplacement : c;
}

}  // namespace

std::wstring ShownErrorText(const ErrorText& text) {
  if (text.quoted_length == 0) return Wide(text.text);
  const std::string_view all(text.text);
  std::wstring run = Wide(all.substr(text.quoted_begin, text.quoted_length));
  for (wchar_t& c : run) c = Visible(c);
  return Wide(all.substr(0, text.quoted_begin)) + kFirstStrongIsolate + run +
         kPopDirectionalIsolate + Wide(all.substr(text.quoted_begin + text.quoted_length));
}

void MessageErrorBox::Show(const std::string& caption, const ErrorText& text) {
  ++shown_;
  ++showing_;
  HWND owner = owner_ != nullptr && IsWindowVisible(owner_) ? owner_ : nullptr;
  MessageBoxW(owner, ShownErrorText(text).c_str(), Wide(caption).c_str(),
              MB_OK | MB_ICONERROR | (owner == nullptr ? MB_TASKMODAL : 0));
  --showing_;
}

}  // namespace cintrelle::win32
