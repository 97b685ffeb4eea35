// Le développé's dialog as a shop uses it, on the real widgets: the part
// saved with Ctrl+S and opened again with Ctrl+O through the desktop's file
// dialogs, a damaged file refused with nothing changed, a part of other tools
// applied to the window as the user types, the flat blank exported with the
// command line's bytes, the material bringing the shop's measured
// deductions, and "Étalonner…" writing the shop's file.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "qt/calibration_dialog.h"
#include "qt/flat_length_dialog.h"
#include "qt/qt_text.h"
#include "tests/qt/running_window.h"
#include "tests/qt/user_input.h"
#include "tests/support/scratch_folder.h"
#include "window/flange_convention.h"
#include "window/part_file.h"
#include "window/shop_file.h"
#include "window/shop_json.h"

using namespace cintrelle;

namespace {

using testing_support::RecordingErrorBox;
using Running = testing_support::LoggedRunningWindow;
using qt::FlatLengthDialog;
using testing_support::Press;
using testing_support::Type;

// Once a modal dialog of this kind is up, `act` on it (from the event loop
// the dialog runs); the test waits for it.
template <class Dialog>
void WhenShown(std::function<void(Dialog*)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
}

// The file dialog given a file's name, typed into its box as the user
// types it, then accepted.
void ChooseFile(const QString& path) {
  WhenShown<QFileDialog>([path](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name != nullptr);
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
  });
}

// What the next message box says; it is closed with its default button.
void ReadMessage(QString& text) {
  WhenShown<QMessageBox>([&text](QMessageBox* box) {
    text = box->text();
    box->done(QMessageBox::Ok);
  });
}

QStringList Dimensions(const FlatLengthDialog& d) {
  QStringList texts;
  for (std::size_t i = 0; i < d.Flanges(); ++i) texts << d.Dimension(i)->text();
  return texts;
}

// What the command line writes for these words.
std::string CommandOutput(const std::vector<std::string_view>& words) {
  std::istringstream in;
  std::ostringstream out, err;
  const cli::Environment environment{in, out, err, "test", {}, 1, "2025-03-14"};
  if (cli::RunCommandLine(words, environment) != 0) return "failed: " + err.str();
  return out.str();
}

}  // namespace

class FlatLengthPartDialogTest : public QObject {
  Q_OBJECT

  struct Session {
    RecordingErrorBox box;
    Running r{box};
  };
  std::unique_ptr<Session> session_;
  // The shop's folder: the user's own is never read.
  QTemporaryDir config_;
  std::unique_ptr<testing_support::ScratchFolder> files_;

  Running& Window() const { return session_->r; }
  QLineEdit* Edit(testing_support::Box box) const { return Window().Edit(box); }

  FlatLengthDialog* Open() {
    Window().window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window().window)) return nullptr;
    Edit(&WindowFields::thickness)->setFocus();
    Press(Window().window, Qt::Key_D, Qt::ControlModifier);
    FlatLengthDialog* dialog = Window().window.Commands().FlatLengthShown();
    if (dialog == nullptr || !QTest::qWaitForWindowActive(dialog)) return nullptr;
    return dialog;
  }

  // Thickness 2 and die 16 in the window, then 50 / 100 / 50 at 90° in the
  // dialog, the second bend down.
  FlatLengthDialog* OpenTheWorkedExample() {
    Type(Edit(&WindowFields::thickness), "2");
    Type(Edit(&WindowFields::chosen_die), "16");
    FlatLengthDialog* d = Open();
    if (d == nullptr) return nullptr;
    Type(d->Dimension(0), "50");
    Type(d->Dimension(1), "100");
    Press(*d, Qt::Key_Insert);
    d->Direction(1)->setCurrentIndex(1);
    return d;
  }

  std::filesystem::path ShopPath() const { return DefaultShopPath(); }

  void WriteShop(const Shop& shop) const {
    std::filesystem::create_directories(ShopPath().parent_path());
    std::ofstream(ShopPath(), std::ios::binary) << ShopJson(shop);
  }

 private slots:
  void initTestCase() {
    qt::SetUpLook();
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  void init() {
    std::filesystem::remove_all(config_.path().toStdString());
    std::filesystem::create_directories(config_.path().toStdString());
    files_ = std::make_unique<testing_support::ScratchFolder>();
    session_ = std::make_unique<Session>();
  }
  void cleanup() {
    session_.reset();
    files_.reset();
  }

  // Ctrl+S asks where and writes the part whole; Ctrl+O in a new dialog
  // gives it back, rows, reference and figures.
  void ctrlSSavesThePartAndCtrlOOpensItAgain() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    Type(d->ReferenceBox(), "U1");
    const QString copied = qt::ToQString(d->Model().CopyText());
    const QString path = QString::fromStdString(files_->Path("u1.json"));
    ChooseFile(path);
    Press(*d, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo::exists(path));
    QVERIFY(std::holds_alternative<PartFile>(OpenPartFile(path.toStdString())));
    Press(*d, Qt::Key_Escape);
    QTRY_VERIFY(Window().window.Commands().FlatLengthShown() == nullptr);

    d = Open();
    QVERIFY(d != nullptr);
    QCOMPARE(Dimensions(*d), (QStringList{"50", "50"}));
    ChooseFile(path);
    Press(*d, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(Dimensions(*d), (QStringList{"50", "100", "50"}));
    QCOMPARE(d->Direction(1)->currentIndex(), 1);
    QCOMPARE(d->ReferenceBox()->text(), QString("U1"));
    QCOMPARE(qt::ToQString(d->Model().CopyText()), copied);
    QVERIFY(!d->ApplyButton()->isVisible());
    // The rows opened take the keys as rows typed do.
    QCOMPARE(d->focusWidget(), d->Dimension(0));
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    Press(*d, Qt::Key_Insert);
    QCOMPARE(d->Flanges(), std::size_t{4});
    QVERIFY(session_->box.texts.empty());
  }

  // Refused with its reason in a message box; the rows stay as they were.
  void openingADamagedFileSaysWhyAndChangesNothing() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    const std::string before = d->Model().CopyText();
    files_->Write("cut.json", "{\"type\": \"piece\", \"version\": 1, \"cotes\": [\"50\"");
    const QString path = QString::fromStdString(files_->Path("cut.json"));
    ChooseFile(path);
    QString said;
    ReadMessage(said);
    Press(*d, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!said.isEmpty());
    QVERIFY2(said.startsWith("Pièce « " + path + " » refusée : JSON mal formé"), qPrintable(said));
    QCOMPARE(d->Model().CopyText(), before);
    QCOMPARE(d->Flanges(), std::size_t{3});
    QCOMPARE(d->Dimension(1)->text(), QString("100"));
  }

  // A part of 3 mm on the die 25: worked out on its own values, said so,
  // the window untouched; "Appliquer à la fenêtre" types them into the
  // window's boxes and presses Enter there, and the dialog follows the
  // window again.
  void applyToTheWindowTypesThePartsValuesThenEnter() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    PartFile part;
    part.thickness = "3";
    part.die = "25";
    part.radius = "4";
    part.dimensions = {"60", "60"};
    part.angles = {"90"};
    part.directions = {BendDirection::kUp};
    const std::string path = files_->Path("e3.json");
    QCOMPARE(SavePartFile(path, part), std::nullopt);
    const std::vector<std::string> recalculations = Window().recalculations;
    QVERIFY(d->OpenPart(QString::fromStdString(path)));
    QVERIFY(d->ApplyButton()->isVisible());
    QVERIFY2(d->Figures()->text().startsWith("Pièce : Epaisseur 3 mm, Vé choisi 25 mm"),
             qPrintable(d->Figures()->text()));
    QCOMPARE(Edit(&WindowFields::thickness)->text(), QString("2"));
    QCOMPARE(Window().recalculations, recalculations);

    QTest::mouseClick(d->ApplyButton(), Qt::LeftButton);
    QCOMPARE(Edit(&WindowFields::thickness)->text(), QString("3"));
    QCOMPARE(Edit(&WindowFields::chosen_die)->text(), QString("25"));
    QCOMPARE(Edit(&WindowFields::inner_radius)->text(), QString("4"));
    // The die typed, then Enter: two recalculations, for 25.
    QCOMPARE(Window().recalculations.size(), recalculations.size() + 1);
    QCOMPARE(Window().recalculations.back(), std::string("25"));
    QCOMPARE(Window().model.bend_deduction.Text(), d->Model().Sheet().part->deduction_texts[0]);
    QVERIFY(!d->ApplyButton()->isVisible());
    QVERIFY(d->Figures()->text().startsWith("Fenêtre : Epaisseur 3 mm"));
    QVERIFY(session_->box.texts.empty());
    // Undone in the window as any typing is.
    Edit(&WindowFields::thickness)->undo();
    QCOMPARE(Edit(&WindowFields::thickness)->text(), QString("2"));
  }

  // The blank exported is the command line's for the same part, byte for
  // byte, on the window's bent length.
  void theExportedBlankIsTheCommandLines() {
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    Type(Edit(&WindowFields::bent_length), "250");
    Type(d->ReferenceBox(), "U1");
    const QString path = QString::fromStdString(files_->Path("u1.dxf"));
    ChooseFile(path);
    QTest::mouseClick(d->ExportButton(), Qt::LeftButton);
    QTRY_VERIFY(QFileInfo::exists(path));
    const std::string expected = CommandOutput(
        {"developpe", "--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,90",
         "--sens", "h,b", "--longueur", "250", "--reference", "U1", "--format", "dxf"});
    QCOMPARE(testing_support::ScratchFolder::Contents(path.toStdString()), expected);
  }

  // The material chosen brings the shop's measured ΔL for the bend it
  // matches, which says so.
  void theMaterialChosenBringsTheShopsMeasuredDeduction() {
    Shop shop;
    shop.Rows(ShopTable::kMeasuredDeductions) = {{"S235JR", "2", "16", "90", "-4.1", "essai"}};
    WriteShop(shop);
    FlatLengthDialog* d = OpenTheWorkedExample();
    QVERIFY(d != nullptr);
    Type(d->Angle(1), "120");
    QCOMPARE(d->Deduction(0)->text(), QString("DeltaL -4 mm"));
    d->MaterialBox()->setFocus();
    const int s235 = d->MaterialBox()->findText("S235JR — Re 235, A 24 %");
    QVERIFY(s235 > 0);
    QTest::keyClick(d->MaterialBox(), Qt::Key_Down);
    QCOMPARE(d->MaterialBox()->currentIndex(), s235);
    QCOMPARE(d->Deduction(0)->text(), QString("DeltaL -4.1 mm mesuré"));
    QCOMPARE(d->Deduction(1)->text(), QString("DeltaL -1.8 mm"));
    QVERIFY(d->Deduction(0)->width() >=
            d->Deduction(0)->fontMetrics().horizontalAdvance(d->Deduction(0)->text()));
  }

  // "Étalonner…" with no shop file: the measured ΔL beside the formula's,
  // saved into a new file; the développé then takes it. Again for the same
  // tools: the dialog asks, and "No" keeps the earlier value.
  void calibrationSavesIntoTheShopAndAsksBeforeReplacing() {
    Type(Edit(&WindowFields::thickness), "2");
    Type(Edit(&WindowFields::chosen_die), "16");
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    d->MaterialBox()->setCurrentIndex(1);
    emit d->MaterialBox()->activated(1);
    Type(d->Dimension(1), "100");
    QVERIFY(!std::filesystem::exists(ShopPath()));
    QVERIFY(d->CalibrateButton()->isEnabled());

    QString figures;
    WhenShown<qt::CalibrationDialog>([&figures](qt::CalibrationDialog* c) {
      QCOMPARE(c->Box(1)->text(), QString("50"));
      QCOMPARE(c->Box(2)->text(), QString("100"));
      QTest::keyClicks(c->Box(0), "145.9");
      QVERIFY(c->Model().Result().has_value());
      figures = QString::fromStdString(c->Model().Text());
      QTest::mouseClick(c->SaveButton(), Qt::LeftButton);
    });
    QTest::mouseClick(d->CalibrateButton(), Qt::LeftButton);
    QVERIFY2(figures.contains("DeltaL mesuré\t-4.1\tmm\nDeltaL calculé\t-4\tmm"),
             qPrintable(figures));
    QVERIFY(std::filesystem::exists(ShopPath()));
    QCOMPARE(d->Deduction(0)->text(), QString("DeltaL -4.1 mm mesuré"));
    QCOMPARE(qt::ToQString(d->Model().Sheet().part->total_text), QString("145.9"));

    QString question;
    WhenShown<qt::CalibrationDialog>([&question](qt::CalibrationDialog* c) {
      QTest::keyClicks(c->Box(0), "146.1");
      WhenShown<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        box->done(QMessageBox::No);
      });
      QTest::mouseClick(c->SaveButton(), Qt::LeftButton);
      c->reject();
    });
    QTest::mouseClick(d->CalibrateButton(), Qt::LeftButton);
    QCOMPARE(question, QString("L'atelier a déjà un DeltaL mesuré de -4.1 mm pour S235JR, 2 mm, "
                               "vé 16, 90° : le remplacer ?"));
    QCOMPARE(d->Deduction(0)->text(), QString("DeltaL -4.1 mm mesuré"));
  }

  // The help says and draws how the flanges are measured.
  void f1ShowsHowTheFlangesAreMeasured() {
    FlatLengthDialog* d = Open();
    QVERIFY(d != nullptr);
    QString title;
    WhenShown<QDialog>([&title, d](QDialog* help) {
      if (help == d) return;
      title = help->windowTitle();
      help->grab().save(QString::fromStdString(std::string(CINTRELLE_SHOTS) + "/aide-cotes.png"));
      help->accept();
    });
    Press(*d, Qt::Key_F1);
    QCOMPARE(title, QString("Comment les cotes sont mesurées"));
    QCOMPARE(d->Convention()->text(), qt::ToQString(kFlangeConvention));
  }
};

QTEST_MAIN(FlatLengthPartDialogTest)
#include "flat_length_part_dialog_test.moc"
