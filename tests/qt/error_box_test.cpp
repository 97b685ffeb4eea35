// The error box on screen: the user's quoted text set apart, control
// characters made visible, and a box that never grows beyond the screen.
// Also where a window too large for the screen is shrunk to.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <string>

#include "calc/errors.h"
#include "qt/display.h"
#include "qt/error_box_dialog.h"
#include "qt/program.h"
#include "qt/qt_text.h"

using namespace cintrelle;

namespace {

// U+2068 opens a bidirectional isolate and U+2069 closes it, so the direction of the text between
// them cannot reorder the words around it. U+FFFD is the replacement character expected in place
// of each control.
const QString kFsi = QString(QChar(0x2068));
const QString kPdi = QString(QChar(0x2069));
const QString kFffd = QString(QChar(0xFFFD));

// The quoted range is taken from the error itself, while the text goes through ErrorBoxText, so
// the range must still point at the typed text in the result.
ErrorText Converting(const std::string& typed) {
  const ConversionError e(typed, "n'est pas une valeur en virgule flottante correcte");
  return {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
}

struct SeenBox {
  QRect frame;
  QString text;
  QString accessible;
};

// Shows the real modal box, notes what it looks like, and closes it.
SeenBox ShowAndLook(const ErrorText& text) {
  SeenBox seen;
  // Queued before Show, which blocks in the modal box's own event loop; the timer fires inside
  // that loop. Capturing by reference holds because seen outlives the call.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box active, seen keeps its null frame, which no screen rectangle contains,
    // so the size test fails instead of passing on nothing.
    if (box == nullptr) return;
    seen = {box->frameGeometry(), box->text(), box->accessibleDescription()};
    // The click ends the modal loop, so everything must be read from the box before it.
    box->button(QMessageBox::Ok)->click();
  });
  qt::ErrorBoxDialog dialog;
  dialog.Show("projet_cintrelle", text);
  return seen;
}

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qt::SetUpLook(); }

  void shownText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "abc"
                           << "abc";
    QTest::newRow("right-to-left mark stays inside the run")
        << QString(QChar(0x200F)) + "12,5" << QString(QChar(0x200F)) + "12,5";
    // Each control gives exactly one replacement character: the tab, U+0001, U+007F and U+0085
    // make four.
    QTest::newRow("controls become visible")
        << QString("1\t2") + QChar(0x01) + QChar(0x7F) + QChar(0x85)
        << "1" + kFffd + "2" + kFffd + kFffd + kFffd;
    // Left as typed, U+2069 would close the isolate early and U+2029 would end the paragraph, and
    // the isolate with it.
    QTest::newRow("no override, no isolate, no paragraph break")
        << QString(QChar(0x202E)) + "x" + QChar(0x2069) + QChar(0x2029)
        << kFffd + "x" + kFffd + kFffd;
  }

  void shownText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(qt::ShownErrorText(Converting(typed.toStdString())),
             "'" + kFsi + shown + kPdi + "' n'est pas une valeur en virgule flottante correcte.");
  }

  void aMessageWithNothingQuotedShowsAsItIs() {
    const DivisionByZero e;
    QCOMPARE(qt::ShownErrorText({ErrorBoxText(e.Message()), 0, 0}),
             QString("Division par zéro en virgule flottante."));
    // An empty quoted text keeps its two quotes, with no isolate characters between them.
    QCOMPARE(qt::ShownErrorText(Converting("")),
             QString("'' n'est pas une valeur en virgule flottante correcte."));
  }

  void aQuotedTextIsCutInItsMiddle() {
    // Of eight characters with a limit of 5, the first three and the last two stay; the ellipsis
    // is not counted in the five.
    const QString shown = qt::ShownErrorText(Converting("abcdefgh"), 5);
    QCOMPARE(shown, "'" + kFsi + "abc" + QChar(0x2026) + "gh" + kPdi +
                        "' n'est pas une valeur en virgule flottante correcte.");
  }

  void theBoxStaysWithinTheScreen_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("40,000 digits") << QString(40000, '9');
    // 13334 times three characters makes 40002. The blanks allow line breaks, which the unbroken
    // digits above do not offer.
    QTest::newRow("40,000 characters with blanks") << QString("12 ").repeated(13334);
  }

  void theBoxStaysWithinTheScreen() {
    QFETCH(QString, typed);
    const ErrorText text = Converting(typed.toStdString());
    const SeenBox seen = ShowAndLook(text);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(seen.frame), qPrintable(QString("box %1,%2 %3x%4")
                                                         .arg(seen.frame.x())
                                                         .arg(seen.frame.y())
                                                         .arg(seen.frame.width())
                                                         .arg(seen.frame.height())));
    QVERIFY(seen.text.contains(QChar(0x2026)));
    // Assistive technologies are told the whole message.
    QCOMPARE(seen.accessible, qt::ToQString(text.text));
  }

  void aShortMessageIsShownWhole() {
    const SeenBox seen = ShowAndLook(Converting("1,5"));
    QCOMPARE(seen.text, qt::ShownErrorText(Converting("1,5")));
    QVERIFY(!seen.text.contains(QChar(0x2026)));
  }

  void shrinkToFit_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("factor");  // 0: fits as it is
    QTest::newRow("a desk screen") << QSize(1280, 1024) << 0.0;
    QTest::newRow("exactly the window") << QSize(842, 355) << 0.0;
    // The width decides: 640 / 842 = 0.76009, expected as 0.760, which gives 639.92 and still
    // fits. Below, the height decides: 300 / 355 = 0.84507, expected as 0.845.
    QTest::newRow("scale 2 on 1280 x 1024") << QSize(640, 512) << 0.760;
    QTest::newRow("too low") << QSize(1000, 300) << 0.845;
  }

  void shrinkToFit() {
    QFETCH(QSize, available);
    QFETCH(double, factor);
    const std::optional<double> got = qt::ShrinkToFit(QSize(842, 355), available);
    QCOMPARE(got.value_or(0.0), factor);
  }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
