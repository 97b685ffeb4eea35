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
#include "qt/main_window.h"
#include "qt/program.h"
#include "tests/qt/running_window.h"
#include "window/design.h"

using namespace cintrelle;

namespace {

// Texts are typed key by key, so the window also meets their beginnings: "1E4932", too large for a
// double, passes through "1E" and "1E4". The empty text types nothing and leaves the old one
// selected, which the occasional Backspace then clears.
constexpr std::array<const char*, 24> kTexts = {
    "1",   "6",      "8",  "0",          "-1",   "1.5",   "1,5",   "",
    "abc", "1E4932", "2E", "$10",        "0x10", " 12 ",  "1e-30", "90",
    "180", "540",    "-.", "9999999999", ".",    "1E-40", "2E21",  "1000"};

using testing_support::Box;

// The result boxes are typed into as well as the inputs, so the program must cope with bad text
// where it writes its own figures.
constexpr std::array<Box, 15> kEdits = {
    &WindowFields::thickness,          &WindowFields::bend_angle,
    &WindowFields::bent_length,        &WindowFields::yield_strength,
    &WindowFields::elongation,         &WindowFields::chosen_die,
    &WindowFields::inner_radius,       &WindowFields::recommended_dies,
    &WindowFields::bending_force,      &WindowFields::minimum_flange,
    &WindowFields::bend_deduction,     &WindowFields::punch_depth,
    &WindowFields::angular_correction, &WindowFields::deformation_rate,
    &WindowFields::thickness_reduction};

constexpr std::array<Box, 7> kResults = {
    &WindowFields::bending_force,      &WindowFields::minimum_flange,
    &WindowFields::bend_deduction,     &WindowFields::punch_depth,
    &WindowFields::angular_correction, &WindowFields::deformation_rate,
    &WindowFields::thickness_reduction};

}  // namespace

// One slot builds the window, then draws random actions and checks the result boxes after each
// one.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void fiveThousandActions() {
    qt::SetUpLook();
    testing_support::RecordingErrorBox box;
    testing_support::RunningWindow running(box);
    qt::MainWindow& window = running.window;

    // The fixed seed repeats the same actions on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261215);
    auto pick = [&](std::size_t n) {
      // Both bounds are inclusive, hence n - 1; n must be at least 1.
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int action = 0; action < 5000; ++action) {
      // Cases 0 and 1 share the typing, so about half the actions type, a quarter click an arrow
      // and a quarter change the separator.
      switch (pick(4)) {
        case 0:
        case 1: {
          QLineEdit* edit = running.Edit(kEdits[pick(kEdits.size())]);
          QVERIFY(edit != nullptr);
          edit->setFocus();
          edit->selectAll();
          QTest::keyClicks(edit, kTexts[pick(kTexts.size())]);
          if (pick(3) == 0) QTest::keyClick(edit, Qt::Key_Backspace);
          break;
        }
        case 2: {
          qt::SpinButtons* spinner = &running.Spinner(
              pick(2) == 0 ? &WindowFields::thickness_spinner : &WindowFields::die_spinner);
          QTest::mouseClick(pick(2) == 0 ? spinner->NextButton() : spinner->PreviousButton(),
                            Qt::LeftButton);
          break;
        }
        default: {
          // Changing the default locale does not by itself send this event, so it is delivered by
          // hand, after the change so that the window finds the new separator.
          QLocale::setDefault(pick(2) == 0 ? QLocale::c() : QLocale(QLocale::French));
          QEvent change(QEvent::LocaleChange);
          QApplication::sendEvent(&window, &change);
          break;
        }
      }
      for (const Box result : kResults) {
        // What the user typed into a result box stays; what the program
        // writes there is never a non-number.
        const QString text = running.Edit(result)->text();
        // None of the typed texts, nor their remains after a Backspace, can trip this check, so a
        // hit comes from the program. "-0" is compared whole, so a figure such as "-0.5" passes.
        QVERIFY2(!text.contains("nan") && !text.contains("inf") && text != "-0",
                 qPrintable(QString("%1 shows %2")
                                .arg(QString::fromUtf8(testing_support::NameOf(result)), text)));
      }
    }
    // With so many bad texts, no message at all would mean that they never reached the program's
    // checks.
    QVERIFY(!box.texts.empty());
    QLocale::setDefault(QLocale::c());
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
