// The window in English: started in an English session or switched to it,
// every caption fits its place in the window's font, and nothing of it
// reads French; switched back, it is the French window to the byte.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt/chart_dialog.h"
#include "qt/flat_length_dialog.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/qt_text.h"
#include "qt/window_scale.h"
#include "tests/support/french_words.h"
#include "tests/support/recording_error_box.h"
#include "window/design.h"

using namespace cintrelle;

namespace {

using texts::Language;

// Every text the window shows or tells assistive technologies, one a line,
// each with the object it belongs to.
std::vector<QString> WindowTexts(const qt::MainWindow& window) {
  std::vector<QString> texts = {"title: " + window.windowTitle()};
  for (const qt::Caption& caption : window.Client()->Captions()) {
    texts.push_back(caption.name + " caption: " + caption.text);
    texts.push_back(caption.name + " hint: " + caption.hint);
  }
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName() + " " + widget->metaObject()->className();
    texts.push_back(name + " tooltip: " + widget->toolTip());
    texts.push_back(name + " accessible name: " + widget->accessibleName());
    texts.push_back(name + " description: " + widget->accessibleDescription());
  }
  return texts;
}

// Empty when none reads French; else the first that does.
QString FirstFrench(const std::vector<QString>& texts) {
  for (const QString& text : texts) {
    const std::string french = testing_support::FrenchIn(text.section(": ", 1).toStdString());
    if (!french.empty()) return text + "  [" + qt::ToQString(french) + "]";
  }
  return {};
}

// The right-click menu of a box, as the user opens it; closed on return.
void WithMenu(QLineEdit* edit, const std::function<void(QMenu&)>& look) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  look(*menu);
  menu->close();
  // Gone, as the user finds it afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every entry of a menu and of its submenus, as shown and as read aloud.
// The language entries name each language in its own words: "Français"
// stays French in any menu.
std::vector<QString> MenuTexts(QMenu& menu) {
  std::vector<QString> texts = {"menu title: " + menu.title()};
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || action->text() == "Français") continue;
    texts.push_back("entry: " + action->text());
    texts.push_back("entry hint: " + action->toolTip());
    if (action->menu() != nullptr) {
      for (QString& text : MenuTexts(*action->menu())) texts.push_back(std::move(text));
    }
  }
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
  for (int i = 0; i < accessible->childCount(); ++i) {
    const QString name = accessible->child(i)->text(QAccessible::Name);
    if (name != "Français") texts.push_back("read: " + name);
  }
  return texts;
}

// Every text a dialog shows or tells assistive technologies: its title, its
// buttons, and each widget's tooltip, name and description.
std::vector<QString> DialogTexts(const QWidget& dialog) {
  std::vector<QString> texts = {"title: " + dialog.windowTitle(),
                                "name: " + dialog.accessibleName(),
                                "description: " + dialog.accessibleDescription()};
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    const QString name = widget->objectName() + " " + widget->metaObject()->className();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      texts.push_back(name + " text: " + button->text());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      texts.push_back(name + " text: " + label->text());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) {
        texts.push_back(name + " choice: " + combo->itemText(i));
      }
    }
    texts.push_back(name + " tooltip: " + widget->toolTip());
    texts.push_back(name + " accessible name: " + widget->accessibleName());
    texts.push_back(name + " description: " + widget->accessibleDescription());
  }
  return texts;
}

// The texts of the modal dialog that a key of the window opens, closed again.
std::vector<QString> ModalDialogTexts(QWidget& window, Qt::Key key) {
  std::vector<QString> texts;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !texts.empty()) return;
    texts = DialogTexts(*modal);
    modal->close();
  });
  poll.start();
  window.activateWindow();
  QTest::keyClick(window.windowHandle(), key, Qt::ControlModifier);
  poll.stop();
  return texts;
}

// Chooses a language in the "Langue" submenu, whatever its title.
void ChooseLanguage(QLineEdit* edit, const QString& label) {
  WithMenu(edit, [&](QMenu& menu) {
    QAction* chosen = nullptr;
    for (QAction* action : menu.actions()) {
      if (action->menu() == nullptr) continue;
      for (QAction* entry : action->menu()->actions()) {
        if (entry->text() == label) chosen = entry;
      }
    }
    QVERIFY2(chosen != nullptr, qPrintable("no entry " + label));
    QVERIFY(chosen->isCheckable() && !chosen->isChecked());
    chosen->trigger();
  });
}

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

  testing_support::RecordingErrorBox box_;

 private slots:
  void initTestCase() { qt::SetUpLook(); }

  void cleanup() { QVERIFY(box_.texts.empty()); }

  // As the Windows face test measures them: each caption ends the design's
  // two pixels before the control beside it, in the window's own font.
  void everyCaptionFitsItsPlace_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::kEnglish;
    QTest::newRow("French") << Language::kFrench;
  }
  void everyCaptionFitsItsPlace() {
    QFETCH(Language, language);
    qt::StartedWindow started(box_, "projet_cintrelle", language);
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Label) continue;
      const qt::Caption* caption = started.window.CaptionNamed(qt::ToQString(c.name));
      QVERIFY(caption != nullptr);
      const int room =
          qt::ToWindow(design::NextOnRow(c)) - qt::ToWindow(c.left) - design::kCaptionGap;
      if (caption->place.width() > room) {
        QFAIL(qPrintable(QStringLiteral("%1 \"%2\" is %3 pixels wide, its place %4")
                             .arg(caption->name, caption->text)
                             .arg(caption->place.width())
                             .arg(room)));
      }
    }
  }

  void anEnglishSessionFindsNoFrenchInTheWindow() {
    qt::StartedWindow started(box_, "projet_cintrelle", Language::kEnglish);
    QCOMPARE(started.window.windowTitle(), QString("CINTRELLE BENDING CALCULATOR"));
    QCOMPARE(started.window.CaptionNamed("Label5")->text, QString("BENDING FORCE"));
    QCOMPARE(started.window.Edit("ed_ep")->accessibleName(), QString("Thickness (mm)"));
    QCOMPARE(FirstFrench(WindowTexts(started.window)), QString());
  }

  // Live, both ways: in English nothing is left French; back in French every
  // text is the French window's own, as a French session starts it.
  void switchingToEnglishAndBack() {
    qt::StartedWindow french(box_, "projet_cintrelle");
    const std::vector<QString> as_started = WindowTexts(french.window);
    qt::StartedWindow started(box_, "projet_cintrelle");
    started.window.SetLanguage(Language::kEnglish);
    QCOMPARE(started.application.Language(), Language::kEnglish);
    QCOMPARE(FirstFrench(WindowTexts(started.window)), QString());
    qt::StartedWindow english(box_, "projet_cintrelle", Language::kEnglish);
    QCOMPARE(WindowTexts(started.window), WindowTexts(english.window));
    // The painted title too: "BENDING CALCULATOR".
    QCOMPARE(started.window.Client()->Picture(), english.window.Client()->Picture());
    QVERIFY(started.window.Client()->Picture() != french.window.Client()->Picture());
    started.window.SetLanguage(Language::kFrench);
    QCOMPARE(WindowTexts(started.window), as_started);
    QCOMPARE(started.window.Client()->Picture(), french.window.Client()->Picture());
    QVERIFY(!FirstFrench(as_started).isEmpty());  // the scan sees French where it is
  }

  // The "Langue" submenu of every box switches the whole window; in English
  // every box's menu reads English, its submenus too.
  void theLanguageMenuSwitchesTheWindowBothWays() {
    qt::StartedWindow french(box_, "projet_cintrelle");
    const std::vector<QString> as_started = WindowTexts(french.window);
    qt::StartedWindow started(box_, "projet_cintrelle");
    ChooseLanguage(started.window.Edit("ed_ep"), "English");
    QCOMPARE(started.application.Language(), Language::kEnglish);
    QCOMPARE(FirstFrench(WindowTexts(started.window)), QString());
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Edit) continue;
      WithMenu(started.window.Edit(qt::ToQString(c.name)), [&](QMenu& menu) {
        const std::vector<QString> texts = MenuTexts(menu);
        QCOMPARE(FirstFrench(texts), QString());
        QVERIFY(std::find(texts.begin(), texts.end(), "entry: Copy results") != texts.end());
        QVERIFY(std::find(texts.begin(), texts.end(), "entry: Language") != texts.end());
      });
    }
    ChooseLanguage(started.window.Edit("Ed_re"), "Français");
    QCOMPARE(started.application.Language(), Language::kFrench);
    QCOMPARE(WindowTexts(started.window), as_started);
    WithMenu(started.window.Edit("Ed_re"), [&](QMenu& menu) {
      const std::vector<QString> texts = MenuTexts(menu);
      QVERIFY(std::find(texts.begin(), texts.end(), "entry: Copier les résultats") != texts.end());
      QVERIFY(std::find(texts.begin(), texts.end(), "entry: Matériau") != texts.end());
      QVERIFY(std::find(texts.begin(), texts.end(), "read: Annuler\tCtrl+Z") != texts.end());
    });
  }

  // The chart's dialog opens in the window's language, switched or not; in
  // French it says what it always said.
  void theChartDialogSpeaksTheWindowsLanguage() {
    qt::StartedWindow started(box_, "projet_cintrelle");
    const std::vector<QString> french = ModalDialogTexts(started.window, Qt::Key_P);
    QVERIFY(std::find(french.begin(), french.end(), "title: Abaque de pliage") != french.end());
    for (const QString button : {"Imprimer…", "Enregistrer en PDF…", "Fermer"}) {
      QVERIFY2(std::find_if(french.begin(), french.end(),
                            [&](const QString& t) { return t.endsWith(" text: " + button); }) !=
                   french.end(),
               qPrintable(button));
    }
    QVERIFY(std::find(french.begin(), french.end(), "name: Abaque de pliage") != french.end());
    started.window.SetLanguage(Language::kEnglish);
    const std::vector<QString> english = ModalDialogTexts(started.window, Qt::Key_P);
    QVERIFY(!english.empty());
    QCOMPARE(english.front(), QString("title: Bending chart"));
    QCOMPARE(FirstFrench(english), QString());
    started.window.SetLanguage(Language::kFrench);
    QCOMPARE(ModalDialogTexts(started.window, Qt::Key_P), french);
  }

  // Le développé, open beside the window, follows its language both ways:
  // in English nothing of it is French, each text as a dialog opened in
  // English has it; back in French, as it was.
  void theFlatLengthDialogFollowsTheWindowsLanguage() {
    qt::StartedWindow english(box_, "projet_cintrelle", Language::kEnglish);
    english.window.activateWindow();
    QTest::keyClick(english.window.windowHandle(), Qt::Key_D, Qt::ControlModifier);
    qt::FlatLengthDialog* opened_english = english.window.Commands().FlatLengthShown();
    QVERIFY(opened_english != nullptr);
    const std::vector<QString> as_english = DialogTexts(*opened_english);

    qt::StartedWindow started(box_, "projet_cintrelle");
    started.window.activateWindow();
    QTest::keyClick(started.window.windowHandle(), Qt::Key_D, Qt::ControlModifier);
    qt::FlatLengthDialog* dialog = started.window.Commands().FlatLengthShown();
    QVERIFY(dialog != nullptr);
    const std::vector<QString> french = DialogTexts(*dialog);
    QCOMPARE(dialog->windowTitle(), QString("Développé"));
    QVERIFY(!FirstFrench(french).isEmpty());
    started.window.SetLanguage(Language::kEnglish);
    QCOMPARE(dialog->windowTitle(), QString("Flat blank length"));
    QCOMPARE(FirstFrench(DialogTexts(*dialog)), QString());
    QCOMPARE(DialogTexts(*dialog), as_english);
    started.window.SetLanguage(Language::kFrench);
    QCOMPARE(DialogTexts(*dialog), french);
    dialog->close();
    opened_english->close();
  }

  // The load check's own words follow the language the window has as it
  // opens; in French they stay as they were.
  void theLoadCheckOpensInTheWindowsLanguage() {
    struct Case {
      Language language;
      QString title;
      std::vector<QString> texts;
    };
    const std::vector<Case> cases = {
        {Language::kEnglish,
         "Load check",
         {"QPushButton text: Copy", "QPushButton text: Close",
          "QLabel text: Press brake:", "QLabel text: Die:", "QLabel text: Punch:",
          "QLabel text: Material:", "QLabel text: Rm (N/mm²):", "QLabel text: Suitable dies:"}},
        {Language::kFrench,
         "Contrôle de charge",
         {"QPushButton text: Copier", "QPushButton text: Fermer", "QLabel text: Presse :",
          "QLabel text: Matrice :", "QLabel text: Poinçon :", "QLabel text: Matériau :",
          "QLabel text: Rm (N/mm²) :", "QLabel text: Matrices qui conviennent :"}},
    };
    for (const Case& c : cases) {
      qt::StartedWindow started(box_, "projet_cintrelle", c.language);
      started.window.activateWindow();
      QTest::keyClick(started.window.windowHandle(), Qt::Key_K, Qt::ControlModifier);
      QWidget* dialog = started.window.Commands().LoadCheckShown();
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->windowTitle(), c.title);
      QCOMPARE(dialog->accessibleName(), c.title);
      std::vector<QString> shown;
      for (const QString& text : DialogTexts(*dialog)) {
        shown.push_back(text.mid(text.indexOf(' ') + 1));  // without the object's name
      }
      for (const QString& text : c.texts) {
        QVERIFY2(std::find(shown.begin(), shown.end(), text) != shown.end(), qPrintable(text));
      }
      dialog->close();
    }
  }

  // A red result's description follows the language it turns red in.
  void aResultTurnedRedWarnsInTheLanguageShown() {
    qt::StartedWindow started(box_, "projet_cintrelle");
    started.window.SetLanguage(Language::kEnglish);
    started.model.yield_strength.SetText("1200");
    started.model.chosen_die.SetText("06");
    QCOMPARE(started.window.Edit("Ed_force")->accessibleDescription(),
             QString("Red ground: a force of 50 tonnes or more."));
  }
};

QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
