// A page of the window (the chart, le développé) printed with the system's
// print dialog or saved as a PDF where the system's save dialog says.
// comdlg32 is loaded on the first print or save: start-up never loads it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "window/page_canvas.h"

namespace cintrelle::win32 {

// Draws the whole sheet, in page units, on a canvas.
using PagePainter = std::function<void(PageCanvas&)>;

// What a page's printing and saving say, UTF-8.
struct PageDocument {
  std::string title;           // the print queue's and the PDF's, the boxes' caption
  std::string save_title;      // the save dialog's
  std::string filter_name;     // "Documents PDF"
  std::string suggested_file;  // the name the save dialog offers
  std::string print_failure;   // the printer could not be used
};

// Landscape, as the pages are laid out. A printer that fails is said in a
// message box.
void PrintPage(HWND owner, const PageDocument& document, const PagePainter& paint);

// The file is written whole or not at all; one that cannot be is said in a
// message box, by `save_failure` given its path.
void SavePagePdf(HWND owner, const PageDocument& document, const PagePainter& paint,
                 const std::function<std::string(const std::string&)>& save_failure);

}  // namespace cintrelle::win32
