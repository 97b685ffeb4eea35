/*
 * Puts one page, drawn by a painter callback, on a printer or into a PDF file. Both routes give
 * the painter a canvas of the same size in page units, so the drawing code need not know its
 * device. Printing paints straight into the printer's device context while a job is open; saving
 * paints in memory and touches the disk only at the end. A print job or a file that fails is
 * reported in an error box over the owner.
 */
#include "win32/page_output.h"

#include <commdlg.h>

#include "calc/program_identity.h"
#include "win32/file_dialog.h"
#include "win32/gdi_canvas.h"
#include "win32/pdf_canvas.h"
#include "win32/wide_text.h"
#include "window/printed_page.h"

namespace cintrelle::win32 {

namespace {

template <class Function>
Function CommonDialog(const char* name) {
  // The step through void (*)() avoids the compiler warning for a cast between unrelated function
  // types; a null pointer stays null, which PrintPage tests.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(CommonDialogFunction(name)));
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
  // A zeroed DEVMODEW with only the orientation marked as set opens the dialog on landscape. If
  // the allocation fails, the lock gives null and the dialog starts from its own defaults.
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
  // The dialog may have replaced or added these handles, so they are freed after a cancel too.
  if (choice.hDevMode != nullptr) GlobalFree(choice.hDevMode);
  if (choice.hDevNames != nullptr) GlobalFree(choice.hDevNames);
}

void SavePagePdf(HWND owner, const PageDocument& document, const PagePainter& paint,
                 const std::function<std::string(const std::string&)>& save_failure) {
  const std::string path = AskFileToSave(
      owner, {document.save_title, document.filter_name, "*.pdf", ".pdf", document.suggested_file});
  if (path.empty()) return;
  PdfCanvas pdf(kPageWidthUnits, kPageHeightUnits);
  paint(pdf);
  if (WriteFileBytes(Wide(path), pdf.Document(Wide(document.title),
                                              L"Calculateur de pliage " CINTRELLE_VERSION))) {
    return;
  }
  SayFailure(owner, save_failure(path), document.title);
}

}  // namespace cintrelle::win32
