// The "Développé" dialog on the real widgets, opened from the running window
// as the user opens it: its rows typed, added and removed with the keys and
// the mouse, the figures following live, a failure said in the dialog, the
// copied text, the saved page, what assistive technologies read, and the
// window left as it was.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt/flat_length_dialog.h"
#include "qt/qt_text.h"
#include "tests/qt/running_window.h"
#include "tests/qt/user_input.h"
#include "window/flat_length.h"

using namespace cintrelle;

namespace {

using testing_support::Boxes;
using testing_support::Press;
using testing_support::RecordingErrorBox;
using testing_support::Type;
using Running = testing_support::LoggedRunningWindow;
using Strings = std::vector<std::string>;
using qt::FlatLengthDialog;

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}
QString AccessibleDescription(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QStringList Dimensions(const FlatLengthDialog& d) {
  QStringList texts;
  for (std::size_t i = 0; i < d.Flanges(); ++i) texts << d.Dimension(i)->text();
  return texts;
}
QStringList Angles(const FlatLengthDialog& d) {
  QStringList texts;
  for (std::size_t j = 0; j + 1 < d.Flanges(); ++j) texts << d.Angle(j)->text();
  return texts;
}
QStringList Deductions(const FlatLengthDialog& d) {
  QStringList texts;
  for (std::size_t j = 0; j + 1 < d.Flanges(); ++j) texts << d.Deduction(j)->text();
  return texts;
}

// 50 / 100 / 50 typed with the keys: 50, Enter, the angle kept, Enter, 100,
// then Insert for a third flange of 50, its bend at the window's angle.
void TypeTheWorkedExample(FlatLengthDialog& d) {
  d.Dimension(0)->setFocus();
  d.Dimension(0)->selectAll();
  QTest::keyClicks(d.Dimension(0), "50");
  Press(d, Qt::Key_Return);
  Press(d, Qt::Key_Return);
  QTest::keyClicks(d.Dimension(1), "100");
  Press(d, Qt::Key_Insert);
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class FlatLengthDialogTest : public QObject {
  Q_OBJECT

  // Each test's own running window, its error boxes recorded.
  struct Session {
    RecordingErrorBox box;
    Running r{box};
  };
  std::unique_ptr<Session> session_;

  Running& Window() const { return session_->r; }
  const Strings& ErrorBoxes() const { return session_->box.texts; }

  // The dialog opened by Ctrl+D from a box of the active window, itself
  // active; nullptr when it did not open.
  FlatLengthDialog* Open(testing_support::Box from = &WindowFields::thickness) {
    Window().window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window().window)) return nullptr;
    Window().Edit(from)->setFocus();
    Press(Window().window, Qt::Key_D, Qt::ControlModifier);
    FlatLengthDialog* dialog = Window().window.Commands().FlatLengthShown();
    if (dialog == nullptr || !QTest::qWaitForWindowActive(dialog)) return nullptr;
    return dialog;
  }

  // The window's thickness and die typed as the user types them.
  void WindowTyped(const QString& thickness, const QString& die) {
    Type(Window().Edit(&WindowFields::thickness), thickness);
    Type(Window().Edit(&WindowFields::chosen_die), die);
  }

  // Opened on the worked example's window, thickness 2 and die 16.
  FlatLengthDialog* OpenOnTheWorkedExamplesWindow() {
    WindowTyped("2", "16");
    return Open();
  }

  // The same with the worked example typed in the rows.
  FlatLengthDialog* OpenTheWorkedExample() {
    FlatLengthDialog* dialog = OpenOnTheWorkedExamplesWindow();
    if (dialog != nullptr) TypeTheWorkedExample(*dialog);
    return dialog;
  }

 private slots:
  void initTestCase() { qt::SetUpLook(); }
  void init() { session_ = std::make_unique<Session>(); }
  void cleanup() { session_.reset(); }

  void ctrlDOpensOneBendOfTheWindowsAngleBetweenTwoFlangesOfFifty() {
    Window().model.bend_angle.SetTextSilently("120");
    const auto before = Boxes(Window());
    FlatLengthDialog* d = Open(&WindowFields::yield_strength);
    QVERIFY(d != nullptr);
    QCOMPARE(d->windowTitle(), QString("Développé"));
    QVERIFY(!d->isModal());
    QCOMPARE(Dimensions(*d), (QStringList{"50", "50"}));
    QCOMPARE(Angles(*d), QStringList{"120"});
    QCOMPARE(d->Direction(0)->currentText(), QString("vers le haut"));
    // The focus in the first dimension, its text selected, ready to type over.
    QCOMPARE(QApplication::focusWidget(), d->Dimension(0));
    QCOMPARE(d->Dimension(0)->selectedText(), QString("50"));
    // Ctrl+D typed nothing into the box it was pressed in.
    QCOMPARE(Boxes(Window()), before);
    // Asked again, the same dialog comes forward.
    Window().window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window().window));
    Press(Window().window, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Window().window.Commands().FlatLengthShown(), d);
    QCOMPARE(Window().window.findChildren<FlatLengthDialog*>().size(), 1);
    QVERIFY(Window().recalculations.empty());
    QVERIFY(ErrorBoxes().empty());
  }

  void theWorkedExampleTypedShowsEachDeltaLAndTheFlatLength() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    QCOMPARE(Dimensions(*d), (QStringList{"50", "100", "50"}));
    QCOMPARE(Angles(*d), (QStringList{"90", "90"}));
    QCOMPARE(Deductions(*d), (QStringList{"DeltaL -4 mm", "DeltaL -4 mm"}));
    QCOMPARE(d->Total()->text(), QString("191.9 mm"));
    QVERIFY(d->Message()->text().isEmpty());
    QCOMPARE(d->Figures()->text(),
             QString("Fenêtre : Epaisseur 2 mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm"));
    // The total in large figures.
    QVERIFY(QFontInfo(d->Total()->font()).pixelSize() >=
            2.5 * QFontInfo(d->Dimension(0)->font()).pixelSize());
    QVERIFY(d->Profile()->Profile().failure.empty());
    QVERIFY(!d->Profile()->Profile().section.empty());
    QVERIFY(ErrorBoxes().empty());
  }

  void theFiguresFollowTheRowsAndTheWindowsInputsLive() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    // Each keystroke: "5" alone, then "55".
    Type(d->Dimension(2), "5");
    QCOMPARE(d->Total()->text(), QString("146.9 mm"));
    QTest::keyClicks(d->Dimension(2), "5");
    QCOMPARE(d->Total()->text(), QString("196.9 mm"));
    // A flat "bend" takes nothing off.
    Type(d->Angle(1), "180");
    QCOMPARE(Deductions(*d), (QStringList{"DeltaL -4 mm", "DeltaL 0 mm"}));
    // The window's die typed (not entered): the part follows at once, on
    // the window's own rule.
    Type(Window().Edit(&WindowFields::chosen_die), "25");
    const FlatLength expected = WorkOutFlatLength(Window().model, {"50", "100", "55"},
                                                  {"90", "180"}, Window().model.Format());
    QCOMPARE(d->Total()->text(), qt::ToQString(expected.total_text) + " mm");
    QVERIFY(d->Total()->text() != QString("196.9 mm"));
    QVERIFY(d->Figures()->text().contains("Vé choisi 25 mm"));
    // A direction changes the drawing only.
    const std::vector<PagePoint> up = d->Profile()->Profile().section;
    d->Direction(0)->setCurrentIndex(1);
    QCOMPARE(d->Sheet().rows.directions[0], BendDirection::kDown);
    QVERIFY(d->Profile()->Profile().section != up);
    QCOMPARE(d->Total()->text(), qt::ToQString(expected.total_text) + " mm");
    QVERIFY(ErrorBoxes().empty());
  }

  void aFailingInputIsSaidOnceInTheDialogWithoutAFigureOrABox() {
    FlatLengthDialog* d = OpenOnTheWorkedExamplesWindow();
    QVERIFY(d != nullptr);
    Type(d->Dimension(1), "0");
    QCOMPARE(d->Message()->text(), QString("La cote 2 doit être supérieure à 0 mm."));
    QCOMPARE(AccessibleName(d->Message()), QString("La cote 2 doit être supérieure à 0 mm."));
    QCOMPARE(Deductions(*d), QStringList{""});
    QVERIFY(d->Total()->text().isEmpty());
    QVERIFY(d->Profile()->Profile().section.empty());
    QVERIFY(!d->PrintButton()->isEnabled());
    QVERIFY(!d->SaveButton()->isEnabled());
    // Key by key through texts that are no number: never an error box.
    Type(d->Angle(0), "9x0");
    QVERIFY(d->Message()->text().startsWith("La cote 2"));  // the dimensions come first
    Type(d->Dimension(1), "10");
    QCOMPARE(d->Message()->accessibleName(),
             QString("'9x0' n'est pas une valeur en virgule flottante correcte."));
    QVERIFY(d->Message()->text().contains("9x0"));
    Type(d->Angle(0), "90");
    QVERIFY(d->Message()->text().isEmpty());
    QVERIFY(!d->Total()->text().isEmpty());
    QVERIFY(d->PrintButton()->isEnabled());
    QVERIFY(ErrorBoxes().empty());
    // The window's own failure is the window's box, once; the dialog says it too.
    Type(Window().Edit(&WindowFields::chosen_die), "x");
    QCOMPARE(ErrorBoxes(), Strings{"'x' n'est pas une valeur entière correcte."});
    QCOMPARE(d->Message()->accessibleName(), QString("'x' n'est pas une valeur entière correcte."));
  }

  // A part whose flange cannot hold its bends: the rule's message in place of
  // the figure, in the profile too, and nothing to print, save or copy.
  void aFlangeShorterThanItsBendsIsRefusedEverywhereInTheDialog() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    // Each square bend takes 4.6 of the middle flange.
    Type(d->Dimension(1), "9");
    const QString message("La cote 2 est plus courte que ses plis.");
    QCOMPARE(d->Message()->text(), message);
    QCOMPARE(AccessibleName(d->Message()), message);
    QVERIFY(d->Total()->text().isEmpty());
    QCOMPARE(Deductions(*d), (QStringList{"", ""}));
    QCOMPARE(qt::ToQString(d->Profile()->Profile().failure), message);
    QVERIFY(d->Profile()->Profile().section.empty());
    QCOMPARE(AccessibleDescription(d->Profile()), message);
    QVERIFY(!d->PrintButton()->isEnabled());
    QVERIFY(!d->SaveButton()->isEnabled());
    QVERIFY(!d->CopyButton()->isEnabled());
    // A thinner sheet on the window's smallest die: 9 holds two bends of 2.
    Type(Window().Edit(&WindowFields::thickness), "1");
    Type(Window().Edit(&WindowFields::chosen_die), "6");
    QVERIFY(d->Message()->text().isEmpty());
    QVERIFY(!d->Total()->text().isEmpty());
    QVERIFY(d->Profile()->Profile().failure.empty());
    QVERIFY(d->PrintButton()->isEnabled());
    QVERIFY(d->SaveButton()->isEnabled());
    QVERIFY(d->CopyButton()->isEnabled());
    QCOMPARE(ErrorBoxes(), Strings{});
  }

  void rowsAreAddedAndRemovedWithTheKeysAndTheMouse() {
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    Type(d->Dimension(0), "10");
    Type(d->Dimension(1), "30");
    Type(d->Angle(0), "93");
    // Insert in the first dimension: a bend and a flange after it.
    d->Dimension(0)->setFocus();
    Press(*d, Qt::Key_Insert);
    QCOMPARE(Dimensions(*d), (QStringList{"10", "50", "30"}));
    QCOMPARE(Angles(*d), (QStringList{"90", "93"}));
    QCOMPARE(QApplication::focusWidget(), d->Dimension(1));
    QTest::keyClicks(d->Dimension(1), "20");
    // Ctrl++ after the flange of the focused bend.
    d->Direction(1)->setFocus();
    Press(*d, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Dimensions(*d), (QStringList{"10", "20", "30", "50"}));
    QCOMPARE(QApplication::focusWidget(), d->Dimension(3));
    // Ctrl+-: the flange in hand goes with the bend before it.
    d->Dimension(1)->setFocus();
    Press(*d, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Dimensions(*d), (QStringList{"10", "30", "50"}));
    QCOMPARE(Angles(*d), (QStringList{"93", "90"}));
    QCOMPARE(QApplication::focusWidget(), d->Dimension(1));
    // The first flange goes with the bend after it.
    d->Dimension(0)->setFocus();
    Press(*d, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Dimensions(*d), (QStringList{"30", "50"}));
    QCOMPARE(Angles(*d), QStringList{"90"});
    // Two flanges stay.
    QVERIFY(!d->RemoveButton()->isEnabled());
    Press(*d, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(d->Flanges(), std::size_t{2});
    // With the mouse, after the flange last edited.
    d->Dimension(0)->setFocus();
    QTest::mouseClick(d->AddButton(), Qt::LeftButton);
    QCOMPARE(Dimensions(*d), (QStringList{"30", "50", "50"}));
    QVERIFY(d->RemoveButton()->isEnabled());
    d->Dimension(2)->setFocus();
    QTest::mouseClick(d->RemoveButton(), Qt::LeftButton);
    QCOMPARE(Dimensions(*d), (QStringList{"30", "50"}));
    // As many as a page holds.
    while (d->AddButton()->isEnabled()) QTest::mouseClick(d->AddButton(), Qt::LeftButton);
    QCOMPARE(d->Flanges(), FlatLengthDialog::kMostFlanges);
    Press(*d, Qt::Key_Insert);
    QCOMPARE(d->Flanges(), FlatLengthDialog::kMostFlanges);
    QCOMPARE(d->Sheet().rows.dimensions.size(), FlatLengthDialog::kMostFlanges);
    QVERIFY(d->Sheet().part.has_value());
    QVERIFY(ErrorBoxes().empty());
  }

  // Nothing of a removed row stays: every widget left among the rows is one
  // the rows lay out, and they are as many as the rows have.
  void aRemovedRowLeavesNoWidgetBehind_data() {
    QTest::addColumn<int>("added");
    QTest::newRow("two") << 2;
    QTest::newRow("as many as a page holds") << static_cast<int>(FlatLengthDialog::kMostFlanges);
  }
  void aRemovedRowLeavesNoWidgetBehind() {
    QFETCH(int, added);
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    for (int k = 0; k < added; ++k) Press(*d, Qt::Key_Insert);
    while (d->Flanges() > 2) Press(*d, Qt::Key_Minus, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* rows = d->Dimension(0)->parentWidget();
    const QLayout* layout = rows->layout();
    QStringList left;
    for (QWidget* widget : rows->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (widget->isVisibleTo(rows) && layout->indexOf(widget) < 0) {
        const auto* label = qobject_cast<QLabel*>(widget);
        left << (label != nullptr ? label->text() : widget->metaObject()->className());
      }
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    // Two flanges of three widgets, one bend of six.
    QCOMPARE(rows->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2 * 3 + 6);
    QCOMPARE(layout->count(), 2 * 3 + 6);
  }

  void enterGoesOnToTheNextBoxAndStaysInTheLast() {
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    Press(*d, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d->Angle(0));
    Press(*d, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), d->Dimension(1));
    Press(*d, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d->Dimension(1));
    QCOMPARE(d->Flanges(), std::size_t{2});
    QVERIFY(d->isVisible());
    QCOMPARE(QApplication::clipboard()->text().contains("Développé"), false);
  }

  void theTabOrderFollowsTheRows() {
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    Press(*d, Qt::Key_Insert);
    d->Dimension(0)->setFocus();
    const std::vector<QWidget*> expected{
        d->Dimension(0),   d->Angle(0),          d->Direction(0),     d->Dimension(1),
        d->Angle(1),       d->Direction(1),      d->Dimension(2),     d->AddButton(),
        d->RemoveButton(), d->CopyButton(),      d->PrintButton(),    d->SaveButton(),
        d->ExportButton(), d->HelpButton(),      d->CloseButton(),    d->ReferenceBox(),
        d->MaterialBox(),  d->CalibrateButton(), d->OpenPartButton(), d->SavePartButton(),
        d->Dimension(0)};
    for (std::size_t k = 1; k < expected.size(); ++k) {
      Press(*d, Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == expected[k], qPrintable(QString::number(k)));
    }
  }

  void everyRowAndFigureReadsInFrench() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    QCOMPARE(AccessibleName(d), QString("Développé"));
    QCOMPARE(AccessibleName(d->Dimension(2)), QString("Cote 3 (mm)"));
    QCOMPARE(AccessibleDescription(d->Dimension(2)), QString("Cote extérieure de l'aile 3"));
    QCOMPARE(AccessibleName(d->Angle(1)), QString("Angle du pli 2 (d°)"));
    QCOMPARE(AccessibleDescription(d->Angle(1)),
             QString("Angle entre les deux faces intérieures du pli 2, entre les cotes 2 et 3"));
    // On Linux a combo box is read by its label, then its choice.
    const auto labels =
        QAccessible::queryAccessibleInterface(d->Direction(1))->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), QString("Sens du pli 2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(d->Direction(1))->text(QAccessible::Value),
             QString("vers le haut"));
    QCOMPARE(AccessibleName(d->Deduction(1)), QString("DeltaL du pli 2 : -4 mm"));
    QCOMPARE(AccessibleName(d->Total()), QString("Développé : 191.9 mm"));
    QCOMPARE(AccessibleName(d->Profile()), QString("Profil de la pièce"));
    QCOMPARE(AccessibleDescription(d->Profile()),
             QString("Profil à l'échelle : cotes 50, 100 et 50 mm ; plis de 90 d° vers le haut "
                     "et 90 d° vers le haut."));
    QCOMPARE(AccessibleName(d->AddButton()), QString("Ajouter une cote"));
    QCOMPARE(AccessibleName(d->RemoveButton()), QString("Supprimer la cote"));
    QCOMPARE(AccessibleName(d->CopyButton()), QString("Copier"));
    Type(d->Dimension(0), "");
    QCOMPARE(AccessibleName(d->Total()), QString("Développé : pas de résultat"));
    QCOMPARE(AccessibleName(d->Deduction(0)), QString("DeltaL du pli 1 : pas de résultat"));
    QCOMPARE(AccessibleDescription(d->Profile()),
             QString("Pas de profil : une entrée n'est pas correcte."));
  }

  void copyGivesTheRowsAndTheTotalAsTabSeparatedLines() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    d->Direction(1)->setCurrentIndex(1);
    QApplication::clipboard()->clear();
    QTest::mouseClick(d->CopyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString("Cote 1\t50\tmm\n"
                                                        "Pli 1\t90\td°\tvers le haut\n"
                                                        "DeltaL du pli 1\t-4\tmm\n"
                                                        "Cote 2\t100\tmm\n"
                                                        "Pli 2\t90\td°\tvers le bas\n"
                                                        "DeltaL du pli 2\t-4\tmm\n"
                                                        "Cote 3\t50\tmm\n"
                                                        "Développé\t191.9\tmm\n"));
    // A failure: the rows as typed, the message in place of any figure.
    Type(d->Angle(0), "0");
    d->CopyToClipboard();
    QCOMPARE(QApplication::clipboard()->text(),
             QString("Cote 1\t50\tmm\n"
                     "Pli 1\t0\td°\tvers le haut\n"
                     "Cote 2\t100\tmm\n"
                     "Pli 2\t90\td°\tvers le bas\n"
                     "Cote 3\t50\tmm\n"
                     "Développé\t\tmm\tL'angle du pli 1 doit être supérieur à 0 et inférieur ou "
                     "égal à 180 degrés.\n"));
  }

  void theSavedPageIsWhatTheDialogShows() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath("developpe.pdf");
    QVERIFY(d->SaveAsPdf(path));
    const QString text = Run("pdftotext", {"-layout", path, "-"}).simplified();
    for (const char* words : {"1 50 90 vers le haut -4", "2 100 90 vers le haut -4",
                              "Développé : 191.9 mm", "Re 235 N/mm²"}) {
      QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(text));
    }
    // Kept beside the test, to be looked at.
    QVERIFY(d->grab().save("developpe_dialog.png"));
  }

  // A window's figure too long for the screen is cut in its middle, and the
  // dialog stays within the screen, before and after.
  void aLongWindowFigureKeepsTheDialogWithinTheScreen() {
    FlatLengthDialog* d = OpenOnTheWorkedExamplesWindow();
    QVERIFY(d != nullptr);
    const int room = d->screen()->availableGeometry().width();
    const int before = d->width();
    const QString thickness = "2." + QString(400, '0') + "1";
    Type(Window().Edit(&WindowFields::thickness), thickness);
    QCoreApplication::processEvents();
    const QString figures = d->Figures()->text();
    QVERIFY2(figures.startsWith("Fenêtre : Epaisseur 2.000") && figures.contains("…") &&
                 figures.contains("0001 mm, Vé choisi 16 mm") && figures.size() < 200,
             qPrintable(figures));
    // Read whole to assistive technologies.
    QVERIFY(AccessibleName(d->Figures()).contains(thickness));
    QVERIFY2(d->frameGeometry().width() <= room, qPrintable(QString::number(d->width())));
    QVERIFY(d->minimumSizeHint().width() <= room);
    QCOMPARE(d->width(), before);
    // The part still works on the long thickness.
    QVERIFY(d->Sheet().part.has_value());
  }

  void theWindowIsLeftAsItWas() {
    WindowTyped("2", "16");
    const auto before = Boxes(Window());
    const Strings recalculations = Window().recalculations;
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    TypeTheWorkedExample(*d);
    Type(d->Dimension(1), "0");
    Press(*d, Qt::Key_Minus, Qt::ControlModifier);
    d->CopyToClipboard();
    Press(*d, Qt::Key_Escape);
    QTRY_VERIFY(Window().window.Commands().FlatLengthShown() == nullptr);
    QCOMPARE(Boxes(Window()), before);
    QCOMPARE(Window().recalculations, recalculations);
    QVERIFY(ErrorBoxes().empty());
    // Opened again: as new.
    d = Open();
    QVERIFY(d != nullptr);
    QCOMPARE(Dimensions(*d), (QStringList{"50", "50"}));
  }
};

QTEST_MAIN(FlatLengthDialogTest)
#include "flat_length_dialog_test.moc"
