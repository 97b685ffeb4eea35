/*
 * Loads comdlg32 on first use and runs its Open or Save dialog through one helper. Ask turns the
 * UTF-8 choice into wide strings, fills the OPENFILENAMEW and gives back the chosen path in UTF-8;
 * the two public functions differ in the function name and flags they pass.
 */
#include "win32/file_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

namespace {

using FileDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

std::string Ask(HWND owner, const FileChoice& choice, const char* function, DWORD flags) {
  // By way of void (*)(), as a direct cast from FARPROC to an unlike function type can draw a
  // compiler warning.
  const auto dialog =
      reinterpret_cast<FileDialog>(reinterpret_cast<void (*)()>(CommonDialogFunction(function)));
  if (dialog == nullptr) return {};
  std::wstring path(MAX_PATH * 4, L'\0');
  const std::wstring suggested = Wide(choice.suggested);
  std::copy(suggested.begin(), suggested.end(), path.begin());
  // The filter's name and its pattern, each ended by a NUL, the list by two.
  const std::wstring pattern = Wide(choice.pattern);
  const std::wstring filter =
      Wide(choice.filter_name) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
  const std::wstring title = Wide(choice.title);
  // Without its dot.
  const std::wstring extension = Wide(choice.extension.substr(choice.extension.empty() ? 0 : 1));
  OPENFILENAMEW dialog_choice{};
  dialog_choice.lStructSize = sizeof dialog_choice;
  dialog_choice.hwndOwner = owner;
  dialog_choice.lpstrFilter = filter.c_str();
  dialog_choice.lpstrFile = path.data();
  dialog_choice.nMaxFile = static_cast<DWORD>(path.size());
  dialog_choice.lpstrTitle = title.c_str();
  dialog_choice.lpstrDefExt = extension.c_str();
  dialog_choice.Flags = flags | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // Zero stands for a cancelled dialog and for a failed one alike; both give the empty path.
  if (!dialog(&dialog_choice)) return {};
  path.resize(path.find(L'\0'));
  return Utf8(path);
}

}  // namespace

FARPROC CommonDialogFunction(const char* name) {
  // Tried once per process: a null from a failed load is kept too.
  static HMODULE module = LoadLibraryW(L"comdlg32.dll");
  return module == nullptr ? nullptr : GetProcAddress(module, name);
}

std::string AskFileToSave(HWND owner, const FileChoice& choice) {
  return Ask(owner, choice, "GetSaveFileNameW", OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
}

std::string AskFileToOpen(HWND owner, const FileChoice& choice) {
  return Ask(owner, choice, "GetOpenFileNameW", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
}

}  // namespace cintrelle::win32
