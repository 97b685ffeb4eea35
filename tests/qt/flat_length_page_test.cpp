// Le développé on paper, as Qt draws it: the part to scale on the page's
// picture, the PDF a user saves and the print dialog, whose module is loaded
// only when printing.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "qt/flat_length_dialog.h"
#include "qt/flat_length_page.h"
#include "qt/program.h"
#include "tests/qt/page_header_line.h"
#include "tests/support/recording_error_box.h"
#include "window/calculator_window.h"
#include "window/flat_length_page.h"

using namespace cintrelle;

namespace {

constexpr BendDirection kUp = BendDirection::kUp;

// A window model as the program starts it, with the thickness, die and
// radius typed (without Enter).
struct Window {
  Window(const std::string& thickness, const std::string& die, const std::string& radius)
      : application(box, "projet_cintrelle"), model(application) {
    StartUp(model);
    model.Show();
    model.thickness.SetTextSilently(thickness);
    model.chosen_die.SetTextSilently(die);
    model.inner_radius.SetTextSilently(radius);
  }
  FlatLengthSheet Sheet(PartRows rows) const {
    return WorkOutSheet(model, model.Format(), std::move(rows));
  }

  testing_support::RecordingErrorBox box;
  Application application;
  CalculatorWindow model;
};

// 2 mm, die 16 (radius 2.6), 50 / 100 / 50, two bends of 90° up.
FlatLengthSheet WorkedExample() {
  const Window w("2", "16", "");
  return w.Sheet({{"50", "100", "50"}, {"90", "90"}, {kUp, kUp}});
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning() << program << "failed:" << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool PrintSupportLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

// The pixels of the sheet's colour within a part of the picture.
QRect SheetPixels(const QImage& image, const QRect& within) {
  QRect found;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The fill, or the dark outline around it: neither white, nor the grey
      // of the dimensions' fine lines at this size.
      const bool fill = std::abs(c.red() - 120) < 20 && std::abs(c.green() - 144) < 20 &&
                        std::abs(c.blue() - 172) < 20;
      if (fill) found = found.united(QRect(x, y, 1, 1));
    }
  }
  return found;
}

}  // namespace

class FlatLengthPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qt::SetUpLook(); }

  // The picture is kept beside the test (developpe.png), to be looked at.
  void thePageDrawsThePartAtTheScaleItWrites() {
    const int dpi = 150;
    const QImage page = qt::FlatLengthImage(WorkedExample(), dpi);
    QVERIFY(page.save(QStringLiteral("developpe.png")));
    const PageBox mm = FlatLengthProfileArea();
    const QRect area((QPointF(mm.left, mm.top) * dpi / 25.4).toPoint(),
                     (QPointF(mm.Right(), mm.Bottom()) * dpi / 25.4).toPoint());
    const QRect sheet = SheetPixels(page, area);
    // At 1:1, the U is 100 mm wide and 50 mm high, within a pixel or so of
    // its outline.
    const double width = sheet.width() * 25.4 / dpi;
    const double height = sheet.height() * 25.4 / dpi;
    QVERIFY2(std::abs(width - 100) < 0.6, qPrintable(QString::number(width)));
    QVERIFY2(std::abs(height - 50) < 0.6, qPrintable(QString::number(height)));
  }

  // The PDF is kept beside the test (developpe.pdf), to be looked at.
  void theSavedPdfIsOnePageHoldingEveryFigure() {
    const QString path = QStringLiteral("developpe.pdf");
    QVERIFY(qt::SaveFlatLengthPdf(WorkedExample(), path));
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page size:       842 x 595 pts (A4)")),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Title: +Développé\\n")), qPrintable(info));
    const QString text = Run(QStringLiteral("pdftotext"), {"-layout", path, "-"}).simplified();
    for (const char* words :
         {"Epaisseur 2 mm", "Vé choisi 16 mm", "Rayon interieur Ri 2.6 mm", "Re 235 N/mm²",
          "A% 33 %", "1 50 90 vers le haut -4", "2 100 90 vers le haut -4", "3 50 ",
          "Développé : 191.9 mm", "Échelle 1:1", "Calculateur de pliage 1.0.0",
          // How the flanges are measured, in the window model's words ("fi"
          // comes back as a ligature).
          "Cotes extérieures : au sommet ",
          "ctif d'un pli de 90° ou plus, à la tangente de la "
          "face extérieure d'un pli aigu."}) {
      QVERIFY2(text.contains(QString::fromUtf8(words)),
               qPrintable(QString::fromUtf8(words) + "\n" + text));
    }
  }

  // A window's figure too long for the header line is cut in its middle, at
  // the header's own size, and every other figure stays whole beside it. The
  // PDF is kept beside the test (developpe_long_figure.pdf), to be looked at.
  void aLongWindowFigureIsCutInItsMiddleOnTheHeader() {
    const Window w("2." + std::string(400, '0') + "1", "16", "");
    const FlatLengthSheet sheet = w.Sheet({{"50", "100", "50"}, {"90", "90"}, {kUp, kUp}});
    QVERIFY(sheet.part.has_value());
    const QString path = QStringLiteral("developpe_long_figure.pdf");
    QVERIFY(qt::SaveFlatLengthPdf(sheet, path));
    const testing_support::PageHeaderLine line = testing_support::HeaderLineOf(path);
    QVERIFY2(line.rightmost <= (297 - 12) * 72 / 25.4, qPrintable(line.words));
    QVERIFY2(QRegularExpression("^Epaisseur 2\\.0+…0*1 mm Vé choisi 16 mm Rayon interieur Ri "
                                "2\\.6 mm Re 235 N/mm² A% 33 %$")
                 .match(line.words)
                 .hasMatch(),
             qPrintable(line.words));
    // The header's 11 points, whose words stand some 10 points high.
    QVERIFY2(line.lowest > 8, qPrintable(QString::number(line.lowest)));
  }

  void aFileThatCannotBeWrittenIsSaid() {
    QVERIFY(!qt::SaveFlatLengthPdf(WorkedExample(), QStringLiteral("/nonexistent/d.pdf")));
  }

  void printingLoadsPrintSupportOnlyThenAndOffersTheDesktopsDialog() {
    testing_support::RecordingErrorBox box;
    Application application(box, "projet_cintrelle");
    CalculatorWindow model(application);
    StartUp(model);
    model.Show();
    qt::FlatLengthDialog dialog(model, nullptr);
    QVERIFY(!PrintSupportLoaded());
    QString title;
    QTimer::singleShot(0, [&] {
      auto* print = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (print == nullptr || !print->inherits("QPrintDialog")) return;
      title = print->windowTitle();
      print->reject();
    });
    dialog.Print(QStringLiteral(CINTRELLE_PRINT_MODULE));
    QCOMPARE(title, QString("Imprimer : Développé"));
    QVERIFY(PrintSupportLoaded());
  }
};

QTEST_MAIN(FlatLengthPageTest)
#include "flat_length_page_test.moc"
