// The "Contrôle de charge" dialog on the real widgets, opened from the
// running window with its key: the shop's tools chosen with the keys, each
// check's state in its colour, the window followed live, a shop that is not
// there or cannot be read, Copier against verifier on random parts, and the
// window left as it was.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/aligned_lines.h"
#include "cli/command_line.h"
#include "qt/load_check_dialog.h"
#include "qt/qt_text.h"
#include "tests/qt/running_window.h"
#include "tests/qt/shop_folder.h"
#include "tests/qt/user_input.h"
#include "window/load_check.h"

using namespace cintrelle;

namespace {

using testing_support::Boxes;
using testing_support::Press;
using testing_support::RecordingErrorBox;
using testing_support::Type;
using Running = testing_support::LoggedRunningWindow;
using CheckDialog = qt::LoadCheckDialog;

constexpr char kShopJson[] = R"({
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20},
              {"nom": "Petite", "capacite": 35, "longueur_utile": 1250}],
  "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60},
               {"nom": "V12", "ve": 12, "angle": 88, "charge": 50},
               {"nom": "V25 30°", "ve": 25, "angle": 30, "charge": 40}],
  "poincons": [{"nom": "P88", "rayon": 0.8, "angle": 88, "charge": 100},
               {"nom": "Lame", "angle": 30, "charge": 20}],
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600, "rm_max": 720}]
}
)";

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Chooses an entry of a list with the keys, as the user does: from the
// first, Down until it is there.
void ChooseWithKeys(QComboBox* box, const QString& entry) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  while (box->currentText() != entry && box->currentIndex() + 1 < box->count()) {
    QTest::keyClick(box, Qt::Key_Down);
  }
}

struct CommandRun {
  int status = -1;
  std::string out, err;
};

CommandRun RunCommand(const std::vector<std::string>& words) {
  std::istringstream in;
  std::ostringstream out, err;
  const std::vector<std::string_view> views(words.begin(), words.end());
  const cli::Environment environment{in, out, err, "9.9.9", {}, 1};
  CommandRun run;
  run.status = cli::RunCommandLine(views, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The copied rows laid out as verifier lays out the same rows: the figures'
// columns, then the checks' own.
std::string AlignedAsVerifierPrints(const std::string& copied) {
  std::vector<cli::SheetRow> rows;
  std::istringstream lines(copied);
  for (std::string line; std::getline(lines, line);) {
    cli::SheetRow cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      cells.push_back(line.substr(start, tab - start));
    }
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  std::string out;
  const auto split = rows.begin() + static_cast<std::ptrdiff_t>(kLoadCheckFigureRows);
  cli::AppendAlignedRows(out, std::vector<cli::SheetRow>(rows.begin(), split));
  cli::AppendAlignedRows(out, std::vector<cli::SheetRow>(split, rows.end()));
  return out;
}

}  // namespace

class LoadCheckDialogTest : public QObject {
  Q_OBJECT

  struct Session {
    RecordingErrorBox box;
    Running r{box};
  };
  std::unique_ptr<Session> session_;
  std::unique_ptr<testing_support::ShopFolder> config_;

  Running& Window() const { return session_->r; }
  QString ShopPath() const { return config_->ShopPath(); }

  void WriteShop(const QByteArray& bytes) const { QVERIFY(config_->WriteShop(bytes)); }

  // Opened by Ctrl+K from a box of the active window, itself active.
  CheckDialog* Open(testing_support::Box from = &WindowFields::thickness) {
    Window().window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window().window)) return nullptr;
    Window().Edit(from)->setFocus();
    Press(Window().window, Qt::Key_K, Qt::ControlModifier);
    CheckDialog* dialog = Window().window.Commands().LoadCheckShown();
    if (dialog == nullptr || !QTest::qWaitForWindowActive(dialog)) return nullptr;
    return dialog;
  }

  void WindowTyped(const QString& thickness, const QString& die, const QString& length) {
    Type(Window().Edit(&WindowFields::thickness), thickness);
    Type(Window().Edit(&WindowFields::bent_length), length);
    Type(Window().Edit(&WindowFields::chosen_die), die);
  }

 private slots:
  void initTestCase() { qt::SetUpLook(); }
  void init() {
    // The shop where the program looks for it, in a folder of the test's own.
    config_ = std::make_unique<testing_support::ShopFolder>();
    session_ = std::make_unique<Session>();
  }
  void cleanup() {
    session_.reset();
    config_.reset();
  }

  void ctrlKOpensItBesideTheWindowWhichStillTakesTyping() {
    WriteShop(kShopJson);
    const auto before = Boxes(Window());
    CheckDialog* d = Open(&WindowFields::yield_strength);
    QVERIFY(d != nullptr);
    QCOMPARE(d->windowTitle(), QString("Contrôle de charge"));
    QVERIFY(!d->isModal());
    QCOMPARE(QApplication::focusWidget(), d->PressChoice());
    QCOMPARE(d->PressChoice()->currentText(), QString("aucun"));
    QCOMPARE(d->DieChoice()->currentText(), QString("celle du vé choisi"));
    QVERIFY(d->ShopNote()->isHidden());
    QCOMPARE(Boxes(Window()), before);
    // Asked again, the same one comes forward.
    Window().window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window().window));
    Press(Window().window, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(Window().window.Commands().LoadCheckShown(), d);
    QCOMPARE(Window().window.findChildren<CheckDialog*>().size(), 1);
    QVERIFY(Window().recalculations.empty());
    QVERIFY(session_->box.texts.empty());
  }

  // The worked example over 3 m: the press in its margin (orange), the
  // length and the die holding (green), no punch (grey); the small press
  // beyond (red) and too short (red).
  void eachStateShowsInItsColour() {
    WriteShop(kShopJson);
    WindowTyped("2", "16", "3000");
    CheckDialog* d = Open();
    QVERIFY(d != nullptr);
    ChooseWithKeys(d->PressChoice(), "PPE 100");
    Type(d->RmBox(), "750");
    const std::vector<std::pair<QString, QColor>> shown = {{"attention", QColor(255, 140, 0)},
                                                           {"correct", QColor(0, 128, 0)},
                                                           {"correct", QColor(0, 128, 0)},
                                                           {"inconnu", QColor(128, 128, 128)}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QCOMPARE(d->State(i)->text(), shown[i].first);
      QCOMPARE(TextColour(d->State(i)), shown[i].second);
    }
    QCOMPARE(d->Sentence(0)->text(),
             QString("Presse PPE 100 : 81.4 t dans la marge de 20 % (80 t à 100 t)"));
    QCOMPARE(d->Figure(0)->text(), QString("750"));
    QCOMPARE(d->Figure(3)->text(), QString("81.4"));
    QCOMPARE(d->VerdictState()->text(), QString("attention"));
    QCOMPARE(TextColour(d->VerdictState()), QColor(255, 140, 0));
    QCOMPARE(d->SuitableDies()->text(), QString("V12, V16 88°"));
    ChooseWithKeys(d->PressChoice(), "Petite");
    QCOMPARE(d->State(0)->text(), QString("dépassé"));
    QCOMPARE(TextColour(d->State(0)), QColor(255, 0, 0));
    QCOMPARE(TextColour(d->State(1)), QColor(255, 0, 0));
    QCOMPARE(TextColour(d->VerdictState()), QColor(255, 0, 0));
    QCOMPARE(AccessibleName(d->State(1)),
             QString("Longueur utile : 3000 mm pliés, au-delà de 1250 mm : dépassé"));
  }

  // Tab goes through the choices, the Rm box and the buttons; Escape closes.
  void theKeysGoThroughEveryControl() {
    CheckDialog* d = Open();
    QVERIFY(d != nullptr);
    const std::vector<QWidget*> stops = {d->DieChoice(),  d->PunchChoice(), d->MaterialChoice(),
                                         d->RmBox(),      d->CopyButton(),  d->CloseButton(),
                                         d->PressChoice()};
    for (QWidget* stop : stops) {
      Press(*d, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), stop);
    }
    Press(*d, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), d->CloseButton());
    // Copier from the keys.
    QApplication::clipboard()->clear();
    Press(*d, Qt::Key_Backtab);
    Press(*d, Qt::Key_Space);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), d->Check().CopyText());
    Press(*d, Qt::Key_Escape);
    QTRY_VERIFY(Window().window.Commands().LoadCheckShown() == nullptr);
  }

  // The window's boxes followed as they are typed, and the die of the
  // window's V with them; a box that does not read said in the dialog.
  void followsTheWindowLive() {
    WriteShop(kShopJson);
    WindowTyped("2", "16", "1000");
    CheckDialog* d = Open();
    QVERIFY(d != nullptr);
    Type(d->RmBox(), "450");
    QCOMPARE(d->Figure(1)->text(), QString("16.2"));
    QVERIFY(d->Check().Notes().back() == "Matrice de l'atelier pour le vé 16 : V16 88°");
    Type(Window().Edit(&WindowFields::chosen_die), "12");
    QCOMPARE(d->Check().Notes().back(), std::string("Matrice de l'atelier pour le vé 12 : V12"));
    Type(Window().Edit(&WindowFields::bent_length), "3000");
    QCOMPARE(d->Figure(2)->text().toStdString(), d->Check().Check()->window_force);
    QCOMPARE(d->Figure(4)->text(), QString("21.7"));
    Type(Window().Edit(&WindowFields::thickness), "abc");
    // The user's text isolated, as the window's error box shows it.
    QCOMPARE(d->Message()->text(),
             QString("'\u2068abc\u2069' n'est pas une valeur en virgule flottante correcte."));
    QCOMPARE(TextColour(d->Message()), QColor(176, 0, 0));
    QVERIFY(d->State(0)->text().isEmpty());
    QVERIFY(d->Figure(0)->text().isEmpty());
    Type(Window().Edit(&WindowFields::thickness), "2");
    QVERIFY(d->Message()->isHidden());
    QCOMPARE(d->State(0)->text(), QString("inconnu"));
  }

  // No shop file: it says so, and still works the forces out from Rm.
  void withoutAShopFileItSaysSoAndChecksWhatItCan() {
    WindowTyped("2", "16", "1000");
    CheckDialog* d = Open();
    QVERIFY(d != nullptr);
    QVERIFY(!d->ShopNote()->isHidden());
    QCOMPARE(d->ShopNote()->text(),
             QString("Aucun atelier (« %1 » n'existe pas) : la presse et les outils sont "
                     "inconnus, la force sur Rm est calculée ; « Atelier… » les définit.")
                 .arg(ShopPath()));
    QCOMPARE(d->PressChoice()->count(), 1);
    Type(d->RmBox(), "450");
    QCOMPARE(d->Figure(1)->text(), QString("16.2"));
    QCOMPARE(d->VerdictState()->text(), QString("inconnu"));
    QVERIFY(!QFile::exists(ShopPath()));
  }

  // A file it cannot read: its reason, nothing of it offered, the file left
  // as it was.
  void aShopItCannotReadIsSaidAndLeftAsItIs() {
    const QByteArray broken = QByteArray(kShopJson).left(200);
    WriteShop(broken);
    CheckDialog* d = Open();
    QVERIFY(d != nullptr);
    QVERIFY(d->ShopNote()->text().startsWith(
        QString("Impossible de lire l'atelier « %1 »").arg(ShopPath())));
    QVERIFY(d->ShopNote()->text().endsWith(
        "La presse et les outils sont inconnus, la force sur Rm est calculée."));
    QCOMPARE(d->PressChoice()->count(), 1);
    Press(*d, Qt::Key_Escape);
    QFile file(ShopPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), broken);
  }

  // The dialog's Copier and verifier say the same check, to the character,
  // on parts drawn with a fixed seed: the copied rows, laid out as verifier
  // lays them out, are verifier's own; a refusal is verifier's message.
  void copierAgreesWithVerifierOnRandomParts() {
    WriteShop(kShopJson);
    CheckDialog* d = Open();
    QVERIFY(d != nullptr);
    std::mt19937 draw(20270214);
    const auto one_of = [&draw](const std::vector<std::string>& texts) {
      return texts[draw() % texts.size()];
    };
    int compared = 0, refused = 0;
    for (int n = 0; n < 60; ++n) {
      const std::string thickness = one_of({"0.8", "1", "2", "3", "4", "6"});
      const std::string die = one_of({"8", "12", "16", "25", "40"});
      const std::string length = one_of({"300", "1000", "1250", "3000", "3200"});
      const std::string angle = one_of({"90", "85", "88", "120"});
      const std::string re = one_of({"235", "355", "230"});
      const std::string material = one_of({"", "", "1.4301", "S235JR", "Inox maison"});
      const std::string rm = one_of({"", "450", "750", "1200", "abc"});
      const std::string press = one_of({"", "PPE 100", "Petite"});
      const std::string die_name = one_of({"", "", "V16 88°", "V25 30°"});
      const std::string punch = one_of({"", "P88", "Lame"});
      session_->box.texts.clear();
      Window().Edit(&WindowFields::bent_length)->setText(QString::fromStdString(length));
      Window().Edit(&WindowFields::yield_strength)->setText(QString::fromStdString(re));
      Window().Edit(&WindowFields::thickness)->setText(QString::fromStdString(thickness));
      Window().Edit(&WindowFields::bend_angle)->setText(QString::fromStdString(angle));
      Window().Edit(&WindowFields::chosen_die)->setText(QString::fromStdString(die));
      if (!session_->box.texts.empty()) continue;  // the window refused the part
      const auto choose = [](QComboBox* box, const std::string& name) {
        const int at = box->findText(QString::fromStdString(name));
        box->setCurrentIndex(name.empty() || at < 0 ? 0 : at);
      };
      choose(d->PressChoice(), press);
      choose(d->DieChoice(), die_name);
      choose(d->PunchChoice(), punch);
      choose(d->MaterialChoice(), material);
      d->RmBox()->setText(QString::fromStdString(rm));
      QApplication::clipboard()->clear();
      QTest::mouseClick(d->CopyButton(), Qt::LeftButton);
      const std::string copied = QApplication::clipboard()->text().toStdString();

      std::vector<std::string> words = {"verifier",
                                        "--atelier",
                                        ShopPath().toStdString(),
                                        "--epaisseur",
                                        thickness,
                                        "--ve",
                                        die,
                                        "--longueur",
                                        length,
                                        "--angle",
                                        angle,
                                        "--re",
                                        re};
      for (const auto& [option, value] :
           {std::pair<std::string, std::string>{"--materiau", material},
            {"--rm", rm},
            {"--presse", press},
            {"--matrice", die_name},
            {"--poincon", punch}}) {
        if (!value.empty()) words.insert(words.end(), {option, value});
      }
      const CommandRun run = RunCommand(words);
      const std::string context = std::to_string(n) + ": " + copied;
      if (run.status == 1) {
        QVERIFY2(run.err == copied, context.c_str());
        ++refused;
        continue;
      }
      QVERIFY2(run.status == 0 || run.status == 3, run.err.c_str());
      const std::size_t sheet_end = run.out.find("\n\n");
      QVERIFY(sheet_end != std::string::npos);
      QVERIFY2(run.out.substr(sheet_end + 2) == AlignedAsVerifierPrints(copied),
               (context + "\nverifier:\n" + run.out.substr(sheet_end + 2)).c_str());
      ++compared;
    }
    QVERIFY(compared > 30);
    QVERIFY(refused > 3);
  }
};

QTEST_MAIN(LoadCheckDialogTest)
#include "load_check_dialog_test.moc"
