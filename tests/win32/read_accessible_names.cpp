// Reads a window's controls as a screen reader does on Windows, through
// AccessibleObjectFromWindow, and prints one line per control that is on
// screen, in the window's order of its children: its accessible name, a
// tab, its description (UTF-8, "\n" ends each line).
//
//   read_accessible_names.exe TITLE [SECONDS]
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

// The line of one control; false when it cannot be read.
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
  line = Read(name) + "\t" + Read(description) + "\n";
  return named && described;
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

BOOL CALLBACK Collect(HWND control, LPARAM found) {
  auto& f = *reinterpret_cast<Found*>(found);
  // Only the window's own children, those on screen.
  if (GetParent(control) == f.window && IsWindowVisible(control)) f.controls.push_back(control);
  return TRUE;
}

}  // namespace

int wmain(int count, wchar_t** words) {
  if (count < 2) {
    Write("usage: read_accessible_names.exe TITLE [SECONDS]\n");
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
