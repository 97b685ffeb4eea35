#include "win32/program.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>

#include "texts/environment_language.h"
#include "texts/language_choice.h"
#include "win32/decimal_separator.h"
#include "win32/error_box.h"
#include "win32/main_window.h"
#include "win32/wide_text.h"
#include "window/application.h"
#include "window/calculator_window.h"

namespace cintrelle::win32 {

namespace {

std::string ProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}

// The environment's language, or the user's UI language where it says none.
texts::Language ChosenLanguage() {
  texts::LanguageSources sources = texts::EnvironmentLanguageSources();
  sources.windows_ui_language = GetUserDefaultUILanguage();
  return texts::ChooseLanguage(sources);
}

}  // namespace

int RunProgram(int show, TableCsvCodec csv) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  MessageErrorBox box;
  Application application(box, ApplicationTitle(ProgramFile()), ChosenLanguage());
  CalculatorWindow model(application);
  ReadDecimalSeparator(model);
  StartUp(model);
  model.Show();
  MainWindow window(model, box, std::move(csv));
  box.SetOwner(window.Handle());
  window.ShowAtStart(show);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.DialogMessage(message)) continue;
    if (TranslateAcceleratorW(window.Handle(), window.Accelerators(), &message)) continue;
    if (IsDialogMessageW(window.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace cintrelle::win32
