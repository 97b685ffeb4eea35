// Reads a window's controls as a screen reader does on Windows, through
// AccessibleObjectFromWindow, and prints one line per named control that is
// on screen, those inside its panes too, in the window's order of its
// children: its accessible name, a tab, its description (UTF-8, "\n" ends
// each line). A pane, which has no name, is left out, as the Linux test
// leaves out what AT-SPI gives no name.
//
//   read_accessible_names.exe [--texts] TITLE [SECONDS]
//
// With --texts, each control's own whole text (WM_GETTEXT) instead, one
// line each: wine gives a long text's accessible name cut short, and an
// error box's long message is read whole.
//
// Waits up to SECONDS (10 by default) for a window on screen of that exact
// title.
// Status 1 when there is none, or nothing can be read of it.
#include <windows.h>

#include <oleacc.h>

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* wide, int length) {
  if (wide == nullptr || length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::string Read(BSTR text) {
  std::string out = Utf8(text, text == nullptr ? 0 : static_cast<int>(SysStringLen(text)));
  SysFreeString(text);
  return out;
}

void Write(const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

// The line of one control, empty for one without a name; false when it
// cannot be read.
bool LineOf(HWND control, std::string& line) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible))) ||
      accessible == nullptr) {
    return false;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  BSTR description = nullptr;
  const bool named = SUCCEEDED(accessible->get_accName(self, &name));
  const bool described = SUCCEEDED(accessible->get_accDescription(self, &description));
  accessible->Release();
  const std::string read_name = Read(name);
  const std::string read_description = Read(description);
  line.clear();
  if (!named || read_name.empty()) return named;  // a pane: nothing to say
  line = read_name + "\t" + read_description + "\n";
  return described;
}

struct Wanted {
  const wchar_t* title;
  HWND window;
};

BOOL CALLBACK Match(HWND window, LPARAM wanted) {
  auto& w = *reinterpret_cast<Wanted*>(wanted);
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  if (!IsWindowVisible(window) || std::wcscmp(title, w.title) != 0) return TRUE;
  w.window = window;
  return FALSE;
}

struct Found {
  HWND window;
  std::vector<HWND> controls;
};

// Every control under the window, a child before its own children.
BOOL CALLBACK Collect(HWND control, LPARAM found) {
  auto& f = *reinterpret_cast<Found*>(found);
  if (IsWindowVisible(control)) f.controls.push_back(control);
  return TRUE;
}

}  // namespace

// The control's whole text, and a line break.
std::string TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
  return Utf8(text.data(), length) + "\n";
}

int wmain(int count, wchar_t** words) {
  const bool texts = count > 1 && std::wcscmp(words[1], L"--texts") == 0;
  if (texts) {
    --count;
    ++words;
  }
  if (count < 2) {
    Write("usage: read_accessible_names.exe [--texts] TITLE [SECONDS]\n");
    return 2;
  }
  CoInitialize(nullptr);
  const int seconds = count > 2 ? _wtoi(words[2]) : 10;
  HWND window = nullptr;
  for (int tries = 0; window == nullptr && tries <= seconds * 10; ++tries) {
    Wanted wanted{words[1], nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&wanted));
    window = wanted.window;
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) {
    Write("no window of that title\n");
    return 1;
  }
  Found found{window, {}};
  EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&found));
  std::string all;
  for (HWND control : found.controls) {
    std::string line;
    if (texts) {
      all += TextOf(control);
      continue;
    }
    if (!LineOf(control, line)) {
      Write("a control cannot be read\n");
      return 1;
    }
    all += line;
  }
  Write(all);
  CoUninitialize();
  return 0;
}
