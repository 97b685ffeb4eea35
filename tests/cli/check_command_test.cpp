// verifier, verifier --lot and atelier on the command line: the dialog's
// model, the command and the batch agreeing to the character on random
// parts; the statuses; a table's CSV round trip and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cli/check_keys.h"
#include "cli/csv_field.h"
#include "cli/output_keys.h"
#include "run_command_line.h"
#include "tests/support/recording_error_box.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "window/calculator_window.h"
#include "window/load_check_dialog.h"
#include "window/shop_file.h"
#include "window/shop_json.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

// Some cells are left out on purpose: Petite has no margin, V40 neither angle nor load, Lame no
// radius. The layout matters too: a refused import is checked by comparing the file with this text
// byte for byte.
const std::string kShopJson = R"({
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20},
              {"nom": "Petite", "capacite": 35, "longueur_utile": 1250}],
  "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60},
               {"nom": "V12", "ve": 12, "angle": 88, "charge": 50},
               {"nom": "V25 30°", "ve": 25, "angle": 30, "charge": 40},
               {"nom": "V40", "ve": 40}],
  "poincons": [{"nom": "P88", "rayon": 0.8, "angle": 88, "charge": 100},
               {"nom": "Lame", "angle": 30, "charge": 20}],
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600, "rm_max": 720}]
}
)";

// Gives each test a fresh atelier.json holding kShopJson, so a test may import into the file or
// overwrite it without touching the next one.
class CheckCommandTest : public testing_support::TemporaryFolderTest {
 protected:
  // Overriding SetUp replaces the base's, so it is called by hand, and before Write, which needs
  // the temporary folder.
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    Write("atelier.json", kShopJson);
  }
  // Inside the fixture and its tests this name hides the type Shop, which is why the tests below
  // write cintrelle::Shop in full. AsTheDialogSays is a free function and can use the short name.
  std::string Shop() const { return Path("atelier.json").string(); }
  // Takes just the options: the command goes in front and the shop file at the end, so callers
  // must pass neither. The input serves "--lot -", and the last argument asks for two threads.
  CommandRun Verify(std::vector<std::string> words, const std::string& input = {}) const {
    words.insert(words.begin(), "verifier");
    words.insert(words.end(), {"--atelier", Shop()});
    return RunWords(words, input, 2);
  }
};

// In the optional fields, nothing means the field is not typed and the window keeps its start-up
// text. The plain strings use "" for not given. On the command line both cases become a missing
// option, and in the batch an empty cell.
struct RandomPart {
  std::optional<std::string> thickness, die, length, angle, material;
  std::string rm, press, die_name, punch;
};

// The standard fixes the sequence mt19937 gives for a seed, and a plain modulo keeps it the same
// with every library. A standard distribution could draw other parts elsewhere.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // Gives 0 to n - 1; n must not be 0.
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  // Taking the array by reference lets N be deduced, so a list can grow without a length to update
  // beside it.
  template <std::size_t N>
  std::string OneOf(const char* const (&texts)[N]) {
    return texts[Below(N)];
  }

  // Every draw moves the one engine on, and a field that is left out takes one draw fewer. Adding
  // a text, changing the odds or reordering these lines therefore changes the parts that follow,
  // and with them the counts the test asks for.
  RandomPart Part() {
    // The "x" is there to be refused: it does not read as a number.
    static constexpr const char* kThicknesses[] = {"0.8", "1", "1.5", "2", "3", "4", "6", "x"};
    static constexpr const char* kDies[] = {"8", "12", "16", "25", "40", "50", "17", "0"};
    static constexpr const char* kLengths[] = {"300", "1000", "1250", "2500", "3000", "3200"};
    static constexpr const char* kAngles[] = {"90", "85", "88", "30", "120", "135"};
    static constexpr const char* kMaterials[] = {"S235JR", "1.4301", "EN AW-6082 T6",
                                                 "Inox maison"};
    // The repeated "" raises the odds of giving no Rm to 2 in 7. The die names below do the same,
    // with 2 in 5.
    static constexpr const char* kRms[] = {"", "", "450", "750", "1200", "abc", "0"};
    static constexpr const char* kPresses[] = {"", "PPE 100", "Petite"};
    static constexpr const char* kDieNames[] = {"", "", "V16 88°", "V25 30°", "V40"};
    static constexpr const char* kPunches[] = {"", "P88", "Lame"};
    RandomPart part;
    if (Below(5) != 0) part.thickness = OneOf(kThicknesses);
    if (Below(5) != 0) part.die = OneOf(kDies);
    if (Below(2) != 0) part.length = OneOf(kLengths);
    if (Below(3) != 0) part.angle = OneOf(kAngles);
    // The test is == 0 here, not != 0 as above: a material is drawn one time in three, where an
    // angle is drawn two times in three.
    if (Below(3) == 0) part.material = OneOf(kMaterials);
    part.rm = OneOf(kRms);
    part.press = OneOf(kPresses);
    part.die_name = OneOf(kDieNames);
    part.punch = OneOf(kPunches);
    return part;
  }

 private:
  std::mt19937 engine_;
};

// The check fields the dialog's model shows for the part typed by hand into
// the window (the die last), by kCheckKeyNames; the error box's text when
// the dialog shows one; nothing when the window itself refused the part.
struct Shown {
  // Set from the error box after the last edit. The command must then end with status 1 and print
  // no result.
  bool window_failed = false;
  std::string error;
  // Stays empty unless the dialog gave a check. When filled it holds 20 texts, with the verdict at
  // index 18 and the notes last; the test relies on both places.
  std::vector<std::string> values;
};

// Plays the user's part: starts the window, types the part, opens the dialog on it, makes the
// choices and copies out what is shown. The shop passed in must hold the same rows as the file the
// command reads, or the two sides would differ for no good reason.
Shown AsTheDialogSays(const RandomPart& part, const Shop& shop) {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow w(application);
  StartUp(w);
  w.Show();
  if (part.length) w.bent_length.UserEdit(*part.length);
  if (part.material) {
    // A null answer means the name is not a cited material, so it is looked up in the shop's own
    // table.
    const Material* cited = MaterialNamed(*part.material);
    if (cited != nullptr) {
      w.ChooseMaterial(*cited);
    } else {
      // The window is given the shop material's Re by hand, 250 for "Inox maison". The row is used
      // directly, so a name added to Draw's materials has to be in one of the two tables.
      const ShopRow* own = RowNamed(shop, ShopTable::kShopMaterials, *part.material);
      w.yield_strength.UserEdit((*own)[shop_material::kYield]);
    }
  }
  if (part.thickness) w.thickness.UserEdit(*part.thickness);
  if (part.angle) w.bend_angle.UserEdit(*part.angle);
  // The edits above may raise messages about a half-typed part, such as a new thickness on the
  // start-up die. They are dropped so that the last edit alone decides whether the window refuses
  // the part.
  box.texts.clear();
  // With no die drawn, the field's own text is typed again, so that an edit still follows the
  // clearing of the box.
  w.chosen_die.UserEdit(part.die.value_or(w.chosen_die.Text()));
  Shown shown;
  shown.window_failed = !box.texts.empty();
  LoadCheckDialog dialog(w, w.Format(), shop);
  // Gives the place of a name in a list of choices. The search starts at 1 because entry 0 stands
  // for no choice, and 0 is also the answer for "" or a name not in the list.
  const auto choose = [](const std::vector<std::string>& choices, const std::string& name) {
    for (std::size_t i = 1; i < choices.size(); ++i) {
      if (choices[i] == name) return i;
    }
    // Written as a std::size_t because a lambda's returns must all deduce the same type; a bare 0
    // would not compile.
    return std::size_t{0};
  };
  dialog.ChoosePress(choose(dialog.PressChoices(), part.press));
  dialog.ChooseDie(choose(dialog.DieChoices(), part.die_name));
  dialog.ChoosePunch(choose(dialog.PunchChoices(), part.punch));
  // The material is chosen again here, although the window already has its Re, because the dialog
  // has a list of its own.
  if (part.material) dialog.ChooseMaterial(choose(dialog.MaterialChoices(), *part.material));
  dialog.TypeRm(part.rm);
  shown.error = dialog.Error();
  // A null check leaves the values empty, which is how the test tells a failed part from a checked
  // one.
  if (const LoadCheck* c = dialog.Check()) {
    const auto word = [](CheckState s) { return std::string(StateWord(s)); };
    std::string notes;
    // Joins the notes as the output's single cell does: two notes a and b give "a ; b", and none
    // gives "".
    for (const std::string& note : c->notes) notes += (notes.empty() ? "" : " ; ") + note;
    // The order must follow kCheckKeyNames, since the test compares this list with the last cells
    // of an output row position by position.
    shown.values = {c->rm,
                    c->tensile_force,
                    c->held_force,
                    c->load_per_metre,
                    c->press,
                    c->capacity,
                    c->margin,
                    c->working_length,
                    word(c->press_check.state),
                    word(c->length_check.state),
                    c->die,
                    c->die_load,
                    c->die_angle,
                    word(c->die_check.state),
                    c->punch,
                    c->punch_load,
                    c->punch_angle,
                    word(c->punch_check.state),
                    word(c->verdict),
                    notes};
  }
  return shown;
}

// Turns the part into the options that say the same thing. A thickness of 2 on a die of 16 with
// nothing else gives --format csv --epaisseur 2 --ve 16; Verify adds the command and the shop.
std::vector<std::string> Words(const RandomPart& part) {
  std::vector<std::string> words = {"--format", "csv"};
  // The optional parameter lets one helper take both kinds of field: a plain string such as
  // part.rm converts to a temporary optional for the length of the call.
  const auto add = [&](const char* name, const std::optional<std::string>& text) {
    if (text && !text->empty()) words.insert(words.end(), {name, *text});
  };
  add("--epaisseur", part.thickness);
  add("--ve", part.die);
  add("--longueur", part.length);
  add("--angle", part.angle);
  add("--materiau", part.material);
  add("--rm", part.rm);
  add("--presse", part.press);
  add("--matrice", part.die_name);
  add("--poincon", part.punch);
  return words;
}

// The dialog, verifier and verifier --lot say the same check, to the
// character, on 300 parts drawn with a fixed seed.
TEST_F(CheckCommandTest, TheDialogTheCommandAndTheBatchAgree) {
  ShopFile file(Path("atelier.json"));
  file.Load();
  ASSERT_FALSE(file.ReadOnly()) << file.Problem();
  Draw draw(20270102);
  // The last column, n, is not an input. The batch copies it to its output, which lets the test
  // see that each row came back in its place.
  std::string batch = "epaisseur,ve,longueur,angle,materiau,rm,presse,matrice,poincon,n\n";
  std::vector<Shown> expected;
  std::size_t checked = 0, exceeded = 0;
  for (int n = 0; n < 300; ++n) {
    const RandomPart part = draw.Part();
    SCOPED_TRACE(testing::PrintToString(Words(part)));
    const Shown shown = AsTheDialogSays(part, file.Content());
    const CommandRun run = Verify(Words(part));
    if (shown.window_failed) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
    } else if (!shown.error.empty()) {
      EXPECT_EQ(run.status, 1);
      // The whole error output is compared: the dialog's sentence and a line end, with no program
      // name in front.
      EXPECT_EQ(run.err, shown.error + "\n");
    } else {
      const auto records = Records(run.out);
      ASSERT_EQ(records.size(), 2u) << run.err;
      // The check's columns close the row, after those of the calculation, so they are counted
      // back from its end.
      const std::vector<std::string> check(records[1].end() - cli::kCheckKeyNames.size(),
                                           records[1].end());
      EXPECT_EQ(check, shown.values);
      // Index 18 is the verdict. A part beyond a limit is still a full answer with its row
      // printed, and status 3 sets it apart from a failure.
      EXPECT_EQ(run.status, shown.values[18] == "depasse" ? 3 : 0);
      ++checked;
      if (shown.values[18] == "depasse") ++exceeded;
    }
    // Failed parts are kept too, so that expected[n] stays the counterpart of batch row n + 1.
    expected.push_back(shown);
    // The cells must come in the order of the header above. The plain strings are wrapped because
    // a braced list needs one type throughout.
    for (const std::optional<std::string>& cell :
         {part.thickness, part.die, part.length, part.angle, part.material,
          std::optional<std::string>(part.rm), std::optional<std::string>(part.press),
          std::optional<std::string>(part.die_name), std::optional<std::string>(part.punch)}) {
      cli::AppendCsvField(batch, cell.value_or(""));
      batch += ',';
    }
    batch += std::to_string(n) + '\n';
  }
  // Without these floors the test could pass on parts that nearly all fail, having compared hardly
  // any checks. They guard the mix that Draw gives.
  EXPECT_GT(checked, 100u);
  EXPECT_GT(exceeded, 10u);

  const CommandRun run = RunWords({"verifier", "--lot", "-", "--atelier", Shop()}, batch, 2);
  EXPECT_EQ(run.status, 1);  // a part the window refuses
  const auto rows = Records(run.out);
  ASSERT_EQ(rows.size(), expected.size() + 1);
  for (std::size_t n = 0; n < expected.size(); ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string>& row = rows[n + 1];
    // The copied column comes right after the inputs, hence the index kInputCount.
    EXPECT_EQ(row[cli::kInputCount], std::to_string(n));
    const std::vector<std::string> check(row.end() - cli::kCheckKeyNames.size(), row.end());
    if (!expected[n].values.empty()) {
      EXPECT_EQ(check, expected[n].values);
    } else {
      // The dialog's message, if any, as the row's notes.
      std::vector<std::string> failed(cli::kCheckKeyNames.size());
      // The notes are the last check column. For a part the window refused, even they stay empty.
      if (!expected[n].window_failed) failed.back() = expected[n].error;
      EXPECT_EQ(check, failed);
    }
  }
}

struct StatusRow {
  std::string name;
  std::vector<std::string> words;
  int status;
  // The first line of the error output with its line end, or "" when nothing is expected there.
  std::string err;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages in
// place of the whole struct.
void PrintTo(const StatusRow& row, std::ostream* out) { *out << row.name; }

// The fixture already derives from a test class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second one.
class CheckStatuses : public CheckCommandTest, public testing::WithParamInterface<StatusRow> {};

TEST_P(CheckStatuses, SayWhatHappened) {
  const CommandRun run = Verify(GetParam().words);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  // Compares the first line only, as usage text may follow. When there is no line end, find gives
  // npos, npos + 1 wraps to 0 and the result is "", which matches the rows that expect no message.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), GetParam().err);
}

// Between them the rows cover four statuses: 0 when the checks hold, 1 when a value does not read,
// 2 when a name is in no table, and 3 when a check is beyond its limit.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckStatuses,
    testing::Values(
        StatusRow{"EveryCheckHolds",
                  {"--epaisseur", "2", "--ve", "16", "--rm", "450", "--presse", "PPE 100"},
                  0,
                  ""},
        StatusRow{"OneCheckBeyond",
                  {"--epaisseur", "3", "--ve", "25", "--rm", "750", "--presse", "Petite"},
                  3,
                  ""},
        StatusRow{"NothingKnownIsNoFault",
                  {"--ve", "50", "--capacite", "100", "--charge-matrice", "0.5"},
                  3,
                  ""},
        StatusRow{"TheWindowRefusesThePart",
                  {"--epaisseur", "x", "--presse", "PPE 100"},
                  1,
                  "'x' n'est pas une valeur en virgule flottante correcte.\n"},
        StatusRow{"AnRmThatDoesNotRead",
                  {"--rm", "4,5"},
                  1,
                  "'4,5' n'est pas une valeur en virgule flottante correcte.\n"},
        StatusRow{"APressTheShopHasNot",
                  {"--presse", "PPE 200"},
                  2,
                  "projet_cintrelle : l'atelier n'a pas de presse « PPE 200 » (la liste : "
                  "projet_cintrelle atelier)\n"},
        StatusRow{"AMaterialOfNeitherTable",
                  {"--materiau", "Bois"},
                  2,
                  "projet_cintrelle : matériau inconnu « Bois » (la liste : projet_cintrelle "
                  "materiaux, ou projet_cintrelle atelier)\n"}),
    testing_support::RowName());

// A shop's own material types its Re as the cited ones do, and gives Rm.
TEST_F(CheckCommandTest, AShopsMaterialGivesItsReAndRm) {
  const auto records = Records(
      Verify({"--epaisseur", "2", "--ve", "16", "--materiau", "Inox maison", "--format", "csv"})
          .out);
  ASSERT_EQ(records.size(), 2u);
  // Column 3 is re, after epaisseur, angle and longueur. The first column past the calculation's
  // is the check's Rm, which takes 720, the top of the material's 600 to 720.
  EXPECT_EQ(records[1][3], "250");
  EXPECT_EQ(records[1][cli::kOutputKeys.size()], "720");
}

TEST_F(CheckCommandTest, AShopFileThatCannotBeReadIsSaidWithItsLineAndKey) {
  Write("atelier.json",
        "{\"version\": 1,\n \"matrices\": [{\"nom\": \"V\", \"ve\": 16,\n \"charge\": -3}]}");
  const CommandRun run = Verify({});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "projet_cintrelle : impossible de lire l'atelier « " + Shop() +
                         " » : ligne 3, clé « charge » : la charge admissible doit être "
                         "supérieure à 0 t/m\n");
  EXPECT_EQ(Read("atelier.json"),
            "{\"version\": 1,\n \"matrices\": [{\"nom\": \"V\", \"ve\": 16,\n \"charge\": -3}]}");
}

// A French spreadsheet's batch: its csv in its dialect, the check's figures
// and sentences with ","; its json the same as its "," twin's, sentences
// with ".". No text of this fixture holds a ".", so its csv is the twin's
// with every "." a ",".
TEST_F(CheckCommandTest, AFrenchSpreadsheetsBatchIsCheckedInItsDialect) {
  const std::string semicolons =
      "ref;epaisseur;ve;longueur;rm;presse;capacite;marge;charge_matrice;angle_poincon\n"
      "A;2,5;16;1500,5;450,5;PPE 100;;;;\n"
      "B;2;16;3000;;;80,5;10,5;55,5;\n"
      "C;1,5;12;1000;;Petite;;;;87,5\n"
      "D;3;25;1000;750;Petite;;;;\n";
  std::string commas = semicolons;
  // One pass with a single test per character, so a "," made from ";" is not turned into "." in
  // its turn: "2,5;16" becomes "2.5,16".
  for (char& c : commas) c = c == ',' ? '.' : c == ';' ? ',' : c;
  const CommandRun csv = Verify({"--lot", "-"}, semicolons);
  const CommandRun twin = Verify({"--lot", "-"}, commas);
  EXPECT_EQ(csv.status, twin.status);
  EXPECT_EQ(csv.err, "");
  auto expected = Records(twin.out);
  // The points are replaced after the split into cells, so the twin's separators play no part.
  for (auto& row : expected) {
    for (std::string& cell : row) std::replace(cell.begin(), cell.end(), '.', ',');
  }
  // The comparison below works on cells, so the separator itself is checked here.
  EXPECT_TRUE(csv.out.starts_with("epaisseur;")) << csv.out;
  EXPECT_EQ(Records(csv.out), expected);
  EXPECT_EQ(Verify({"--lot", "-", "--format", "json"}, semicolons).out,
            Verify({"--lot", "-", "--format", "json"}, commas).out);
}

TEST_F(CheckCommandTest, TheBatchsStatusIsItsWorstRow) {
  const std::string header = "epaisseur,ve,rm,presse\n";
  const std::string holds = "2,16,450,PPE 100\n";
  const std::string beyond = "3,25,750,Petite\n";
  const std::string fails = "x,16,450,PPE 100\n";
  const auto status = [&](const std::string& rows) {
    return RunWords({"verifier", "--lot", "-", "--atelier", Shop()}, header + rows).status;
  };
  EXPECT_EQ(status(holds + holds), 0);
  EXPECT_EQ(status(holds + beyond), 3);
  // The worst is not the largest number: a row that fails gives 1 and outranks the 3 of a check
  // beyond its limit.
  EXPECT_EQ(status(beyond + fails), 1);
  // None of these columns is an input, so the header itself is refused and the status is 2.
  EXPECT_EQ(RunWords({"verifier", "--lot", "-", "--atelier", Shop()}, "pas,de,colonne\n").status,
            2);
}

// Exported, imported and exported again: the same bytes; the file keeps
// the rest of the shop.
TEST_F(CheckCommandTest, ATablesCsvRoundTripsByteForByte) {
  for (const char* table : {"presses", "matrices", "poincons", "materiaux"}) {
    SCOPED_TRACE(table);
    const CommandRun exported =
        RunWords({"atelier", "--atelier", Shop(), "--table", table, "--exporter", "-"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    Write("table.csv", exported.out);
    const CommandRun imported = RunWords({"atelier", "--atelier", Shop(), "--table", table,
                                          "--importer", Path("table.csv").string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The plain listing in csv must also match the export, so the two ways out of a table are held
    // to the same text.
    EXPECT_EQ(RunWords({"atelier", "--atelier", Shop(), "--table", table, "--format", "csv"}).out,
              exported.out);
  }
  // An import rewrites the file in ShopJson's own layout, so the file is compared with the fixture
  // read and written again, not with kShopJson itself.
  EXPECT_EQ(Read("atelier.json"), ShopJson(std::get<cintrelle::Shop>(ReadShopJson(kShopJson))));
}

// The same in a French spreadsheet's dialect: ";" between the cells, ","
// in the numbers, and a file that spreadsheet saves reads as its "," twin.
TEST_F(CheckCommandTest, ATablesCsvRoundTripsByteForByteInSemicolons) {
  for (const char* table : {"presses", "matrices", "poincons", "materiaux"}) {
    SCOPED_TRACE(table);
    const std::vector<std::string> exporting = {
        "atelier", "--atelier", Shop(), "--table", table, "--exporter", "-", "--separateur", ";"};
    const CommandRun exported = RunWords(exporting);
    ASSERT_EQ(exported.status, 0) << exported.err;
    const CommandRun commas =
        RunWords({"atelier", "--atelier", Shop(), "--table", table, "--exporter", "-"});
    std::string twin = exported.out;
    for (char& c : twin) c = c == ',' ? '.' : c == ';' ? ',' : c;
    // Swapping the marks gives the twin exactly because no name in the fixture holds ",", ";" or
    // ".".
    EXPECT_EQ(twin, commas.out);
    Write("table.csv", exported.out);
    // No separator is passed: the import has to work it out from the file.
    const CommandRun imported = RunWords({"atelier", "--atelier", Shop(), "--table", table,
                                          "--importer", Path("table.csv").string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(RunWords(exporting).out, exported.out);
  }
  EXPECT_EQ(Read("atelier.json"), ShopJson(std::get<cintrelle::Shop>(ReadShopJson(kShopJson))));
  // The radius went through the csv as 0,8 and must be back in the json with a point.
  EXPECT_NE(Read("atelier.json").find("\"rayon\": 0.8"), std::string::npos);

  // The quoted ";" belongs to the name and must not split the cell. The angle column is left out,
  // which is allowed.
  ASSERT_EQ(RunWords({"atelier", "--atelier", Shop(), "--table", "matrices", "--importer", "-"},
                     "nom;ve;charge\n\"V16; 88°\";16;60,5\n")
                .status,
            0);
  // The four dies of the fixture are gone, so an import replaces the whole table. The missing
  // angle comes out as an empty cell, and the name needs no quotes once "," separates.
  EXPECT_EQ(
      RunWords({"atelier", "--atelier", Shop(), "--table", "matrices", "--format", "csv"}).out,
      "nom,ve,angle,charge\nV16; 88°,16,,60.5\n");
  // Once ";" separates the cells, "," is the decimal mark, so 60.5 is refused here although the
  // same text reads in a file with commas.
  const CommandRun point =
      RunWords({"atelier", "--atelier", Shop(), "--table", "matrices", "--importer", "-"},
               "nom;ve;charge\nV16;16;60.5\n");
  EXPECT_EQ(point.status, 2);
  EXPECT_EQ(point.err,
            "projet_cintrelle : l'entrée standard, ligne 2, colonne « charge » : '60.5' n'est pas "
            "une valeur en virgule flottante correcte\n");
}

struct ImportRow {
  std::string name;
  std::string csv;
  // The message without its fixed start, the program's name and the standard input, which the test
  // adds along with the line end.
  std::string err;
};
void PrintTo(const ImportRow& row, std::ostream* out) { *out << row.name; }

class ImportRefusals : public CheckCommandTest, public testing::WithParamInterface<ImportRow> {};

// A CSV file that cannot serve changes nothing, and says where.
TEST_P(ImportRefusals, ChangeNothingAndSayWhere) {
  const CommandRun run = RunWords(
      {"atelier", "--atelier", Shop(), "--table", "matrices", "--importer", "-"}, GetParam().csv);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "projet_cintrelle : l'entrée standard, " + GetParam().err + "\n");
  // The file is compared with the original text, so even a rewrite of the same shop in another
  // layout would show.
  EXPECT_EQ(Read("atelier.json"), kShopJson);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ImportRefusals,
    testing::Values(
        ImportRow{
            "NegativeLoad", "nom,ve,charge\nV16,16,60\nV20,20,-5\n",
            "ligne 3, colonne « charge » : La charge admissible doit être supérieure à 0 t/m"},
        ImportRow{"UnreadableNumber", "nom,ve,angle\nV16,16,88°\n",
                  "ligne 2, colonne « angle » : '88°' n'est pas une valeur en virgule flottante "
                  "correcte"},
        ImportRow{"DieWidthNotWhole", "nom,ve\nV16,16.5\n",
                  "ligne 2, colonne « ve » : '16.5' n'est pas une valeur entière correcte"},
        ImportRow{"UnknownColumn", "nom,ve,prix\nV16,16,3\n",
                  "ligne 1 (en-tête) : colonne « prix » inconnue ; colonnes possibles : nom, ve, "
                  "angle, charge"},
        ImportRow{"NoName", "ve,charge\n16,60\n",
                  "ligne 1 (en-tête) : il manque la colonne « nom »"},
        ImportRow{"FieldCount", "nom,ve\nV16,16,3\n", "ligne 2 : 3 champs pour 2 colonnes"},
        ImportRow{"OneField", "nom,ve\nV16\n", "ligne 2 : 1 champs pour 2 colonnes"},
        ImportRow{"OpenQuote", "nom,ve\n\"V16,16\n", "ligne 2 : guillemet ouvert jamais fermé"}),
    testing_support::RowName());

// An import replaces one table and keeps the others, which cannot be done when the shop does not
// read. Writing anyway would lose whatever the file holds.
TEST_F(CheckCommandTest, AnImportIntoAFileThatCannotBeReadNeverWritesIt) {
  Write("atelier.json", "{\"version\": 2}");
  const CommandRun run =
      RunWords({"atelier", "--atelier", Shop(), "--table", "matrices", "--importer", "-"},
               "nom,ve\nV16,16\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(Read("atelier.json"), "{\"version\": 2}");
}

// The chart from Rm: each cell the force on Rm, cut to whole tonnes; the
// foot says which rule and which Rm.
TEST(ChartFromRm, GivesEachCellTheForceOnRm) {
  const CommandRun run = RunWords({"abaque", "--force", "rm", "--rm", "450", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Records(run.out);
  // 2 mm on a die of 16, 1000 mm: 16.28997 t.
  EXPECT_EQ(rows[0][5], "16");
  // Row 0 holds the die widths and column 0 the thicknesses, so the cell at 6, 5 is 2 mm on a die
  // of 16. Its 16.28997 t is cut to 16.
  EXPECT_EQ(rows[6][0], "2");
  EXPECT_EQ(rows[6][5], "16");
  const CommandRun stainless =
      RunWords({"abaque", "--force", "rm", "--materiau", "1.4301", "--format", "csv"});
  // The force grows in proportion to Rm: 16.28997 × 750 / 450 is about 27.15, cut to 27.
  EXPECT_EQ(Records(stainless.out)[6][5], "27");  // on 750, the upper bound
  // Naming the re rule must give the same bytes as naming none, which pins it as the default.
  EXPECT_EQ(RunWords({"abaque", "--force", "re", "--format", "csv"}).out,
            RunWords({"abaque", "--format", "csv"}).out);
}

TEST(ChartFromRm, WithoutRmIsAUsageError) {
  const CommandRun run = RunWords({"abaque", "--force", "rm", "--format", "csv"});
  EXPECT_EQ(run.status, 2);
  // Only the first line is compared, whatever usage text comes after it.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
            "projet_cintrelle : --force rm demande --rm ou --materiau : la résistance à la "
            "traction");
}

}  // namespace
}  // namespace cintrelle
