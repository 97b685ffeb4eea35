// Thousands of user actions on the real window: typing good and bad texts
// into every box, both spinners' arrows, separator changes. Run under the
// sanitizers, it is the leak and memory check of the window; here it also
// checks that no result ever shows "nan", "inf" or "-0".
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <random>
#include <string>

#include "calc/number_text.h"
#include "running_window.h"
#include "toolkit/main_window.h"
#include "toolkit/program.h"
#include "window/design.h"

using namespace cintrelle;

namespace {

constexpr std::array<const char*, 24> kTexts = {
    "1",   "6",      "8",  "0",          "-1",   "1.5",   "1,5",   "",
    "abc", "1E4932", "2E", "$10",        "0x10", " 12 ",  "1e-30", "90",
    "180", "540",    "-.", "9999999999", ".",    "1E-40", "2E21",  "1000"};

constexpr std::array<const char*, 15> kEdits = {
    "ed_ep", "ed_angle_pli", "Ed_long",      "Ed_re",    "Ed_apcent",
    "ed_ve", "Ed_ri",        "Ed_veconseil", "Ed_force", "Ed_bord_mini",
    "Ed_dl", "Ed_p",         "Ed_cor",       "Ed_tdef",  "Ed_redux"};

constexpr std::array<const char*, 7> kResults = {"Ed_force", "Ed_bord_mini", "Ed_dl",   "Ed_p",
                                                 "Ed_cor",   "Ed_tdef",      "Ed_redux"};

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void fiveThousandActions() {
    toolkit::SetUpLook();
    testing_support::RecordingErrorBox box;
    testing_support::RunningWindow running(box);
    toolkit::MainWindow& window = running.window;

    std::mt19937 random(20261215);
    auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int action = 0; action < 5000; ++action) {
      switch (pick(4)) {
        case 0:
        case 1: {
          QLineEdit* edit = window.Edit(kEdits[pick(kEdits.size())]);
          QVERIFY(edit != nullptr);
          edit->setFocus();
          edit->selectAll();
          QTest::keyClicks(edit, kTexts[pick(kTexts.size())]);
          if (pick(3) == 0) QTest::keyClick(edit, Qt::Key_Backspace);
          break;
        }
        case 2: {
          toolkit::SpinButtons* spinner = window.Spinner(pick(2) == 0 ? "UpDown1" : "UpDown2");
          QVERIFY(spinner != nullptr);
          QTest::mouseClick(pick(2) == 0 ? spinner->NextButton() : spinner->PreviousButton(),
                            Qt::LeftButton);
          break;
        }
        default: {
          QLocale::setDefault(pick(2) == 0 ? QLocale::c() : QLocale(QLocale::French));
          QEvent change(QEvent::LocaleChange);
          QApplication::sendEvent(&window, &change);
          break;
        }
      }
      for (const char* name : kResults) {
        // What the user typed into a result box stays; what the program
        // writes there is never a non-number.
        const QString text = window.Edit(name)->text();
        QVERIFY2(!text.contains("nan") && !text.contains("inf") && text != "-0",
                 qPrintable(QString("%1 shows %2").arg(name, text)));
      }
    }
    QVERIFY(!box.texts.empty());
    QLocale::setDefault(QLocale::c());
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
