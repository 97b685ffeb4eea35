// The chart's page and le développé's page as the Win32 program saves them,
// through the PDF writer: every text of the page in the file, in
// WinAnsiEncoding. The files are written into the folder that
// CINTRELLE_PAGE_FOLDER names (the system's temporary folder without it), for
// tests/windows/wine_test.sh to read them back against Linux's.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/program_identity.h"
#include "tests/support/recording_error_box.h"
#include "win32/pdf_canvas.h"
#include "win32/wide_text.h"
#include "window/calculator_window.h"
#include "window/chart_page.h"
#include "window/flat_length_page.h"
#include "window/printed_page.h"

namespace cintrelle::win32 {
namespace {

std::wstring Folder() {
  if (const wchar_t* named = _wgetenv(L"CINTRELLE_PAGE_FOLDER"); named != nullptr && *named) {
    return named;
  }
  wchar_t temporary[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temporary);
  return temporary;
}

// A page's file, saved as the dialogs save it.
template <class Paint>
std::string Saved(const std::wstring& name, const std::string& title, Paint paint) {
  PdfCanvas pdf(kPageWidthUnits, kPageHeightUnits);
  paint(pdf);
  const std::string file = pdf.Document(Wide(title), L"Calculateur de pliage " CINTRELLE_VERSION);
  const std::wstring folder = Folder();
  EXPECT_TRUE(WriteFileBytes(folder + (folder.ends_with(L'\\') ? L"" : L"\\") + name, file));
  return file;
}

// The string operand of a text drawn, as the file holds it: in code page
// 1252, PDF's special characters escaped.
std::string Shown(const std::string& utf8) {
  std::string shown = "(";
  for (const wchar_t c : Wide(utf8)) {
    char byte = '?';
    WideCharToMultiByte(1252, 0, &c, 1, &byte, 1, nullptr, nullptr);
    if (byte == '(' || byte == ')' || byte == '\\') shown += '\\';
    shown += byte;
  }
  return shown + ") Tj";
}

struct Started {
  Started() : application(box, "projet_cintrelle"), window(application) {
    StartUp(window);
    window.Show();
  }
  testing_support::RecordingErrorBox box;
  Application application;
  CalculatorWindow window;
};

TEST(PagePdfTest, TheChartsPdfHoldsEveryFigure) {
  Started started;
  const BendingChart chart = *started.window.WorkOutChart();
  const std::string file = Saved(L"abaque_de_pliage.pdf", kChartDocument,
                                 [&](PageCanvas& canvas) { PaintChartPage(canvas, chart); });
  std::vector<std::string> texts = {"Abaque de pliage : force de pliage en tonnes", chart.footer,
                                    "Calculateur de pliage " CINTRELLE_VERSION};
  for (const std::string& die : chart.dies) texts.push_back(die);
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    texts.push_back(chart.thicknesses[row]);
    for (const ChartCell& cell : chart.cells[row]) texts.push_back(cell.force);
  }
  for (const std::string& text : texts) {
    EXPECT_NE(file.find(Shown(text)), std::string::npos) << text;
  }
}

// 2 mm, die 16 (radius 2.6), 50 / 100 / 50, two bends of 90° up: the part
// Linux's page test saves.
TEST(PagePdfTest, LeDeveloppesPdfHoldsItsRowsAndItsTotal) {
  Started started;
  CalculatorWindow& window = started.window;
  window.thickness.SetTextSilently("2");
  window.chosen_die.SetTextSilently("16");
  const FlatLengthSheet sheet =
      WorkOutSheet(window, window.Format(),
                   {{"50", "100", "50"}, {"90", "90"}, {BendDirection::kUp, BendDirection::kUp}});
  const std::string file = Saved(L"developpe.pdf", kFlatLengthDocument,
                                 [&](PageCanvas& canvas) { PaintFlatLengthPage(canvas, sheet); });
  for (const char* text : {"Développé : longueur à plat de la pièce", "vers le haut", "100", "-4",
                           "Développé : 191.9 mm", "Échelle 1:1"}) {
    EXPECT_NE(file.find(Shown(text)), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace cintrelle::win32
