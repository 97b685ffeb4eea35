// The system's Open and Save dialogs (comdlg32), for the pages' PDFs and
// the développé's parts and blanks. comdlg32 is loaded the first time one is
// asked for: start-up never loads it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace cintrelle::win32 {

// What a file dialog says and offers, UTF-8: "Pièces", "*.json", ".json".
struct FileChoice {
  std::string_view title;
  std::string_view filter_name;
  std::string_view pattern;
  std::string_view extension;  // added to a name typed without one
  std::string_view suggested;  // the name offered
};

// The path the user chose, UTF-8; empty when the dialog was cancelled. A
// save asks before replacing a file.
std::string AskFileToSave(HWND owner, const FileChoice& choice);
std::string AskFileToOpen(HWND owner, const FileChoice& choice);

// A function of comdlg32 by its name; nullptr when it cannot be loaded.
FARPROC CommonDialogFunction(const char* name);

}  // namespace cintrelle::win32
