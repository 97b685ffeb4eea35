// What the window offers beside its boxes, on the real widgets: the
// right-click menus and what assistive technologies read of them, the
// "Matériau" submenu, Ctrl+Shift+C, Ctrl+P and Ctrl+D, and every key of the
// window model's command table doing its command.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "calc/materials.h"
#include "qt/chart_dialog.h"
#include "qt/flat_length_dialog.h"
#include "qt/qt_text.h"
#include "qt/window_commands.h"
#include "tests/qt/running_window.h"
#include "window/bending_chart.h"
#include "window/command_table.h"
#include "window/material_menu.h"
#include "window/results_text.h"

using namespace cintrelle;

namespace {

using testing_support::RecordingErrorBox;
using Strings = std::vector<std::string>;

using Running = testing_support::LoggedRunningWindow;

// The right-click menu of a box, as the user opens it; closed on return.
void WithMenu(QLineEdit* edit, const std::function<void(QMenu&)>& look) {
  // The event carries the same point twice, in the box's coordinates and in the screen's.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &click);
  // sendEvent returns while the menu is still open, so it can be picked up here as the active
  // popup. A handler that blocked until the menu closed would leave nothing to find.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  // In a helper, QVERIFY leaves the helper alone: the failure is recorded, but the calling slot
  // goes on.
  QVERIFY(menu != nullptr);
  look(*menu);
  menu->close();
}

// What assistive technologies read of a menu's entries, their shortcuts
// aside ("Annuler\tCtrl+Z" reads "Annuler").
QStringList AccessibleNames(QMenu& menu) {
  QStringList names;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
  for (int i = 0; i < accessible->childCount(); ++i) {
    // Entries without a name, such as separators, are dropped, so a position in this list need not
    // match one in menu.actions().
    const QString name = accessible->child(i)->text(QAccessible::Name).section('\t', 0, 0);
    if (!name.isEmpty()) names << name;
  }
  return names;
}

// A key as the desktop delivers it: through the window's shortcuts, then to
// the box that has the focus.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Matches the exact title among entries that have a submenu, and gives null when there is none;
// callers use that null to tell that a box offers no materials.
QMenu* Submenu(QMenu& menu, const QString& title) {
  for (QAction* action : menu.actions()) {
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  }
  return nullptr;
}

// Runs `act` while a modal dialog may open; `look` sees the first one that
// does (or none, if `act` returns without one) and it is closed.
void WhenModal(const std::function<void()>& act, const std::function<void(QWidget*)>& look) {
  // A modal dialog holds act() in its own event loop, so code after the call could not reach the
  // dialog. The timer still fires inside that loop, finds the dialog, lets look() inspect it and
  // closes it, which lets act() return.
  bool looked = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || looked) return;
    // Set before look() runs, because look() may itself process events, for example while waiting
    // for the window to become active. The timer would then fire again and start a second look at
    // the same dialog.
    looked = true;
    look(modal);
    modal->close();
  });
  poll.start();
  act();
  poll.stop();
  // Callers must accept null: it is how they learn that no dialog opened.
  if (!looked) look(nullptr);
}

// The window active, with the focus in the given box.
void Activate(QWidget& window, QLineEdit* focused) {
  window.activateWindow();
  // Shortcuts and keyboard focus depend on the window being active, so the wait must come before
  // setFocus and before a key is sent.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  focused->setFocus();
}

}  // namespace

// Slots build their own error box and window, so texts, undo history and messages do not pass from
// one to the next. The clipboard and the environment belong to the whole process, so slots that
// rely on them set them first.
class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qt::SetUpLook(); }

  void everyBoxsMenuEndsWithTheWindowsEntriesReadInFrench() {
    RecordingErrorBox box;
    Running r(box);
    for (const BoxRole& role : kBoxRoles) {
      const QString name = qt::ToQString(role.name);
      WithMenu(r.Edit(role.box), [&](QMenu& menu) {
        const QStringList read = AccessibleNames(menu);
        // Qt's own entries first, in French.
        QVERIFY2(read.startsWith("Annuler"), qPrintable(read.join('|')));
        QVERIFY2(read.contains("Tout sélectionner"), qPrintable(read.join('|')));
        // Counted from the end, because what Qt puts before the window's entries is not this
        // test's concern.
        QCOMPARE(read.mid(read.size() - 5),
                 (QStringList{"Copier les résultats", "Abaque de pliage…", "Développé…",
                              "Contrôle de charge…", "Atelier…"}));
        const QList<QAction*> entries = menu.actions();
        // These indexes work on the raw actions, separators included, so they also require that
        // the last four entries stand together with nothing between them.
        QCOMPARE(entries.at(entries.size() - 4)->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(entries.at(entries.size() - 3)->shortcut(), QKeySequence("Ctrl+D"));
        QCOMPARE(entries.at(entries.size() - 2)->shortcut(), QKeySequence("Ctrl+K"));
        QCOMPARE(entries.last()->shortcut(), QKeySequence("Ctrl+Shift+K"));
        QMenu* materials = Submenu(menu, "Matériau");
        // The submenu must be there exactly when the model offers materials for this box: both a
        // missing and an unwanted one fail.
        QCOMPARE(materials != nullptr, OffersMaterials(role.name));
        QCOMPARE(read.contains("Matériau"), OffersMaterials(role.name));
        // Leaves the lambda for this box; the loop goes on with the next one.
        if (materials == nullptr) return;
        QStringList expected;
        for (const Material& m : kMaterials) expected << qt::ToQString(MaterialMenuLabel(m));
        QCOMPARE(AccessibleNames(*materials), expected);
      });
      QVERIFY2(box.texts.empty(), qPrintable(name));
    }
  }

  void aMaterialChosenFromTheMenuWritesReAndAAndRecalculatesOnce() {
    RecordingErrorBox box;
    Running r(box);
    WithMenu(r.Edit(&WindowFields::elongation), [&](QMenu& menu) {
      QMenu* materials = Submenu(menu, "Matériau");
      QVERIFY(materials != nullptr);
      // Picked by position, so a change in the order of the materials changes what the figures
      // below must be.
      materials->actions().at(10)->trigger();  // EN AW-5754 H111
    });
    QCOMPARE(r.Edit(&WindowFields::yield_strength)->text(), QString("80"));
    QCOMPARE(r.Edit(&WindowFields::elongation)->text(), QString("16"));
    // One entry although two boxes were written: the second write must not cause a recalculation
    // of its own.
    QCOMPARE(r.recalculations, Strings{"6"});
    // F = 80 x 1 x 1 / (4 x 6) = 3.3 t.
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("3"));
    QVERIFY(box.texts.empty());
  }

  void ctrlShiftCCopiesTheResultsFromAnyBoxAndCtrlCStaysTheBoxs() {
    RecordingErrorBox box;
    Running r(box);
    // An input box and a result box stand for the rest. The clipboard is cleared for each, so the
    // second cannot pass on the text copied by the first.
    for (const auto field : {&WindowFields::thickness, &WindowFields::thickness_reduction}) {
      QApplication::clipboard()->clear();
      Activate(r.window, r.Edit(field));
      Press(r.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(QApplication::clipboard()->text(), qt::ToQString(ResultsText(r.model)));
    }
    QLineEdit* length = r.Edit(&WindowFields::bent_length);
    Activate(r.window, length);
    // With the first two characters selected, plain Ctrl+C must give "10", the selection, and not
    // the results text.
    length->setSelection(0, 2);
    Press(r.window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("10"));
    QVERIFY(r.recalculations.empty());
  }

  void ctrlPOpensTheChartWhoseButtonsReadInFrenchAndSaves() {
    RecordingErrorBox box;
    Running r(box);
    QTemporaryDir folder;
    const QString path = folder.filePath("abaque.pdf");
    QString title;
    QStringList buttons;
    Activate(r.window, r.Edit(&WindowFields::chosen_die));
    // What the dialog shows is gathered while it is open and compared after WhenModal has closed
    // it.
    WhenModal(
        [&] { Press(r.window, Qt::Key_P, Qt::ControlModifier); },
        [&](QWidget* modal) {
          // The cast gives null both for another kind of dialog and for none at all, so the check
          // below covers the two.
          auto* chart = dynamic_cast<qt::ChartDialog*>(modal);
          QVERIFY(chart != nullptr);
          title = chart->windowTitle();
          for (QPushButton* b : {chart->PrintButton(), chart->SaveButton(), chart->CloseButton()}) {
            buttons << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
          }
          QVERIFY(chart->SaveAsPdf(path));
        });
    QCOMPARE(title, QString("Abaque de pliage"));
    QCOMPARE(buttons, (QStringList{"Imprimer…", "Enregistrer en PDF…", "Fermer"}));
    QVERIFY(QFile::exists(path));
    QVERIFY(box.texts.empty());
  }

  // The chart's choice of force, with the keys: left alone, the window's
  // chart; on Rm, a material's, then a typed Rm; a bad one said, no page to
  // print; the window untouched.
  void theChartsForceFromRmIsChosenWithTheKeys() {
    RecordingErrorBox box;
    Running r(box);
    Activate(r.window, r.Edit(&WindowFields::chosen_die));
    // The reference chart and the force are taken before the dialog opens, so they can show later
    // that the dialog left the window alone.
    const BendingChart window_chart = ComputeBendingChart(r.model, r.model.Format());
    const std::string force = r.Edit(&WindowFields::bending_force)->text().toStdString();
    std::vector<std::string> cells, footers;
    QString message;
    bool printable_with_bad_rm = true;
    // Reduces a chart to the forces of two cells far apart, joined by a bar, so that charts
    // compare as short strings.
    const auto corner = [](const BendingChart& chart) {
      return chart.cells[5][5].force + "|" + chart.cells[19][19].force;
    };
    WhenModal([&] { Press(r.window, Qt::Key_P, Qt::ControlModifier); },
              [&](QWidget* modal) {
                auto* chart = dynamic_cast<qt::ChartDialog*>(modal);
                QVERIFY(chart != nullptr);
                // Shown modal, it takes the focus once it is active.
                QVERIFY(QTest::qWaitForWindowActive(chart));
                QTRY_COMPARE(QApplication::focusWidget(), chart->RuleChoice());
                QVERIFY(!chart->RmBox()->isEnabled());
                // Copied at once, because the next keys change the chart that the dialog holds.
                cells.push_back(corner(chart->Chart()));
                footers.push_back(chart->Chart().footer);
                // One step down moves from the window's own rule to the one using Rm, which is
                // what enables the Rm box.
                QTest::keyClick(chart->RuleChoice(), Qt::Key_Down);
                QVERIFY(chart->RmBox()->isEnabled());
                QTest::keyClick(chart, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), chart->MaterialChoice());
                // Down moves only forward, so the wanted material must stand at or after the entry
                // the list starts on.
                while (chart->MaterialChoice()->currentText() != "1.4301") {
                  QTest::keyClick(chart->MaterialChoice(), Qt::Key_Down);
                }
                cells.push_back(corner(chart->Chart()));
                footers.push_back(chart->Chart().footer);
                QTest::keyClick(chart, Qt::Key_Tab);
                // Arriving by Tab selects the box's text, so typing replaces the material's value
                // instead of adding to it.
                QTest::keyClicks(chart->RmBox(), "450");
                cells.push_back(corner(chart->Chart()));
                footers.push_back(chart->Chart().footer);
                // The x is added to what is already there, giving the "450x" that the message
                // quotes.
                QTest::keyClicks(chart->RmBox(), "x");
                message = chart->Message()->text();
                printable_with_bad_rm =
                    chart->PrintButton()->isEnabled() || chart->SaveButton()->isEnabled();
              });
    const BendingChart stainless = ComputeBendingChart(r.model, r.model.Format(), {true, "750"});
    const BendingChart typed = ComputeBendingChart(r.model, r.model.Format(), {true, "450"});
    // The three charts must differ in these cells; otherwise the comparison below would pass even
    // if the dialog ignored the choice.
    QVERIFY(corner(stainless) != corner(window_chart) && corner(typed) != corner(stainless));
    QCOMPARE(cells,
             (std::vector<std::string>{corner(window_chart), corner(stainless), corner(typed)}));
    QCOMPARE(footers,
             (std::vector<std::string>{window_chart.footer, stainless.footer, typed.footer}));
    QVERIFY(footers[1].find("Rm = 750 N/mm²") != std::string::npos);
    // The quoted text stands between Unicode directional isolates, U+2068 and U+2069, which do not
    // show but are part of the string compared.
    QCOMPARE(message,
             QString("'\u2068450x\u2069' n'est pas une valeur en virgule flottante correcte."));
    QVERIFY(!printable_with_bad_rm);
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text().toStdString(), force);
    QVERIFY(box.texts.empty());
  }

  void everyKeyOfTheCommandTableDoesItsCommand() {
    // L'atelier's dialogs read a shop of the test's own, never the user's.
    QTemporaryDir config;
    // Set before the first window is built, so that whenever the shop is read the path already
    // leads to the temporary folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    for (const CommandEntry& command : kCommandTable) {
      if (!command.shown) continue;
      // A command with several keys is tried once per key on a fresh window, so one key cannot
      // pass on the effect of another.
      for (const QKeySequence& key : qt::KeySequencesOf(command)) {
        const QString row = QString("%1 on %2").arg(qt::ToQString(command.name), key.toString());
        RecordingErrorBox box;
        Running r(box);
        QLineEdit* re = r.Edit(&WindowFields::yield_strength);
        Activate(r.window, re);
        QClipboard* clipboard = QApplication::clipboard();
        const auto press = [&] {
          // Sends the first combination of the sequence, which is the whole of it for
          // single-stroke keys.
          QTest::keyClick(r.window.windowHandle(), static_cast<Qt::Key>(key[0].key()),
                          key[0].keyboardModifiers());
        };
        switch (command.id) {
          // The paste over the selection counts as one step, so a single undo must bring back 235,
          // the value the window starts with.
          case CommandId::kUndo:
            clipboard->setText("300");
            re->selectAll();
            re->paste();
            press();
            QVERIFY2(re->text() == "235", qPrintable(row + ": " + re->text()));
            break;
          // The undo is made by a direct call, so the key under test is the redo alone: 235, then
          // 300, back to 235, and 300 again.
          case CommandId::kRedo:
            clipboard->setText("300");
            re->selectAll();
            re->paste();
            re->undo();
            press();
            QVERIFY2(re->text() == "300", qPrintable(row + ": " + re->text()));
            break;
          // Both halves are checked: the text must leave the box and arrive on the cleared
          // clipboard.
          case CommandId::kCut:
            clipboard->clear();
            re->selectAll();
            press();
            QVERIFY2(re->text().isEmpty() && clipboard->text() == "235", qPrintable(row));
            break;
          case CommandId::kCopy:
            clipboard->clear();
            re->selectAll();
            press();
            QVERIFY2(re->text() == "235" && clipboard->text() == "235", qPrintable(row));
            break;
          case CommandId::kPaste:
            clipboard->setText("300");
            re->selectAll();
            press();
            QVERIFY2(re->text() == "300", qPrintable(row + ": " + re->text()));
            break;
          // Starts with no selection and the cursor inside the text, so the full selection can
          // come only from the key.
          case CommandId::kSelectAll:
            re->deselect();
            re->setCursorPosition(1);
            press();
            QVERIFY2(re->selectedText() == "235", qPrintable(row + ": " + re->selectedText()));
            break;
          case CommandId::kCopyResults:
            clipboard->clear();
            press();
            QVERIFY2(clipboard->text() == qt::ToQString(ResultsText(r.model)), qPrintable(row));
            break;
          // The chart is modal and press() does not return while it is open, hence WhenModal.
          case CommandId::kOpenChart: {
            bool chart = false;
            WhenModal(press, [&](QWidget* modal) {
              chart = dynamic_cast<qt::ChartDialog*>(modal) != nullptr;
            });
            QVERIFY2(chart, qPrintable(row));
            break;
          }
          // This dialog does not block, so press() returns with it open and the window's commands
          // are asked for it; the two cases below work the same way.
          case CommandId::kOpenFlatLength: {
            press();
            qt::FlatLengthDialog* dialog = r.window.Commands().FlatLengthShown();
            QVERIFY2(dialog != nullptr && dialog->isVisible(), qPrintable(row));
            dialog->close();
            break;
          }
          case CommandId::kLoadCheck: {
            press();
            qt::LoadCheckDialog* dialog = r.window.Commands().LoadCheckShown();
            QVERIFY2(dialog != nullptr && dialog->isVisible(), qPrintable(row));
            dialog->close();
            break;
          }
          case CommandId::kShop: {
            press();
            qt::ShopEditorDialog* dialog = r.window.Commands().ShopShown();
            QVERIFY2(dialog != nullptr && dialog->isVisible(), qPrintable(row));
            dialog->close();
            break;
          }
          // A command newly shown in the table fails here until it has a case of its own, instead
          // of passing untested.
          default:
            QFAIL(qPrintable(row + ": no check for this command's key"));
        }
        QVERIFY2(box.texts.empty(), qPrintable(row));
      }
    }
  }

  void everyBoxsMenuListsTheTablesWindowCommandsWithTheirKeys() {
    QStringList labels;
    QList<QList<QKeySequence>> keys;
    // The expected entries come from the command table, in its order, so the menu is held to the
    // table and not to a second list kept in the test.
    for (const CommandEntry& command : kCommandTable) {
      // "Langue", a submenu without a key, stands before them.
      if (!command.shown || command.scope != CommandScope::kWindow ||
          command.menu != CommandMenu::kEveryBox || command.id == CommandId::kLanguage) {
        continue;
      }
      labels << qt::ToQString(PlainLabel(LabelIn(command, texts::Language::kFrench)));
      keys << qt::KeySequencesOf(command);
    }
    RecordingErrorBox box;
    Running r(box);
    for (const BoxRole& role : kBoxRoles) {
      WithMenu(r.Edit(role.box), [&](QMenu& menu) {
        const QStringList read = AccessibleNames(menu);
        QCOMPARE(read.mid(read.size() - labels.size()), labels);
        // labels and keys are filled together and have the same length. Taking that many raw
        // actions from the end lines entry i up with keys i, provided that no separator stands
        // among them.
        const QList<QAction*> entries = menu.actions().mid(menu.actions().size() - keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i)
          QCOMPARE(entries.at(i)->shortcuts(), keys.at(i));
      });
    }
  }

  void aBadReGivesTheErrorBoxAndNoChart() {
    RecordingErrorBox box;
    Running r(box);
    QLineEdit* re = r.Edit(&WindowFields::yield_strength);
    Activate(r.window, re);
    // The box goes from "2E" to "2" and then to "2x", so a half-typed exponent and a valid number
    // come before the bad text.
    re->selectAll();
    QTest::keyClicks(re, "2E");
    QTest::keyClick(re, Qt::Key_Backspace);
    QTest::keyClicks(re, "x");
    bool dialog = false;
    WhenModal([&] { Press(r.window, Qt::Key_P, Qt::ControlModifier); },
              [&](QWidget* modal) { dialog = modal != nullptr; });
    // Exactly one message for the whole sequence: passing through "2E" adds none, and typing the x
    // and pressing Ctrl+P give one between them.
    QCOMPARE(box.texts, Strings{"'2x' n'est pas une valeur en virgule flottante correcte."});
    // WhenModal calls look with null when nothing opened, which leaves this false.
    QVERIFY(!dialog);
    // The result box keeps a figure beside the bad text; it is neither emptied nor replaced by the
    // message.
    QCOMPARE(r.Edit(&WindowFields::bending_force)->text(), QString("9"));
  }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
