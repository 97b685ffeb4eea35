// The real widgets, driven as a user would: keys, mouse clicks on arrows,
// the error box, a locale change.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <string>
#include <vector>

#include "calc/number_text.h"
#include "qt/error_box_dialog.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/qt_text.h"
#include "tests/qt/running_window.h"

using namespace cintrelle;

namespace {

using testing_support::RecordingErrorBox;

using Running = testing_support::LoggedRunningWindow;

using Strings = std::vector<std::string>;

}  // namespace

// Each test that opens a window builds its own error box and running window, acts on the widgets
// or on the model fields behind them, then checks both sides. The box is declared before the
// window, so it is destroyed after the window that refers to it. The recalculations list is fed by
// a wrapper around the die's OnChange, put in place once the window has started. It therefore
// holds the die text of each run begun by a die change, but neither the calculation made at start
// nor one begun by Enter.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The running window does not set up the look itself, so it is done here, once, before the first
  // window is built.
  void initTestCase() { qt::SetUpLook(); }
  // Runs after each test, failed ones included. A French default left by the locale test would
  // otherwise turn results such as "1.6" into "1,6" in a later one.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // Nothing is edited here. Other tests start from these values too: thickness 1, yield strength
  // 235, angle 90 and die 6.
  void startsWithTheResultsOfDieSix() {
    RecordingErrorBox box;
    Running r(box);
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("6"));
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("9"));
    QCOMPARE(r.Edit(&WindowFields::recommended_dies)->text(), QString("6 - 8"));
    // QPalette::Base is the background of an edit box, so the colours checked are those behind the
    // text.
    QCOMPARE(r.Edit(&WindowFields::deformation_rate)->palette().color(QPalette::Base),
             QColor(255, 0, 0));
    QCOMPARE(r.Edit(&WindowFields::bending_force)->palette().color(QPalette::Base),
             QColor(128, 0, 128));
    QCOMPARE(r.Edit(&WindowFields::yield_strength)->palette().color(QPalette::Base),
             QColor(0, 0, 255));
    QVERIFY(box.texts.empty());
  }

  // The first key replaces the selected 6 and the second appends to it, so the die passes through
  // "1" before "10". Each state gets its own run, and the results left on screen are those of the
  // last.
  void typingTenOverASelectedSixRecalculatesForOneThenTen() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* die = r.Edit(&WindowFields::chosen_die);
    die->setFocus();
    die->selectAll();
    QTest::keyClicks(die, "10");
    QCOMPARE(r.recalculations, (Strings{"1", "10"}));
    QCOMPARE(die->text(), QString("10"));
    QCOMPARE(r.Edit(&WindowFields::inner_radius)->text(), QString("1.6"));
    QCOMPARE(r.Edit(&WindowFields::minimum_flange)->text(), QString("7"));
  }

  // Deleting the selection is an edit like another: the run starts with an empty die and stops at
  // its conversion to an integer. The box stays empty, and the force keeps the 9 of the last good
  // run.
  void clearingTheDieShowsTheIntegerError() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* die = r.Edit(&WindowFields::chosen_die);
    die->setFocus();
    die->selectAll();
    QTest::keyClick(die, Qt::Key_Delete);
    QCOMPARE(box.texts, Strings{"'' n'est pas une valeur entière correcte."});
    QCOMPARE(die->text(), QString(""));
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("9"));
  }

  // SetText is the program's way to write a field and UserEdit the user's. If a write came back as
  // an edit, showing a result could start another run; the empty log shows that no run came
  // through the die.
  void programWritesShowWithoutNotifyingAgain() {
    RecordingErrorBox box;
    Running r(box);
    r.model.bending_force.SetText("123");
    r.model.thickness.SetText("2");
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("123"));
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("2"));
    QVERIFY(r.recalculations.empty());
  }

  // A paste over a selection is one change, so the log gets "16" with no empty text before it.
  // Undo brings back "6" as one more edit, and the results follow it.
  void pasteAndUndoAreEditsToo() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* die = r.Edit(&WindowFields::chosen_die);
    die->setFocus();
    die->selectAll();
    QApplication::clipboard()->setText("16");
    die->paste();
    QCOMPARE(r.recalculations, Strings{"16"});
    die->undo();
    QCOMPARE(r.recalculations, (Strings{"16", "6"}));
    QCOMPARE(r.Edit(&WindowFields::inner_radius)->text(), QString("1"));
  }

  void aPastedTextOfAnyLengthIsKeptWhole() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* angle = r.Edit(&WindowFields::bend_angle);
    angle->setFocus();
    angle->selectAll();
    // More characters than the 32767 a QLineEdit accepts by default, so the text stays whole only
    // if the box has a higher limit.
    const std::string digits(40000, '9');
    QApplication::clipboard()->setText(qt::ToQString(digits));
    angle->paste();
    QCOMPARE(r.model.bend_angle.Text(), digits);
    // 10^40000 degrees lies beyond the extended range: the message quotes it whole.
    r.model.chosen_die.UserEdit("8");
    QCOMPARE(box.texts,
             Strings{"'" + digits + "' n'est pas une valeur en virgule flottante correcte."});
  }

  // Both spinners are clicked through their child buttons. A thickness step also picks a new die,
  // so the die arrows are tried from where the thickness arrows left the die.
  void spinnerArrowsStepAndStopAtTheLimits() {
    RecordingErrorBox box;
    Running r(box);
    qt::SpinButtons* thickness = &r.Spinner(&WindowFields::thickness_spinner);
    QTest::mouseClick(thickness->NextButton(), Qt::LeftButton);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("1.2"));
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("10"));
    QCOMPARE(r.Edit(&WindowFields::recommended_dies)->text(), QString("8 - 10"));
    // Position 4 holds 1.2, so 16 of these clicks reach position 20 and the other 9 change
    // nothing.
    for (int i = 0; i < 25; ++i) QTest::mouseClick(thickness->NextButton(), Qt::LeftButton);
    QCOMPARE(r.model.thickness_spinner.Position(), 20);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("50"));
    // From 20, 19 clicks reach position 1 and the last 6 change nothing.
    for (int i = 0; i < 25; ++i) QTest::mouseClick(thickness->PreviousButton(), Qt::LeftButton);
    QCOMPARE(r.model.thickness_spinner.Position(), 1);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("0.6"));

    // The die arrows step from the die shown, 8.
    qt::SpinButtons* die = &r.Spinner(&WindowFields::die_spinner);
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("8"));
    // Forgets what the thickness clicks may have logged, so that the list below comes from the die
    // arrows alone.
    r.recalculations.clear();
    QTest::mouseClick(die->PreviousButton(), Qt::LeftButton);
    QTest::mouseClick(die->PreviousButton(), Qt::LeftButton);  // nothing below 6
    QTest::mouseClick(die->NextButton(), Qt::LeftButton);
    QTest::mouseClick(die->NextButton(), Qt::LeftButton);
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("10"));
    // Four clicks give three runs: 8 to 6, a click without effect, then 8 and 10. A click at the
    // limit must not recalculate.
    QCOMPARE(r.recalculations, (Strings{"6", "8", "10"}));
    QCOMPARE(r.model.die_spinner.Position(), 3);
    QVERIFY(box.texts.empty());
  }

  // With no focus policy on the spinner or its buttons, a click on an arrow leaves the focus in
  // the box where the user was typing.
  void spinnersTakeNoFocus() {
    RecordingErrorBox box;
    Running r(box);
    for (const auto role : {&WindowFields::thickness_spinner, &WindowFields::die_spinner}) {
      qt::SpinButtons* s = &r.Spinner(role);
      QCOMPARE(s->focusPolicy(), Qt::NoFocus);
      QCOMPARE(s->NextButton()->focusPolicy(), Qt::NoFocus);
      QCOMPARE(s->PreviousButton()->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(r.Spinner(&WindowFields::thickness_spinner).NextButton()->arrowType() == Qt::UpArrow);
    QVERIFY(r.Spinner(&WindowFields::die_spinner).NextButton()->arrowType() == Qt::RightArrow);
    // The die arrows lie side by side, next on the right. The thickness arrows are stacked, next
    // on top, where y is smaller.
    QVERIFY(r.Spinner(&WindowFields::die_spinner).PreviousButton()->x() <
            r.Spinner(&WindowFields::die_spinner).NextButton()->x());
    QVERIFY(r.Spinner(&WindowFields::thickness_spinner).NextButton()->y() <
            r.Spinner(&WindowFields::thickness_spinner).PreviousButton()->y());
  }

  void theErrorBoxShowsTheMessageAndTheWindowGoesOn() {
    qt::ErrorBoxDialog box;
    Running r(box);
    box.SetWindow(&r.window);
    // Copies of what the box showed, since the checks come after it has closed.
    struct Seen {
      QString title, text;
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      int buttons = 0;
      bool modal = false;
    } seen;
    // Queued before the box opens, because the modal box holds up the call that raised it until a
    // button is pressed. The timer fires inside the box's own event loop, reads it and clicks OK,
    // which lets the test go on.
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(shown != nullptr);
      seen = {shown->windowTitle(), shown->text(), shown->icon(),
              static_cast<int>(shown->buttons().size()), shown->isModal()};
      shown->button(QMessageBox::Ok)->click();
    });
    // The angle alone starts no calculation; the die edit on the next line runs it with both new
    // values.
    r.model.bend_angle.UserEdit("1");
    r.model.chosen_die.UserEdit("8");
    QCOMPARE(seen.title, QString("projet_cintrelle"));
    QCOMPARE(seen.text, QString("Division par zéro en virgule flottante."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.modal);
    // No result of the failed run is shown; the window answers again.
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("9"));
    QCOMPARE(r.Edit(&WindowFields::punch_depth)->text(), QString("2.17"));
    // With a valid angle back, one press takes the thickness to 1.2 and computes again, so the
    // failed run has blocked nothing.
    r.model.bend_angle.UserEdit("90");
    QTest::mouseClick(r.Spinner(&WindowFields::thickness_spinner).NextButton(), Qt::LeftButton);
    QCOMPARE(r.Edit(&WindowFields::punch_depth)->text(), QString("3.84"));
  }

  void fieldsCarryAccessibleNamesAndSayWhenTheyTurnRed() {
    RecordingErrorBox box;
    Running r(box);
    QCOMPARE(r.Edit(&WindowFields::thickness)->accessibleName(), QString("Epaisseur (mm)"));
    QCOMPARE(r.Edit(&WindowFields::thickness)->accessibleDescription(),
             QString("Epaisseur de la tôle à plier"));
    QCOMPARE(r.Edit(&WindowFields::bending_force)->accessibleName(),
             QString("FORCE de PLIAGE (Tonnes)"));
    // The force has a purple background at this point, and only a red one is put into words.
    QCOMPARE(r.Edit(&WindowFields::bending_force)->accessibleDescription(), QString());
    QVERIFY(
        r.Edit(&WindowFields::deformation_rate)->accessibleDescription().startsWith("Fond rouge"));
    r.model.yield_strength.UserEdit("1200");
    // The yield strength waits for a run, which this edit starts: "06" is a new text for the same
    // die 6.
    r.model.chosen_die.UserEdit("06");
    QCOMPARE(r.Edit(&WindowFields::bending_force)->accessibleDescription(),
             QString("Fond rouge : force de 50 tonnes ou plus."));
    QCOMPARE(r.Spinner(&WindowFields::die_spinner).NextButton()->accessibleName(),
             QString("Vé suivant"));
  }

  // The modal box opens while the button is still down, so the release may not reach the arrow in
  // time. Unless the repeat is stopped, each tick would step the thickness again and raise another
  // box.
  void anArrowHeldDownStopsRepeatingWhenTheErrorBoxOpens() {
    qt::ErrorBoxDialog box;
    Running r(box);
    box.SetWindow(&r.window);
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++boxes;
        QTest::qWait(400);  // long enough for the arrow to repeat behind the box
        shown->button(QMessageBox::Ok)->click();
      }
    });
    closer.start(10);
    r.model.yield_strength.UserEdit("abc");  // every thickness press now fails
    // Counts only the boxes raised by the press that follows.
    boxes = 0;
    QToolButton* up = r.Spinner(&WindowFields::thickness_spinner).NextButton();
    QTest::mousePress(up, Qt::LeftButton);
    // Covers the delay before the first repeat, three repeats, and the 400 ms the box is held
    // open, with as much again to spare.
    QTest::qWait(up->autoRepeatDelay() + 3 * up->autoRepeatInterval() + 800);
    QTest::mouseRelease(up, Qt::LeftButton);
    closer.stop();
    QCOMPARE(boxes, 1);
    // One step on from thickness 1. The step stands although its calculation failed, and the box
    // shows the value of that position.
    QCOMPARE(r.model.thickness_spinner.Position(), 4);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("1.2"));
  }

  void aTextSetThroughAccessibilityIsWhatTheCalculationUses() {
    RecordingErrorBox box;
    Running r(box);
    // As a screen reader's setTextContents does it.
    QAccessibleInterface* die =
        QAccessible::queryAccessibleInterface(r.Edit(&WindowFields::chosen_die));
    QVERIFY(die != nullptr && die->editableTextInterface() != nullptr);
    // Replaces the range from 0 to the character count in one call, so the log holds a single "10"
    // and no state in between.
    die->editableTextInterface()->replaceText(0, die->textInterface()->characterCount(), "10");
    QCOMPARE(r.model.chosen_die.Text(), std::string("10"));
    QCOMPARE(r.recalculations, Strings{"10"});
    QCOMPARE(r.Edit(&WindowFields::inner_radius)->text(), QString("1.6"));
    QAccessibleInterface* re =
        QAccessible::queryAccessibleInterface(r.Edit(&WindowFields::yield_strength));
    // The other way in, by the Value role. The model must receive this text as well, not just the
    // widget.
    re->setText(QAccessible::Value, "470");
    QCOMPARE(r.model.yield_strength.Text(), std::string("470"));
    QVERIFY(box.texts.empty());
  }

  // The text ends as it began, yet a run is expected: what counts is the edit, not a difference
  // from the die last calculated.
  void retypingTheDieShownRecalculates() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* die = r.Edit(&WindowFields::chosen_die);
    die->setFocus();
    die->selectAll();
    QTest::keyClicks(die, "6");
    QCOMPARE(r.recalculations, Strings{"6"});
  }

  // Return and the keypad's Enter are both tried, one in an input box and one in a box of results.
  void enterInAnyBoxRecalculatesForTheDieShown() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* re = r.Edit(&WindowFields::yield_strength);
    re->setFocus();
    re->selectAll();
    QTest::keyClicks(re, "470");
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(),
             QString("9"));  // typing alone computes nothing
    QTest::keyClick(re, Qt::Key_Return);
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("19"));
    // Puts the cursor at the end without selecting, so that the "x" is appended to give "90x"
    // instead of replacing the angle.
    r.Edit(&WindowFields::bend_angle)->end(false);
    QTest::keyClicks(r.Edit(&WindowFields::bend_angle), "x");
    QTest::keyClick(r.Edit(&WindowFields::bending_force), Qt::Key_Enter);
    QCOMPARE(box.texts, Strings{"'90x' n'est pas une valeur en virgule flottante correcte."});
    // Enter did calculate, as the 19 and the error show, but without going through the die's
    // OnChange.
    QVERIFY(r.recalculations.empty());
  }

  void upAndDownActAsTheBoxsArrows() {
    RecordingErrorBox box;
    Running r(box);
    QTest::keyClick(r.Edit(&WindowFields::thickness), Qt::Key_Up);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("1.2"));
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("10"));
    QTest::keyClick(r.Edit(&WindowFields::thickness), Qt::Key_Down);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("1"));
    // Stepping back to thickness 1 leaves the die at 8, not at the 6 of the start, so one step up
    // gives 10.
    QTest::keyClick(r.Edit(&WindowFields::chosen_die), Qt::Key_Up);
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("10"));
    QTest::keyClick(r.Edit(&WindowFields::chosen_die), Qt::Key_Down);
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("8"));
    // Other boxes have no arrows: the keys change nothing there.
    QTest::keyClick(r.Edit(&WindowFields::yield_strength), Qt::Key_Up);
    QCOMPARE(r.Edit(&WindowFields::yield_strength)->text(), QString("235"));
    QCOMPARE(r.Edit(&WindowFields::chosen_die)->text(), QString("8"));
    QVERIFY(box.texts.empty());
  }

  // QLineEdit joins the two typed digits into one undo step, so a single Ctrl+Z goes from "16"
  // back to "6". The second undo prepares the same redo for the other shortcut. A redo must also
  // reach the model and the results.
  void ctrlYRedoesBesideCtrlShiftZ() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* die = r.Edit(&WindowFields::chosen_die);
    die->setFocus();
    die->selectAll();
    QTest::keyClicks(die, "16");
    QTest::keyClick(die, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(die->text(), QString("6"));
    QTest::keyClick(die, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(die->text(), QString("16"));
    QTest::keyClick(die, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(die, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(die->text(), QString("16"));
    QCOMPARE(r.model.chosen_die.Text(), std::string("16"));
    QCOMPARE(r.Edit(&WindowFields::inner_radius)->text(), QString("2.6"));
  }

  // Looks up the Undo entry of QLineEdit's context menu under Qt's own translation context, which
  // needs a French translation of Qt installed in the application.
  void qtsOwnTextsAreFrench() {
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Annuler"));
  }

  void aLocaleChangeSwitchesTheSeparator() {
    RecordingErrorBox box;
    Running r(box);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QEvent change(QEvent::LocaleChange);
    // Changing the default locale does not tell an open window, so the event is sent by hand.
    // sendEvent returns once it is handled, and the format can be checked at once.
    QApplication::sendEvent(&r.window, &change);
    QCOMPARE(r.model.Format().decimal_separator, std::string(","));
    // A new calculation is needed to see the comma in the results: the thickness goes from 1 to
    // 0,8 and the die to 8.
    QTest::mouseClick(r.Spinner(&WindowFields::thickness_spinner).PreviousButton(), Qt::LeftButton);
    QCOMPARE(r.Edit(&WindowFields::thickness)->text(), QString("0,8"));
    QCOMPARE(r.Edit(&WindowFields::inner_radius)->text(), QString("1,3"));
    QCOMPARE(r.Edit(&WindowFields::minimum_flange)->text(), QString("5,6"));
    QVERIFY(box.texts.empty());
  }
};

// Creates the QApplication the widgets need, then runs the slots in the order they are declared.
// The moc file is included after it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
