// The bending chart on paper: the picture of the page, the PDF a user saves,
// and the print dialog, whose module is loaded only when printing.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstddef>
#include <string>

#include "qt/chart_dialog.h"
#include "qt/chart_page.h"
#include "qt/program.h"
#include "qt/qt_text.h"
#include "tests/qt/page_header_line.h"
#include "tests/support/recording_error_box.h"
#include "window/calculator_window.h"
#include "window/chart_page.h"

using namespace cintrelle;

namespace {

// The chart of the window as it starts: Re 235, A% 33, 90°, 1000 mm.
BendingChart StartUpChart() {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow window(application);
  StartUp(window);
  window.Show();
  // Returned by value, so the chart outlives the window and application built here. The result is
  // dereferenced directly, so the inputs must give a chart.
  return *window.WorkOutChart();
}

// The chart for the window's start-up inputs with these texts in Re, A%, the
// angle and the length.
BendingChart ChartFor(const std::string& yield_strength, const std::string& elongation,
                      const std::string& angle, const std::string& length) {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow window(application);
  StartUp(window);
  window.Show();
  // Set after StartUp, so these four texts replace the starting ones and every other input keeps
  // its start-up value.
  window.yield_strength.SetTextSilently(yield_strength);
  window.elongation.SetTextSilently(elongation);
  window.bend_angle.SetTextSilently(angle);
  window.bent_length.SetTextSilently(length);
  return *window.WorkOutChart();
}

// Gives the program's standard output, or an empty string after a warning, so the caller's
// comparison with the expected text fails.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // The wait also returns false when the program cannot be started, so a tool that is not
  // installed ends here too.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning() << program << "failed:" << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the line that starts with `first` (blanks aside).
QStringList LineStartingWith(const QString& text, const QString& first) {
  for (const QString& line : text.split('\n')) {
    // Collapses the runs of blanks that pad the columns: "  2   10  12 " becomes {"2", "10",
    // "12"}. The whole first word must match, and the first such line wins.
    const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.first() == first) return words;
  }
  return {};
}

QStringList Texts(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << qt::ToQString(text);
  return list;
}

// Looks for the library's file name in the process's own memory map, a Linux facility. If the map
// cannot be opened, the answer is false.
bool PrintSupportLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

}  // namespace

class ChartPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the other slots, so the look is in place before any page is
  // drawn.
  void initTestCase() { qt::SetUpLook(); }

  // The picture is kept beside the test (abaque_de_pliage.png), to be looked at.
  void thePictureShowsTheRedAndTheRecommendedCells() {
    const BendingChart chart = StartUpChart();
    const int dpi = 150;
    const QImage page = qt::ChartImage(chart, dpi);
    // A4 on its side at 150 dpi: 297 / 25.4 * 150 = 1753.9 and 210 / 25.4 * 150 = 1240.2, rounded.
    QCOMPARE(page.size(), QSize(1754, 1240));
    QVERIFY(page.save(QStringLiteral("abaque_de_pliage.png")));
    int red = 0;
    int recommended = 0;
    for (std::size_t row = 0; row < chart.cells.size(); ++row) {
      for (std::size_t column = 0; column < chart.dies.size(); ++column) {
        const PageBox cell = ChartForceCell(chart, row, column);
        // Above the figure and inside any frame: the cell's own background.
        const QPointF mm(cell.Centre().x, cell.top + 1.2);
        // Millimetres to pixels: 10 mm at 150 dpi is 59.06, so pixel 59.
        const QColor seen = page.pixelColor((mm * dpi / 25.4).toPoint());
        const ChartCell& expected = chart.cells[row][column];
        const QString at =
            QStringLiteral("e %1, V %2")
                .arg(qt::ToQString(chart.thicknesses[row]), qt::ToQString(chart.dies[column]));
        // Red goes first: a cell that is both red and recommended must have the red ground and
        // counts only as red, yet its frame is still checked below.
        if (expected.red) {
          QVERIFY2(seen == QColor(255, 0, 0), qPrintable(at));
          ++red;
        } else if (expected.recommended) {
          // A light yellow: the blue limit rules out white, the green limit rules out red.
          QVERIFY2(seen.red() > 220 && seen.green() > 200 && seen.blue() < 160, qPrintable(at));
          ++recommended;
        } else {
          QVERIFY2(seen.red() > 230 && seen.green() > 230 && seen.blue() > 230, qPrintable(at));
        }
        // The first recommended die of a thickness starts its frame.
        if (expected.recommended && (column == 0 || !chart.cells[row][column - 1].recommended)) {
          // 0.35 mm is about two pixels inside the cell's left side at 150 dpi, where the dark
          // frame line must run.
          const QPointF edge(cell.left + 0.35, cell.Centre().y);
          QVERIFY2(page.pixelColor((edge * dpi / 25.4).toPoint()).lightness() < 60, qPrintable(at));
        }
      }
    }
    // Without these two counts, a chart with no red or no recommended cell would pass with those
    // branches never run.
    QVERIFY(red > 0);
    QVERIFY(recommended > 0);
  }

  void theSavedPdfIsOnePageHoldingEveryFigure() {
    const BendingChart chart = StartUpChart();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("abaque.pdf"));
    QVERIFY(qt::SaveChartPdf(chart, path));

    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    // The line break straight after the 1 keeps 10 or more pages from matching.
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page size:       842 x 595 pts (A4)")),
             qPrintable(info));

    const QString text = Run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    for (std::size_t row = 0; row < chart.cells.size(); ++row) {
      // The line is found by its thickness and compared whole, so a missing, extra or misplaced
      // force fails. No figure may contain a blank, since the line is split at blanks.
      QStringList expected{qt::ToQString(chart.thicknesses[row])};
      for (const ChartCell& cell : chart.cells[row]) expected << qt::ToQString(cell.force);
      QCOMPARE(LineStartingWith(text, expected.first()), expected);
    }
    // Only the figures are compared: two leading words are dropped from this line, three from the
    // next.
    QCOMPARE(LineStartingWith(text, "Ri").mid(2), Texts(chart.radii));
    QCOMPARE(LineStartingWith(text, "b").mid(3), Texts(chart.flanges));
    QVERIFY(LineStartingWith(text, "e").join(' ').endsWith(Texts(chart.dies).join(' ')));
    for (const char* words :
         {"Re 235 N/mm²", "A% 33 %", "Angle du pli 90 d°", "Longueur pliée 1000 mm",
          "à partir de la limite d'élasticité Re", "Calculateur de pliage 1.0.0"}) {
      // Simplifying turns column padding and line breaks into single blanks, so each phrase
      // matches as written.
      QVERIFY2(text.simplified().contains(QString::fromUtf8(words)), words);
    }
  }

  void longInputTextsKeepEveryInputOnTheHeader_data() {
    QTest::addColumn<QString>("yield_strength");
    QTest::addColumn<QString>("elongation");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("header");
    // Zeros after the decimal point make a text far too long for the header while hardly changing
    // its value. The differing last digits show whose end was kept.
    const QString zeros(120, '0');
    QTest::newRow("all four long")
        << "235." + zeros + "1"
        << "33." + zeros + "2"
        << "90." + zeros + "3"
        << "1000." + zeros
        << "^Re 235[.0]*…0*1 N/mm² A% 33[.0]*…0*2 % Angle du pli 90[.0]*…0*3 d° "
           "Longueur pliée 1000[.0]*…0+ mm$";
    // The three short ones keep their whole text.
    QTest::newRow("the length long")
        << "235"
        << "33"
        << "90"
        << "1000." + zeros + "7"
        << "^Re 235 N/mm² A% 33 % Angle du pli 90 d° Longueur pliée 1000[.0]*…0*7 mm$";
  }

  // Every input stays on the header, within the page's margin: its caption,
  // the two ends of its text and its unit.
  void longInputTextsKeepEveryInputOnTheHeader() {
    QFETCH(QString, yield_strength);
    QFETCH(QString, elongation);
    QFETCH(QString, angle);
    QFETCH(QString, length);
    QFETCH(QString, header);
    const BendingChart chart = ChartFor(yield_strength.toStdString(), elongation.toStdString(),
                                        angle.toStdString(), length.toStdString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("abaque.pdf"));
    QVERIFY(qt::SaveChartPdf(chart, path));
    const testing_support::PageHeaderLine line = testing_support::HeaderLineOf(path);
    // The right margin in points: 297 mm less 12 mm is 285 mm, or 807.9 points.
    QVERIFY2(line.rightmost <= (297 - 12) * 72 / 25.4, qPrintable(line.words));
    QVERIFY2(QRegularExpression(header).match(line.words).hasMatch(), qPrintable(line.words));
  }

  void aFileThatCannotBeWrittenIsSaid() {
    // The folder does not exist, so the file cannot be created whatever the user's rights.
    QVERIFY(!qt::SaveChartPdf(StartUpChart(), QStringLiteral("/nonexistent/abaque.pdf")));
  }

  void printingLoadsPrintSupportOnlyThenAndOffersTheDesktopsDialog() {
    qt::ChartDialog chart(StartUpChart(), texts::Language::kFrench, nullptr);
    // Must come before Print: building the chart's dialog alone may not load the library.
    QVERIFY(!PrintSupportLoaded());
    QString title;
    // Queued before Print, so that it fires in the print dialog's own event loop; rejecting the
    // dialog there lets Print return.
    QTimer::singleShot(0, [&] {
      // By its class name: the test does not link print support itself.
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->inherits("QPrintDialog")) return;
      title = dialog->windowTitle();
      dialog->reject();
    });
    chart.Print(QStringLiteral(CINTRELLE_PRINT_MODULE));
    // The title stays empty unless a print dialog was found, so this also proves that one opened.
    QCOMPARE(title, QString("Imprimer : Abaque de pliage"));
    QVERIFY(PrintSupportLoaded());
  }
};

QTEST_MAIN(ChartPageTest)
#include "chart_page_test.moc"
