// The "Atelier" dialog on the real widgets, opened from the running window
// with its key: the tables in their tabs, a cell typed and saved, a bad one
// refused with the window's message, a row added and removed with the keys,
// a file it cannot read shown read-only and left as it was, a table exported
// and imported as CSV by the command line's codec, and the window left as it
// was.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/shop_tables.h"
#include "qt/shop_editor_dialog.h"
#include "tests/qt/running_window.h"
#include "tests/qt/shop_folder.h"
#include "tests/qt/user_input.h"
#include "window/shop_file.h"

using namespace cintrelle;

namespace {

using testing_support::Boxes;
using testing_support::Press;
using testing_support::RecordingErrorBox;
using testing_support::Type;
using Running = testing_support::LoggedRunningWindow;
using qt::ShopEditorDialog;

constexpr char kShopJson[] = R"({
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20}],
  "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60},
               {"nom": "V12", "ve": 12, "angle": 88, "charge": 50}]
}
)";

// Keys to whatever has the focus, as the user types them: the first starts
// the cell's editor, which then has the focus.
void TypeKeys(const QString& text) {
  for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// Enter, which the cell's editor commits once it has seen the key.
void Enter() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
}

// A cell typed over and left with Enter.
void TypeInCell(QTableWidget* table, int row, int column, const QString& text) {
  table->setFocus();
  table->setCurrentCell(row, column);
  QTest::keyClick(table, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);
  editor->selectAll();
  if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
  TypeKeys(text);
  Enter();
}

QStringList Row(const QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
  return cells;
}

QStringList Headings(const QTableWidget* table) {
  QStringList headings;
  for (int c = 0; c < table->columnCount(); ++c) {
    headings << table->horizontalHeaderItem(c)->text();
  }
  return headings;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ShopEditorDialogTest : public QObject {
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
  std::vector<ShopRow> Saved(ShopTable table) const {
    ShopFile file(ShopPath().toStdString());
    file.Load();
    return file.Content().Rows(table);
  }

  ShopEditorDialog* Open() {
    Window().window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window().window)) return nullptr;
    Window().Edit(&WindowFields::thickness)->setFocus();
    Press(Window().window, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    ShopEditorDialog* dialog = Window().window.Commands().ShopShown();
    if (dialog == nullptr || !QTest::qWaitForWindowActive(dialog)) return nullptr;
    return dialog;
  }

 private slots:
  void initTestCase() { qt::SetUpLook(); }
  void init() {
    config_ = std::make_unique<testing_support::ShopFolder>();
    session_ = std::make_unique<Session>();
    Window().window.Commands().SetShopCodec(cli::ShopTableCsvCodec());
  }
  void cleanup() {
    session_.reset();
    config_.reset();
  }

  void ctrlShiftKOpensTheFourTablesInTabs() {
    WriteShop(kShopJson);
    const auto before = Boxes(Window());
    ShopEditorDialog* d = Open();
    QVERIFY(d != nullptr);
    QVERIFY(!d->isModal());
    QCOMPARE(d->windowTitle(), QString("Atelier"));
    QCOMPARE(d->Tabs()->count(), 4);
    QStringList tabs;
    for (int t = 0; t < 4; ++t) tabs << d->Tabs()->tabText(t);
    QCOMPARE(tabs, (QStringList{"Presses", "Matrices", "Poinçons", "Matériaux"}));
    QCOMPARE(Headings(d->Table(1)),
             (QStringList{"Matrice", "Vé (mm)", "Angle (d°)", "Charge admissible (t/m)"}));
    // Its rows, then the new one.
    QCOMPARE(d->Table(1)->rowCount(), 3);
    QCOMPARE(Row(d->Table(1), 1), (QStringList{"V12", "12", "88", "50"}));
    QCOMPARE(Row(d->Table(1), 2), (QStringList{"", "", "", ""}));
    QVERIFY(d->Message()->isHidden());
    QCOMPARE(Boxes(Window()), before);
    QVERIFY(Window().recalculations.empty());
  }

  // Saved as it is left; refused with the window's message, the cell and the
  // file as they were.
  void aCellTypedIsCheckedAndSavedAtOnce() {
    WriteShop(kShopJson);
    ShopEditorDialog* d = Open();
    QVERIFY(d != nullptr);
    TypeInCell(d->Table(0), 0, press::kMargin, "12.5");
    QCOMPARE(Saved(ShopTable::kPresses),
             (std::vector<ShopRow>{{"PPE 100", "100", "3100", "12.5"}}));
    QVERIFY(QFile::exists(ShopPath() + ".bak"));
    const QByteArray saved = Bytes(ShopPath());
    TypeInCell(d->Table(0), 0, press::kCapacity, "abc");
    QCOMPARE(d->Message()->text(),
             QString("'\u2068abc\u2069' n'est pas une valeur en virgule flottante correcte."));
    QCOMPARE(d->Table(0)->item(0, press::kCapacity)->text(), QString("100"));
    TypeInCell(d->Table(0), 0, press::kCapacity, "-5");
    QVERIFY(!d->Message()->isHidden());
    QCOMPARE(Bytes(ShopPath()), saved);
    TypeInCell(d->Table(0), 0, press::kCapacity, "120");
    QVERIFY(d->Message()->isHidden());
    QCOMPARE(Saved(ShopTable::kPresses)[0][press::kCapacity], std::string("120"));
  }

  // Insert goes to the new row, added once its name is typed; Ctrl+Delete
  // takes the row with the focus away.
  void rowsAreAddedAndRemovedWithTheKeys() {
    WriteShop(kShopJson);
    ShopEditorDialog* d = Open();
    QVERIFY(d != nullptr);
    d->Tabs()->setCurrentIndex(2);
    QTableWidget* punches = d->Table(2);
    punches->setFocus();
    QTest::keyClick(punches, Qt::Key_Insert);
    TypeKeys("P88");
    Enter();
    QCOMPARE(Saved(ShopTable::kPunches), (std::vector<ShopRow>{{"P88", "", "", ""}}));
    QCOMPARE(punches->rowCount(), 2);
    // The new row's other cells first: kept as typed until it is named.
    TypeInCell(punches, 1, punch::kAngle, "88");
    QVERIFY(!d->Message()->isHidden());
    QCOMPARE(punches->item(1, punch::kAngle)->text(), QString("88"));
    TypeInCell(punches, 1, punch::kName, "Lame");
    QCOMPARE(Saved(ShopTable::kPunches),
             (std::vector<ShopRow>{{"P88", "", "", ""}, {"Lame", "", "88", ""}}));
    QVERIFY(d->Message()->isHidden());
    punches->setFocus();
    punches->setCurrentCell(0, 1);
    QTest::keyClick(punches, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Saved(ShopTable::kPunches), (std::vector<ShopRow>{{"Lame", "", "88", ""}}));
    QCOMPARE(punches->rowCount(), 2);
    Press(*d, Qt::Key_Escape);
    QTRY_VERIFY(Window().window.Commands().ShopShown() == nullptr);
  }

  // A file it cannot read: read-only with its reason, nothing can change it.
  void aFileItCannotReadOpensReadOnlyAndIsNeverWritten() {
    const QByteArray broken =
        R"({"version": 1, "matrices": [{"nom": "V16", "ve": 16, "charge": -3}]})";
    WriteShop(broken);
    ShopEditorDialog* d = Open();
    QVERIFY(d != nullptr);
    QVERIFY(d->Message()->text().startsWith("L'atelier est ouvert en lecture seule : "));
    QVERIFY2(d->Message()->text().contains("clé « charge »"), qPrintable(d->Message()->text()));
    for (QPushButton* button : {d->AddButton(), d->RemoveButton(), d->ImportButton()}) {
      QVERIFY(!button->isEnabled());
    }
    QCOMPARE(d->Table(1)->rowCount(), 0);
    d->Table(1)->setFocus();
    QTest::keyClick(d->Table(1), Qt::Key_Insert);
    QVERIFY(!d->Import(config_->FilePath("nothing.csv")));
    QCOMPARE(Bytes(ShopPath()), broken);
    QVERIFY(!QFile::exists(ShopPath() + ".bak"));
  }

  // Exported, imported and exported again by the command line's codec: the
  // same bytes; a refused import changes nothing.
  void aTableGoesToCsvAndBack() {
    WriteShop(kShopJson);
    ShopEditorDialog* d = Open();
    QVERIFY(d != nullptr);
    d->Tabs()->setCurrentIndex(1);
    const QString csv = config_->FilePath("matrices.csv");
    QVERIFY(d->Export(csv));
    const QByteArray exported = Bytes(csv);
    QCOMPARE(exported, QByteArray("nom,ve,angle,charge\nV16 88°,16,88,60\nV12,12,88,50\n"));
    QFile edited(csv);
    QVERIFY(edited.open(QIODevice::Append));
    edited.write("V25,25,88,80\n");
    edited.close();
    QVERIFY(d->Import(csv));
    QCOMPARE(d->Table(1)->rowCount(), 4);
    QCOMPARE(Saved(ShopTable::kDies).back(), (ShopRow{"V25", "25", "88", "80"}));
    const QString bad = config_->FilePath("mauvais.csv");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("nom,ve\nV8,abc\n");
    file.close();
    QVERIFY(!d->Import(bad));
    QVERIFY2(d->Message()->text().contains("ligne 2"), qPrintable(d->Message()->text()));
    QCOMPARE(Saved(ShopTable::kDies).size(), std::size_t{3});
    QVERIFY(d->Export(csv));
    QCOMPARE(Bytes(csv), exported + "V25,25,88,80\n");
  }
};

QTEST_MAIN(ShopEditorDialogTest)
#include "shop_editor_dialog_test.moc"
