/*
 * Drives a shop editor against a small JSON file in a temporary folder, checking both what it
 * answers and what lands on disk. The fixture writes a shop of one press and one die before each
 * test. A test then opens an editor on that path, changes cells, rows or a whole table, and reads
 * the file again through a separate ShopFile, so a change held only in the editor's memory does
 * not pass. Refused cells run as a table of cases through one parameterised body, and lambdas take
 * the place of the CSV codec.
 */
#include "window/shop_editor.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "window/shop_json.h"

namespace cintrelle {
namespace {

class ShopEditorTest : public testing_support::TemporaryFolderTest {
 protected:
  // The base set-up runs first, since Write and Path come from it.
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    // Numbers are stored in JSON with a point, and the press margin and the die angle are left
    // out, so the tests can tell an absent value from a written one.
    Write("atelier.json",
          "{\"version\": 1, \"presses\": [{\"nom\": \"PPE 100\", \"capacite\": 100}],"
          " \"matrices\": [{\"nom\": \"V16\", \"ve\": 16, \"charge\": 60.5}]}");
  }
  // Loads from disk at each call, so it sees the last save and nothing of the editor's own state.
  ShopFile Reread() const {
    ShopFile file(Path("atelier.json"));
    file.Load();
    return file;
  }
};

TEST_F(ShopEditorTest, ShowsTheCellsWithTheWindowsSeparator) {
  const ShopEditor editor(Path("atelier.json"), NumberFormat::WithSeparator(","));
  EXPECT_FALSE(editor.ReadOnly());
  EXPECT_EQ(editor.RowCount(ShopTable::kDies), 1u);
  EXPECT_EQ(editor.Cell(ShopTable::kDies, 0, die::kLoad), "60,5");
  EXPECT_EQ(editor.Cell(ShopTable::kDies, 0, die::kAngle), "");
  EXPECT_EQ(ShopEditor::Heading(ShapeOf(ShopTable::kDies).columns[die::kLoad]),
            "Charge admissible (t/m)");
}

// Each change saved at once, read as the window reads its boxes.
TEST_F(ShopEditorTest, EachCellIsSavedAsItIsChanged) {
  ShopEditor editor(Path("atelier.json"), NumberFormat::WithSeparator(","));
  ASSERT_TRUE(editor.SetCell(ShopTable::kPresses, 0, press::kMargin, "12,5")) << editor.Message();
  // Typed as "12,5" but read back as "12.5": the window's separator stays out of the file. The
  // third cell, never set, stays empty.
  EXPECT_EQ(Reread().Content().Rows(ShopTable::kPresses),
            (std::vector<ShopRow>{{"PPE 100", "100", "", "12.5"}}));
  ASSERT_TRUE(editor.AddRow(ShopTable::kPunches, {"P88", "0,8", "88", ""}));
  ASSERT_TRUE(editor.RemoveRow(ShopTable::kDies, 0));
  const ShopFile file = Reread();
  EXPECT_EQ(file.Content().Rows(ShopTable::kPunches),
            (std::vector<ShopRow>{{"P88", "0.8", "88", ""}}));
  EXPECT_TRUE(file.Content().Rows(ShopTable::kDies).empty());
  // Emptying an optional cell is accepted and takes the value away.
  ASSERT_TRUE(editor.SetCell(ShopTable::kPresses, 0, press::kMargin, ""));
  EXPECT_EQ(Reread().Content().Rows(ShopTable::kPresses)[0][press::kMargin], "");
}

struct RefusalRow {
  std::string name;
  ShopTable table;
  std::size_t column;
  std::string text;
  std::string message;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.name; }

class ShopEditorRefusals : public ShopEditorTest, public testing::WithParamInterface<RefusalRow> {};

// A cell refused says the window's message, and changes nothing.
TEST_P(ShopEditorRefusals, SayTheWindowsMessageAndChangeNothing) {
  const std::string before = Read("atelier.json");
  ShopEditor editor(Path("atelier.json"), NumberFormat::WithSeparator(","));
  const RefusalRow& r = GetParam();
  EXPECT_FALSE(editor.SetCell(r.table, 0, r.column, r.text));
  EXPECT_EQ(editor.Message(), r.message);
  // The text typed, where the message quotes it.
  const ErrorText& shown = editor.MessageText();
  // The quoted range must give back exactly what was typed, such as 60.5 without its quotes; a
  // message that quotes nothing has a range of length 0.
  if (r.message.starts_with('\'')) {
    EXPECT_EQ(shown.text.substr(shown.quoted_begin, shown.quoted_length), r.text);
  } else {
    EXPECT_EQ(shown.quoted_length, 0u);
  }
  EXPECT_EQ(Read("atelier.json"), before);
  // Equal bytes alone would not rule out a save of the same content; a save would have left a
  // .bak.
  EXPECT_FALSE(std::filesystem::exists(Path("atelier.json.bak")));
}

// Each case aims at row 0 of its table. "16,5" is a sound number in a comma session but the die
// width must be whole, and 1E400 is beyond the largest double, about 1.8E308.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShopEditorRefusals,
    testing::Values(RefusalRow{"PointInACommaSession", ShopTable::kDies, die::kLoad, "60.5",
                               "'60.5' n'est pas une valeur en virgule flottante correcte."},
                    RefusalRow{"AUnit", ShopTable::kPresses, press::kCapacity, "100 t",
                               "'100 t' n'est pas une valeur en virgule flottante correcte."},
                    RefusalRow{"DieWidthNotWhole", ShopTable::kDies, die::kWidth, "16,5",
                               "'16,5' n'est pas une valeur entière correcte."},
                    RefusalRow{"NegativeLoad", ShopTable::kDies, die::kLoad, "-3",
                               "La charge admissible doit être supérieure à 0 t/m."},
                    RefusalRow{"EmptyName", ShopTable::kPresses, press::kName, "",
                               "Le nom ne peut pas être vide."},
                    RefusalRow{"Overflow", ShopTable::kPresses, press::kCapacity, "1E400",
                               "Débordement en virgule flottante."}),
    testing_support::RowName());

// A file it cannot read: read-only with its message, never written.
TEST_F(ShopEditorTest, AFileItCannotReadIsReadOnly) {
  // Sound JSON with the wrong type for a name, so the refusal comes from the shop's shape and not
  // from its syntax.
  Write("atelier.json", "{\"version\": 1, \"presses\": [{\"nom\": 3}]}");
  ShopEditor editor(Path("atelier.json"), NumberFormat{});
  EXPECT_TRUE(editor.ReadOnly());
  const std::string message =
      "L'atelier est ouvert en lecture seule : impossible de lire "
      "l'atelier « " +
      Path("atelier.json").string() + " » : ligne 1, clé « nom » : un texte est attendu.";
  EXPECT_EQ(editor.Message(), message);
  EXPECT_FALSE(editor.AddRow(ShopTable::kDies, {"V16", "16"}));
  EXPECT_EQ(editor.Message(), message);
  EXPECT_EQ(Read("atelier.json"), "{\"version\": 1, \"presses\": [{\"nom\": 3}]}");
}

// Import and export by the codec handed in; a refused import changes nothing.
TEST_F(ShopEditorTest, ImportsAndExportsByItsCodec) {
  TableCsvCodec codec;
  codec.read = [](const std::filesystem::path& path,
                  const ShopTableShape& table) -> std::variant<std::vector<ShopRow>, std::string> {
    // The file name alone picks the outcome; neither CSV file exists on disk.
    if (path.filename() == "mauvais.csv") return std::string("ligne 2, colonne « ve » : non");
    EXPECT_EQ(table.key, "matrices");
    return std::vector<ShopRow>{{"V25", "25", "", ""}};
  };
  // Filled by the write lambda through its reference, so it is declared before the editor and
  // outlives it.
  std::vector<ShopRow> written;
  codec.write = [&](const std::filesystem::path&, const Shop& shop, const ShopTableShape& table,
                    const NumberFormat& format) -> std::optional<std::string> {
    written = shop.Rows(table.table);
    EXPECT_EQ(format, NumberFormat::WithSeparator(","));
    return std::nullopt;
  };
  ShopEditor editor(Path("atelier.json"), NumberFormat::WithSeparator(","), codec);
  EXPECT_FALSE(editor.Import(ShopTable::kDies, Path("mauvais.csv")));
  // The codec gives only the line, the column and the reason; the path and the full stop are added
  // around them.
  EXPECT_EQ(editor.Message(),
            "« " + Path("mauvais.csv").string() + " », ligne 2, colonne « ve » : non.");
  EXPECT_EQ(editor.RowCount(ShopTable::kDies), 1u);
  ASSERT_TRUE(editor.Import(ShopTable::kDies, Path("bon.csv"))) << editor.Message();
  // An import replaces the table: V16 is gone and only V25 remains.
  EXPECT_EQ(Reread().Content().Rows(ShopTable::kDies),
            (std::vector<ShopRow>{{"V25", "25", "", ""}}));
  ASSERT_TRUE(editor.Export(ShopTable::kDies, Path("sortie.csv")));
  EXPECT_EQ(written, (std::vector<ShopRow>{{"V25", "25", "", ""}}));
}

}  // namespace
}  // namespace cintrelle
