// Le développé on paper: the part's profile to scale, the page's picture,
// the PDF a user saves and the print dialog, whose module is loaded only when
// printing.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPainter>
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
#include "qt/part_profile.h"
#include "qt/program.h"
#include "tests/qt/page_header_line.h"
#include "tests/support/recording_error_box.h"
#include "window/calculator_window.h"

using namespace cintrelle;
using Texts = std::vector<std::string>;

namespace {

constexpr BendDirection kUp = BendDirection::kUp;
constexpr BendDirection kDown = BendDirection::kDown;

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

struct PartRow {
  const char* name;
  Texts dimensions, angles;
  std::vector<BendDirection> directions;
};

}  // namespace

class FlatLengthPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qt::SetUpLook(); }

  void theWorkedExampleIsAUOfItsOuterDimensions() {
    const qt::PartProfile profile = qt::ProfileOf(WorkedExample());
    QVERIFY(profile.failure.isEmpty());
    // The sharps of a square bend are the section's corners: 100 wide, 50 high.
    const QRectF box = profile.section.boundingRect();
    QVERIFY2(std::abs(box.width() - 100) < 1e-9, qPrintable(QString::number(box.width(), 'g', 17)));
    QVERIFY2(std::abs(box.height() - 50) < 1e-9,
             qPrintable(QString::number(box.height(), 'g', 17)));
    QCOMPARE(profile.extent, box);
    // The longest flange level, the other two rising from its ends: a U.
    const qt::ProfileDimension& base = profile.dimensions[1];
    QVERIFY(std::abs(base.span.dy()) < 1e-9 && base.span.dx() > 0);
    QVERIFY(profile.dimensions[0].span.dy() < 0 && profile.dimensions[2].span.dy() > 0);
    QCOMPARE(base.text, QString("100"));
  }

  // Each flange's dimension line is as long as its dimension, to the sharp of
  // a bend of 90° or more and to the outer tangent of an acute one.
  void everyDimensionLineIsItsDimension_data() {
    QTest::addColumn<int>("row");
    const std::vector<PartRow>& rows = Parts();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QTest::newRow(rows[i].name) << static_cast<int>(i);
    }
  }
  void everyDimensionLineIsItsDimension() {
    QFETCH(int, row);
    const PartRow& part = Parts()[static_cast<std::size_t>(row)];
    const Window w("3", "25", "");
    const FlatLengthSheet sheet = w.Sheet({part.dimensions, part.angles, part.directions});
    QVERIFY(sheet.part.has_value());
    const qt::PartProfile profile = qt::ProfileOf(sheet);
    QVERIFY2(profile.failure.isEmpty(), qPrintable(profile.failure));
    QCOMPARE(profile.dimensions.size(), part.dimensions.size());
    for (std::size_t i = 0; i < part.dimensions.size(); ++i) {
      const double expected = std::stod(part.dimensions[i]);
      QVERIFY2(std::abs(profile.dimensions[i].span.length() - expected) < 1e-9 * expected,
               qPrintable(QStringLiteral("flange %1: %2")
                              .arg(i + 1)
                              .arg(profile.dimensions[i].span.length(), 0, 'g', 17)));
    }
  }

  // Two flanges' dimensions meet at the virtual sharp of a bend of 90° or
  // more, up or down.
  void theDimensionsMeetAtTheSharpOfABendOf90OrMore_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("up");
    for (const char* angle : {"90", "135", "170.5", "179.9"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 up").arg(angle))) << QString(angle) << true;
      QTest::newRow(qPrintable(QStringLiteral("%1 down").arg(angle))) << QString(angle) << false;
    }
  }
  void theDimensionsMeetAtTheSharpOfABendOf90OrMore() {
    QFETCH(QString, angle);
    QFETCH(bool, up);
    const Window w("3", "25", "");
    const qt::PartProfile profile =
        qt::ProfileOf(w.Sheet({{"80", "60"}, {angle.toStdString()}, {up ? kUp : kDown}}));
    const QPointF gap = profile.dimensions[0].span.p2() - profile.dimensions[1].span.p1();
    QVERIFY2(std::hypot(gap.x(), gap.y()) < 1e-9, qPrintable(QString::number(gap.x())));
  }

  // An acute bend's dimension runs to the tangent of its outer face: the
  // farthest the part reaches along the level flange.
  void anAcuteBendsDimensionEndsAtItsOuterTangent() {
    const Window w("3", "25", "");
    for (const char* angle : {"30", "89.5", "1"}) {
      const qt::PartProfile profile = qt::ProfileOf(w.Sheet({{"200", "45"}, {angle}, {kUp}}));
      const double end = profile.dimensions[0].span.p2().x();
      QVERIFY2(std::abs(profile.section.boundingRect().right() - end) < 1e-3, angle);
    }
  }

  // The page draws at the largest standard scale that fits its profile's
  // room, and writes it.
  void thePageTakesTheLargestStandardScaleThatFits_data() {
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<QString>("scale");
    QTest::newRow("WorkedExample") << QStringList{"50", "100", "50"} << "1:1";
    QTest::newRow("Half") << QStringList{"150", "50"} << "1:2";
    QTest::newRow("Fifth") << QStringList{"300", "500"} << "1:5";
    QTest::newRow("Twice") << QStringList{"60", "30"} << "2:1";
    QTest::newRow("TenTimes") << QStringList{"12", "12"} << "10:1";
    QTest::newRow("Large") << QStringList{"4E5", "2E5"} << "1:5000";
  }
  void thePageTakesTheLargestStandardScaleThatFits() {
    QFETCH(QStringList, dimensions);
    QFETCH(QString, scale);
    const Window w("1", "6", "");
    Texts texts;
    for (const QString& d : dimensions) texts.push_back(d.toStdString());
    const FlatLengthSheet sheet =
        w.Sheet({texts, Texts(texts.size() - 1, "90"), std::vector(texts.size() - 1, kUp)});
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF mm = qt::FlatLengthProfileArea();
    const qreal drawn =
        qt::PaintProfile(painter, QRectF(mm.topLeft() * 10, mm.size() * 10), qt::ProfileOf(sheet),
                         {10, QFont(), qt::ProfileFit::kStandardScale});
    QCOMPARE(qt::ScaleText(drawn, sheet.format), scale);
  }

  void aFlangeShorterThanItsBendsIsNotDrawn() {
    const Window w("2", "16", "");
    // Each square bend takes Ri + e = 4.6 off the middle flange: the rule
    // refuses the part, and the profile gives its message.
    const FlatLengthSheet sheet = w.Sheet({{"50", "9.1", "50"}, {"90", "90"}, {kUp, kDown}});
    QVERIFY(!sheet.part.has_value());
    const qt::PartProfile profile = qt::ProfileOf(sheet);
    QCOMPARE(profile.failure, QString("La cote 2 est plus courte que ses plis."));
    QVERIFY(profile.section.isEmpty());
    // 9.2 is just long enough: the two arcs meet.
    QVERIFY(qt::ProfileOf(w.Sheet({{"50", "9.2", "50"}, {"90", "90"}, {kUp, kDown}}))
                .failure.isEmpty());
  }

  void aPartTooLargeForTheDrawingIsNotDrawn() {
    const Window w("2", "16", "");
    const FlatLengthSheet sheet = w.Sheet({{"1E4000", "50"}, {"90"}, {kUp}});
    QVERIFY(sheet.part.has_value());
    QCOMPARE(qt::ProfileOf(sheet).failure,
             QString("Profil non dessiné : la pièce est trop grande pour être dessinée."));
  }

  void aFailedPartHasNoProfileAndNoReason() {
    const Window w("2", "16", "");
    const qt::PartProfile profile = qt::ProfileOf(w.Sheet({{"50", "0"}, {"90"}, {kUp}}));
    QVERIFY(profile.section.isEmpty());
    QVERIFY(profile.failure.isEmpty());
  }

  // The picture is kept beside the test (developpe.png), to be looked at.
  void thePageDrawsThePartAtTheScaleItWrites() {
    const int dpi = 150;
    const QImage page = qt::FlatLengthImage(WorkedExample(), dpi);
    QVERIFY(page.save(QStringLiteral("developpe.png")));
    const QRectF mm = qt::FlatLengthProfileArea();
    const QRect area((mm.topLeft() * dpi / 25.4).toPoint(),
                     (mm.bottomRight() * dpi / 25.4).toPoint());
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

 private:
  static const std::vector<PartRow>& Parts() {
    static const std::vector<PartRow> parts{
        {"Square", {"50", "50"}, {"90"}, {kUp}},
        {"Obtuse", {"40", "70.5"}, {"135"}, {kDown}},
        {"Acute", {"60", "45"}, {"30"}, {kUp}},
        {"Flat", {"20", "30"}, {"180"}, {kUp}},
        {"ZOfFive",
         {"30", "80", "25", "120", "40"},
         {"90", "120", "45", "100"},
         {kUp, kDown, kDown, kUp}},
    };
    return parts;
  }
};

QTEST_MAIN(FlatLengthPageTest)
#include "flat_length_page_test.moc"
