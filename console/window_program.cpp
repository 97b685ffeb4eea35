#include "console/window_program.h"

#include <windows.h>

#include <string>

#include "calc/program_identity.h"
#include "console/windows_console.h"

namespace cintrelle::console {

namespace {

// This program's path with ".exe" for its extension.
std::wstring WindowProgram() {
  std::wstring path(32768, L'\0');  // the longest path Windows has
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  const std::size_t name = path.find_last_of(L"\\/") + 1;
  const std::size_t dot = path.rfind(L'.');
  if (dot != std::wstring::npos && dot >= name) path.resize(dot);
  return path + L".exe";
}

// Why Windows would not start it: the usual reasons in our words, the
// system's own for the rare ones.
std::string Reason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "est introuvable";
    case ERROR_ACCESS_DENIED:
      return ": accès refusé";
    case ERROR_BAD_EXE_FORMAT:
      return "n'est pas un programme Windows";
    default:
      break;
  }
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!reason.empty() &&
         std::wstring_view(L"\r\n .").find(reason.back()) != std::wstring::npos) {
    reason.pop_back();
  }
  return ": " + (reason.empty() ? "erreur " + std::to_string(error) : Utf8(reason));
}

}  // namespace

int StartWindowProgram(std::ostream& err) {
  const std::wstring program = WindowProgram();
  // A folder of that name would be refused as "access denied".
  const DWORD attributes = GetFileAttributesW(program.c_str());
  DWORD error = ERROR_FILE_NOT_FOUND;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    std::wstring command_line = L'"' + program + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Nothing inherited, no console: a pipe reading this program's output
    // ends with this program. A process group of its own: Ctrl+C in the
    // console is not the window's.
    if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                       DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                       &started)) {
      CloseHandle(started.hThread);
      CloseHandle(started.hProcess);
      return 0;
    }
    error = GetLastError();
  }
  err << kProgramName << " : la fenêtre ne peut pas s'ouvrir : son programme « " << Utf8(program)
      << " » " << Reason(error) << '\n';
  return 1;
}

}  // namespace cintrelle::console
