#include "win32/page_output.h"

#include <commdlg.h>

#include <algorithm>

#include "calc/program_identity.h"
#include "win32/gdi_canvas.h"
#include "win32/pdf_canvas.h"
#include "win32/wide_text.h"
#include "window/printed_page.h"

namespace cintrelle::win32 {

namespace {

template <class Function>
Function CommonDialog(const char* name) {
  static HMODULE module = LoadLibraryW(L"comdlg32.dll");
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

void SayFailure(HWND owner, const std::string& text, const std::string& caption) {
  MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

void PrintPage(HWND owner, const PageDocument& document, const PagePainter& paint) {
  using PrintDialog = BOOL(WINAPI*)(PRINTDLGW*);
  const auto print_dialog = CommonDialog<PrintDialog>("PrintDlgW");
  if (print_dialog == nullptr) return;
  PRINTDLGW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
  choice.hDevMode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
  if (auto* mode = static_cast<DEVMODEW*>(GlobalLock(choice.hDevMode))) {
    mode->dmSize = sizeof(DEVMODEW);
    mode->dmFields = DM_ORIENTATION;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    GlobalUnlock(choice.hDevMode);
  }
  if (print_dialog(&choice) && choice.hDC != nullptr) {
    const std::wstring title = Wide(document.title);
    DOCINFOW job{};
    job.cbSize = sizeof job;
    job.lpszDocName = title.c_str();
    bool printed = StartDocW(choice.hDC, &job) > 0 && StartPage(choice.hDC) > 0;
    if (printed) {
      const RECT page{0, 0, GetDeviceCaps(choice.hDC, HORZRES), GetDeviceCaps(choice.hDC, VERTRES)};
      {
        GdiCanvas canvas(choice.hDC, page, kPageWidthUnits, kPageHeightUnits);
        paint(canvas);
      }
      printed = EndPage(choice.hDC) > 0 && EndDoc(choice.hDC) > 0;
    }
    if (!printed) {
      AbortDoc(choice.hDC);
      SayFailure(owner, document.print_failure, document.title);
    }
    DeleteDC(choice.hDC);
  }
  if (choice.hDevMode != nullptr) GlobalFree(choice.hDevMode);
  if (choice.hDevNames != nullptr) GlobalFree(choice.hDevNames);
}

void SavePagePdf(HWND owner, const PageDocument& document, const PagePainter& paint,
                 const std::function<std::string(const std::string&)>& save_failure) {
  using SaveDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
  const auto save_dialog = CommonDialog<SaveDialog>("GetSaveFileNameW");
  if (save_dialog == nullptr) return;
  std::wstring path(MAX_PATH * 4, L'\0');
  const std::wstring suggested = Wide(document.suggested_file);
  std::copy(suggested.begin(), suggested.end(), path.begin());
  // The filter's name and its pattern, each ended by a NUL, the list by two.
  const std::wstring filter = Wide(document.filter_name + " (*.pdf)") + L'\0' + L"*.pdf" + L'\0';
  const std::wstring save_title = Wide(document.save_title);
  OPENFILENAMEW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.lpstrFilter = filter.c_str();
  choice.lpstrFile = path.data();
  choice.nMaxFile = static_cast<DWORD>(path.size());
  choice.lpstrTitle = save_title.c_str();
  choice.lpstrDefExt = L"pdf";
  choice.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!save_dialog(&choice)) return;
  path.resize(path.find(L'\0'));
  PdfCanvas pdf(kPageWidthUnits, kPageHeightUnits);
  paint(pdf);
  if (WriteFileBytes(
          path, pdf.Document(Wide(document.title), L"Calculateur de pliage " CINTRELLE_VERSION))) {
    return;
  }
  SayFailure(owner, save_failure(Utf8(path)), document.title);
}

}  // namespace cintrelle::win32
