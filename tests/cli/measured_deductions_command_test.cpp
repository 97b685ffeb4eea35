// The shop's measured deductions on the command line: developpe and its
// batch take them for exactly the bends they match, against the dialog's
// model on random parts; every output as it was without them; the
// calibration from a test bend, its refusals; the table in atelier.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cli/csv_field.h"
#include "cli/quoted_text.h"
#include "run_command_line.h"
#include "tests/support/recording_error_box.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "window/calculator_window.h"
#include "window/flat_length_sheet.h"
#include "window/shop_json.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;
using Texts = std::vector<std::string>;

// Each test runs the command line in the test's own process and compares its output, error text
// and status with texts written out here or with a second run. The fixture writes two shop files,
// one with measured deductions and one without, and Developpe adds the chosen one to the words of
// a run. A match needs material, thickness, die and angle together; other bends fall back on the
// formula, so most expected figures can be traced to a row of this JSON. The random test uses the
// window's own sheet as a second opinion on the batch. The calibration tests write a shop file and
// then read it back, so there the order of runs matters.
const std::string kShopJson = R"({
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100}],
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600, "rm_max": 720}],
  "deltal_mesures": [
    {"materiau": "S235JR", "epaisseur": 2, "ve": 16, "angle": 90, "deltal": -4.1},
    {"materiau": "S235JR", "epaisseur": 2, "ve": 16, "angle": 120, "deltal": -2.05,
     "note": "essai du 3 mars"},
    {"materiau": "S235JR", "epaisseur": 3, "ve": 25, "angle": 90, "deltal": -6.3},
    {"materiau": "DC01", "epaisseur": 2, "ve": 16, "angle": 90, "deltal": -3.7},
    {"materiau": "Inox maison", "epaisseur": 1.5, "ve": 12, "angle": 135.5, "deltal": -1.45}
  ]
}
)";

// The same shop without its measured deductions.
const std::string kPlainShopJson = R"({
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100}],
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600, "rm_max": 720}]
}
)";

// Both shops are written afresh before each test, so a test may overwrite or import into
// atelier.json without changing what another one reads.
class MeasuredCommandTest : public testing_support::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    Write("atelier.json", kShopJson);
    Write("simple.json", kPlainShopJson);
  }
  // Inside the fixture and its tests this method hides the type of the same name, which is why
  // they spell the type cintrelle::Shop.
  std::string Shop(const char* name = "atelier.json") const { return Path(name).string(); }
  // The words are taken by value: the command's name goes in front and the shop option at the end
  // of the copy, so a caller can go on using its own vector, whose last word is still the one it
  // put there.
  CommandRun Developpe(std::vector<std::string> words, const std::string& input = {},
                       const char* shop = "atelier.json") const {
    words.insert(words.begin(), "developpe");
    words.insert(words.end(), {"--atelier", Shop(shop)});
    return RunWords(words, input, 2);
  }
};

// With no shop file, or a shop that measured nothing, every output is as it
// was: the same bytes, with or without a material.
TEST_F(MeasuredCommandTest, WithoutAMeasuredDeductionEveryOutputIsAsItWas) {
  // These mix the three output formats, runs with and without a material, bend directions, and a
  // middle flange of 9 mm. The last two read the batch below from standard input, where row B has
  // a thickness that is not a number, so that error rows are compared too.
  const std::vector<std::vector<std::string>> commands = {
      {"--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,90"},
      {"--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,90", "--format",
       "csv", "--materiau", "S235JR"},
      {"--cotes", "50,100", "--angles", "90", "--format", "json", "--sens", "b"},
      {"--cotes", "50,9,50", "--angles", "90,90", "--ve", "16", "--epaisseur", "2"},
      {"--lot", "-"},
      {"--lot", "-", "--format", "json"},
  };
  const std::string batch =
      "ref,epaisseur,ve,cotes,angles,materiau\nA,2,16,\"50,100\",90,S235JR\nB,x,16,50,\n";
  for (const auto& words : commands) {
    std::vector<std::string> alone = words;
    alone.insert(alone.begin(), "developpe");
    // This run names no shop at all, so it is a true baseline only while the user's default shop
    // is out of reach; the test environment points the settings folder at an empty one for that.
    const CommandRun expected = RunWords(alone, batch);
    const CommandRun plain = Developpe(words, batch, "simple.json");
    EXPECT_EQ(plain.out, expected.out);
    EXPECT_EQ(plain.err, expected.err);
    EXPECT_EQ(plain.status, expected.status);
    // Equality alone would still hold if both runs gained the new column or the new word, so their
    // absence is checked apart. Searching for "calcul" also catches the accented form of the texte
    // output.
    EXPECT_EQ(expected.out.find("deltal_source"), std::string::npos);
    EXPECT_EQ(expected.out.find("calcul"), std::string::npos);
  }
  // Lengths are cut to one decimal, not rounded, and the total is worked out from the uncut
  // deduction. Here ΔL is a little over 1.9, so 150 − 1.9x gives 148.0x, shown as 148, although
  // the figures on the sheet would add up to 148.1.
  EXPECT_EQ(
      RunWords({"developpe", "--cotes", "50,100", "--angles", "90", "--materiau", "S235JR"}).out,
      "Epaisseur           1      mm\n"
      "Vé choisi           6      mm\n"
      "Rayon interieur Ri  1      mm\n"
      "Matériau            S235JR\n"
      "Cote 1              50     mm\n"
      "Pli 1               90     d°  DeltaL  -1.9  mm\n"
      "Cote 2              100    mm\n"
      "Développé           148    mm\n");
}

// The radius is an expected output: it is never passed to the command. The deductions, sources and
// total are likewise what the row should say, with one deduction and one source per bend.
struct MeasuredPart {
  const char* name;
  std::string material, thickness, die, radius, dimensions, angles;
  std::string deductions, sources, total;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is reported by its name
// instead of a dump of its bytes.
void PrintTo(const MeasuredPart& p, std::ostream* os) { *os << p.name; }

class MeasuredParts : public MeasuredCommandTest,
                      public testing::WithParamInterface<MeasuredPart> {};

// The command and its batch take a measured ΔL for exactly the bends it
// matches, and say so for every bend.
TEST_P(MeasuredParts, TakeTheMeasuredDeductionsTheyMatch) {
  const MeasuredPart& p = GetParam();
  std::vector<std::string> words = {"--cotes", p.dimensions, "--angles",    p.angles,
                                    "--ve",    p.die,        "--epaisseur", p.thickness};
  // Without a material the option is left out altogether, while the batch further down passes an
  // empty cell. Both must give the same row, with an empty materiau cell.
  if (!p.material.empty()) words.insert(words.end(), {"--materiau", p.material});
  // The format must stay the last pair of words, because the end of the test turns this run into a
  // JSON one by changing the last word.
  words.insert(words.end(), {"--format", "csv"});
  const CommandRun one = Developpe(words);
  ASSERT_EQ(one.status, 0) << one.err;
  // The cells follow the order of the header checked below, and the closing empty one is the error
  // column.
  const Texts expected = {p.thickness, p.die,        p.radius,  p.material, p.dimensions,
                          p.angles,    p.deductions, p.sources, p.total,    ""};
  const auto records = Records(one.out);
  // This has to stop the test on failure, since both records are indexed next.
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0], (Texts{"epaisseur", "ve", "rayon", "materiau", "cotes", "angles", "deltal",
                               "deltal_source", "developpe", "erreur"}));
  EXPECT_EQ(records[1], expected);

  // The batch puts its columns in another order than the output does. The cells go through
  // AppendCsvField because the lists contain commas and would otherwise split into several cells.
  std::string batch = "materiau,epaisseur,ve,cotes,angles\n";
  for (const std::string& cell : {p.material, p.thickness, p.die, p.dimensions}) {
    cli::AppendCsvField(batch, cell);
    batch += ',';
  }
  cli::AppendCsvField(batch, p.angles);
  batch += '\n';
  const CommandRun lot = Developpe({"--lot", "-"}, batch);
  EXPECT_EQ(lot.status, 0) << lot.err;
  // Header and row are compared together, so a batch of one part must say just what the single run
  // says.
  EXPECT_EQ(Records(lot.out), records);
  // The vector still ends with the format's value, as Developpe worked on a copy; only "csv"
  // becomes "json" here. The JSON is compared as raw text.
  words.back() = "json";
  EXPECT_EQ(Developpe({"--lot", "-", "--format", "json"}, batch).out, Developpe(words).out);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MeasuredParts,
    testing::Values(
        // 280 − 4.1 − 2.05 added as typed, then the formula's −1.2x for 135°.
        MeasuredPart{"TwoOfThreeBends", "S235JR", "2", "16", "2.6", "50,100,50,80", "90,120,135",
                     "-4.1,-2,-1.2", "mesure,mesure,calcul", "272.6"},
        MeasuredPart{"ACitedMaterialWhateverItsCase", "dc01", "2", "16", "2.6", "50,100", "90",
                     "-3.7", "mesure", "146.3"},
        MeasuredPart{"TheShopsOwnMaterial", "Inox maison", "1.5", "12", "2", "40,40", "135.5",
                     "-1.4", "mesure", "78.5"},
        MeasuredPart{"NoMaterial", "", "2", "16", "2.6", "50,100", "90", "-4", "calcul", "145.9"},
        // 2 (2.6 + 3) − (2.6 + 0.916) π / 2 = 5.677.
        MeasuredPart{"AnotherThickness", "S235JR", "3", "16", "2.6", "50,100", "90", "-5.6",
                     "calcul", "144.3"},
        MeasuredPart{"ThicknessAndDieMeasured", "S235JR", "3", "25", "4", "50,100", "90", "-6.3",
                     "mesure", "143.7"}),
    testing_support::RowName());

// The texte output ends each bend's line with where its ΔL comes from.
TEST_F(MeasuredCommandTest, TheSheetSaysWhichBendsAreMeasured) {
  // The shop has 90° for these tools but not 135°, so one sheet carries both sources: 200 − 4.1 −
  // 1.2x = 194.6x, shown as 194.6. The words are accented here, while the CSV output writes mesure
  // and calcul.
  const CommandRun run = Developpe({"--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50",
                                    "--angles", "90,135", "--materiau", "S235JR"});
  EXPECT_EQ(run.out,
            "Epaisseur           2      mm\n"
            "Vé choisi           16     mm\n"
            "Rayon interieur Ri  2.6    mm\n"
            "Matériau            S235JR\n"
            "Cote 1              50     mm\n"
            "Pli 1               90     d°  DeltaL  -4.1  mm  mesuré\n"
            "Cote 2              100    mm\n"
            "Pli 2               135    d°  DeltaL  -1.2  mm  calculé\n"
            "Cote 3              50     mm\n"
            "Développé           194.6  mm\n");
  // A shop with measured deductions does not soften an unreadable flange: the run still ends with
  // status 1.
  const CommandRun json = Developpe({"--cotes", "50,x", "--angles", "90", "--format", "json"});
  EXPECT_EQ(json.status, 1);
}

// A French spreadsheet's batch: the sources parted by its separator.
TEST_F(MeasuredCommandTest, ABatchOfSemicolonsPartsTheSourcesAsItsCells) {
  // The separator found in the batch's header also governs the output: lists are joined with
  // semicolons and then quoted, and decimals take a comma, as in 2,6 and −4,1.
  const CommandRun run = Developpe(
      {"--lot", "-"}, "materiau;epaisseur;ve;cotes;angles\nS235JR;2;16;\"50;100;50\";\"90;135\"\n");
  EXPECT_EQ(run.out,
            "epaisseur;ve;rayon;materiau;cotes;angles;deltal;deltal_source;developpe;erreur\n"
            "2;16;2,6;S235JR;\"50;100;50\";\"90;135\";\"-4,1;-1,2\";\"mesure;calcul\";194,6;\n");
}

// A material neither table has, as it always was said without a shop file.
TEST_F(MeasuredCommandTest, AMaterialOfEitherTable) {
  const CommandRun own = Developpe({"--cotes", "40,40", "--angles", "135.5", "--materiau",
                                    "Inox maison", "--epaisseur", "1.5", "--ve", "12"});
  EXPECT_EQ(own.status, 0) << own.err;
  // On a single part an unknown material ends the run with status 2. Because a shop is named, the
  // message points to both lists; the run without one, further down, points to the built-in list
  // alone.
  const CommandRun unknown =
      Developpe({"--cotes", "40,40", "--angles", "90", "--materiau", "Zinc"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(
      unknown.err.starts_with("projet_cintrelle : matériau inconnu « Zinc » (la liste : "
                              "projet_cintrelle materiaux, ou projet_cintrelle atelier)\n"))
      << unknown.err;
  const CommandRun alone = RunWords({"developpe", "--cotes", "40,40", "--materiau", "Zinc"});
  EXPECT_TRUE(alone.err.starts_with(
      "projet_cintrelle : matériau inconnu « Zinc » (la liste : projet_cintrelle materiaux)\n"))
      << alone.err;
  // The message before the lists' fault, as it always came.
  EXPECT_EQ(RunWords({"developpe", "--cotes", "40,40", "--materiau", "Zinc"}).status, 2);
  const CommandRun batch = Developpe({"--lot", "-"},
                                     "materiau,cotes,angles\nInox maison,\"40,40\",90\n"
                                     "Zinc,\"40,40\",90\n");
  EXPECT_EQ(batch.status, 1);
  const auto rows = Records(batch.out);
  EXPECT_EQ(rows.at(1).back(), "");
  EXPECT_EQ(rows.at(2).back(), "ligne 3 : matériau inconnu « Zinc »");
}

// A part's file that names the shop's own material: its measured ΔL, as
// the same option would; a material neither table has, named with both.
TEST_F(MeasuredCommandTest, APartsFileMayNameTheShopsOwnMaterial) {
  // The percent sign marks the place of the material's name and must occur once, as only the first
  // one found is replaced. The figures are JSON strings, since a part's file keeps them as typed.
  const std::string part =
      "{\"type\": \"piece\", \"version\": 1, \"reference\": \"P\", \"materiau\": \"%\", "
      "\"epaisseur\": \"1.5\", \"ve\": \"12\", \"rayon\": \"2\", \"cotes\": [\"40\", \"40\"], "
      "\"angles\": [\"135.5\"], \"sens\": [\"h\"]}";
  std::string own = part, zinc = part;
  own.replace(own.find('%'), 1, "Inox maison");
  zinc.replace(zinc.find('%'), 1, "Zinc");
  Write("own.json", own);
  Write("zinc.json", zinc);
  const CommandRun run = Developpe({"--piece", Path("own.json").string(), "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The part's file gives bend directions, so the row has an extra cell, "h", after the angles,
  // and later columns stand one further along than in the tests above.
  EXPECT_EQ(Records(run.out).at(1), (Texts{"1.5", "12", "2", "Inox maison", "40,40", "135.5", "h",
                                           "-1.4", "mesure", "78.5", ""}));
  const CommandRun refused = Developpe({"--piece", Path("zinc.json").string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "projet_cintrelle : pièce " + cli::QuotedText(Path("zinc.json").string()) +
                             " : matériau inconnu « Zinc » (la liste : projet_cintrelle "
                             "materiaux, ou projet_cintrelle atelier)\n");
}

// A shop that cannot be read is said, and nothing is worked out.
TEST_F(MeasuredCommandTest, AShopThatCannotBeReadIsSaid) {
  // This replaces the good shop from SetUp with one whose only entry has a material and nothing
  // else. The run below asks for no material, yet must still refuse, so a broken shop is not
  // passed over just because the part would not need it.
  Write("atelier.json", "{\"version\": 1, \"deltal_mesures\": [{\"materiau\": \"S235JR\"}]}");
  const CommandRun run = Developpe({"--cotes", "50,100", "--angles", "90"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "projet_cintrelle : impossible de lire l'atelier « " + Shop() +
                         " » : ligne 1, clé « epaisseur » : la clé manque\n");
}

// --- Random parts: the batch against the dialog's model -------------------

struct RandomPart {
  // The figures are kept as texts, so that the batch and the window get the same spelling,
  // including ones such as 2E0 or x.
  std::string material, thickness, die;
  Texts dimensions, angles;
};

std::string Joined(const Texts& items, char separator = ',') {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) list += separator;
    list += items[i];
  }
  return list;
}

// Mostly the tools and angles the shop measured, so that many bends match.
RandomPart Draw(std::mt19937& engine) {
  // The bound must not be zero. The slight bias of the remainder does not matter for bounds this
  // small.
  const auto below = [&](std::size_t n) { return static_cast<std::size_t>(engine() % n); };
  // The bounds given to below() further down repeat the lengths of these tables by hand: 5, 4, 4,
  // 5 and 7. Lengthening a table without its bound leaves entries undrawn, and shortening it reads
  // past the end.
  static constexpr const char* kMaterials[] = {"S235JR", "DC01", "Inox maison", "", "S355JR"};
  static constexpr const char* kThicknesses[] = {"2", "3", "1.5", "1"};
  static constexpr const char* kDies[] = {"16", "25", "12", "8"};
  // The tools of the shop's rows, as another user may type them.
  static constexpr const char* kMeasuredTools[][3] = {{"S235JR", "2", "16"},
                                                      {"s235jr", "2.0", "16"},
                                                      {"S235JR", "3", "25"},
                                                      {"DC01", "2E0", "16"},
                                                      {"Inox maison", "1.5", "12"}};
  // 90 is listed twice to make matches more frequent, and 9E1 is the same angle written otherwise:
  // like 2.0 and 2E0 above, it tests that matching goes by value and not by spelling.
  static constexpr const char* kAngles[] = {"90", "120", "135.5", "9E1", "45", "180", "90"};
  RandomPart part;
  if (below(2) == 0) {
    const auto& tools = kMeasuredTools[below(5)];
    part.material = tools[0];
    part.thickness = tools[1];
    part.die = tools[2];
  } else {
    part.material = kMaterials[below(5)];
    part.thickness = kThicknesses[below(4)];
    part.die = kDies[below(4)];
  }
  // Now and then a text that does not read, a flange too short, an angle
  // out of bounds.
  if (below(20) == 0) part.thickness = "x";
  // Two to six flanges, with one bend fewer than flanges, as the loop adds an angle after each
  // flange but the last.
  const std::size_t flanges = 2 + below(5);
  for (std::size_t i = 0; i < flanges; ++i) {
    // A usual flange runs from 20.0 to 219.9 mm; about one in thirty is 3 mm instead. In the same
    // way about one angle in thirty is 200, above the limit of 180.
    part.dimensions.push_back(
        below(30) == 0 ? "3" : std::to_string(20 + below(200)) + "." + std::to_string(below(10)));
    if (i + 1 < flanges) part.angles.emplace_back(below(30) == 0 ? "200" : kAngles[below(7)]);
  }
  return part;
}

// The row the dialog's model says: its sheet, on the window typed by hand.
Texts AsTheDialogSays(const RandomPart& part, const cintrelle::Shop& shop) {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow w(application);
  StartUp(w);
  w.Show();
  w.thickness.UserEdit(part.thickness);
  w.chosen_die.UserEdit(part.die);
  // The batch has no column for directions, so each bend is given the same one here; the vector
  // must be as long as the angles.
  PartRows rows{part.dimensions, part.angles,
                std::vector<BendDirection>(part.angles.size(), BendDirection::kUp)};
  rows.material = part.material;
  const FlatLengthSheet sheet = WorkOutSheet(w, w.Format(), rows, &shop);
  // Thickness and die are read back from the window after the edits, while the material and the
  // lists are taken as drawn. The last four cells stay empty until the outcome is known.
  Texts row = {w.thickness.Text(),
               w.chosen_die.Text(),
               sheet.RadiusText(),
               part.material,
               Joined(part.dimensions),
               Joined(part.angles),
               "",
               "",
               "",
               ""};
  // Without a part there are no deductions, sources or total, so those cells stay empty. The
  // radius is then taken from the window's field and the failure's text goes in the error cell.
  if (!sheet.part) {
    row[2] = w.inner_radius.Text();
    row[9] = sheet.failure.text;
    return row;
  }
  Texts sources;
  for (std::size_t i = 0; i < part.angles.size(); ++i) {
    // The sheet's accented word is turned into the CSV's plain one. Any other source text would
    // count as calcul.
    sources.emplace_back(sheet.SourceText(i) == "mesuré" ? "mesure" : "calcul");
  }
  row[6] = Joined(sheet.part->deduction_texts);
  row[7] = Joined(sources);
  row[8] = sheet.part->total_text;
  return row;
}

TEST_F(MeasuredCommandTest, TheBatchSaysWhatTheDialogSaysOnRandomParts) {
  // The seed is fixed so that a failure comes back on the next run, and the trace gives the index
  // of the part concerned.
  std::mt19937 engine(20250315);
  // This parses the same text that SetUp wrote to atelier.json, so the model and the command work
  // from one shop. Should it not parse, std::get throws and the test fails.
  const cintrelle::Shop shop = std::get<cintrelle::Shop>(ReadShopJson(kShopJson));
  std::vector<RandomPart> parts;
  for (int i = 0; i < 400; ++i) parts.push_back(Draw(engine));
  std::string batch = "materiau,epaisseur,ve,cotes,angles\n";
  for (const RandomPart& p : parts) {
    for (const std::string& cell : {p.material, p.thickness, p.die, Joined(p.dimensions)}) {
      cli::AppendCsvField(batch, cell);
      batch += ',';
    }
    cli::AppendCsvField(batch, Joined(p.angles));
    batch += '\n';
  }
  const CommandRun lot = Developpe({"--lot", "-"}, batch);
  const auto rows = Records(lot.out);
  // One record per part plus the header. The indexing below relies on it, and it also shows that
  // failing parts still get a row.
  ASSERT_EQ(rows.size(), parts.size() + 1);
  std::size_t measured = 0, failed = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE("part " + std::to_string(i));
    const Texts expected = AsTheDialogSays(parts[i], shop);
    EXPECT_EQ(rows[i + 1], expected);
    // Cell 7 is the source column and cell 9 the error, so a part counts as measured when at least
    // one of its bends is.
    if (expected[7].find("mesure") != std::string::npos) ++measured;
    if (!expected[9].empty()) ++failed;
  }
  // Enough of each to mean something.
  EXPECT_GT(measured, parts.size() / 5);
  // For 400 parts these limits ask for more than 80 with a measured bend and for 41 to 199
  // failures. The faults drawn on purpose spoil roughly a quarter of the parts, well inside those
  // bounds. Changed odds or tables in Draw may need new limits.
  EXPECT_GT(failed, parts.size() / 10);
  EXPECT_LT(failed, parts.size() / 2);
}

// --- Calibration -------------------------------------------------------------

class CalibrationCommandTest : public MeasuredCommandTest {
 protected:
  // This builds the environment itself instead of using RunWords, because the date is written into
  // the saved row's note and must be fixed for the texts to compare. The default neuf.json is not
  // written by SetUp, so the first calibration in a test starts without a file.
  CommandRun Calibrate(std::vector<std::string> words, const char* shop = "neuf.json") const {
    words.insert(words.begin(), {"developpe", "--etalonner"});
    words.insert(words.end(), {"--atelier", Shop(shop)});
    std::istringstream in;
    std::ostringstream out, err;
    // The views point into the words, which must therefore be complete before this line and stay
    // alive until the command returns.
    const std::vector<std::string_view> views(words.begin(), words.end());
    const cli::Environment environment{in, out, err, "9.9.9", {}, 1, "2025-03-14"};
    CommandRun run;
    run.status = cli::RunCommandLine(views, environment);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  // Only the blank varies, so two calls describe the same tools and the second meets the first
  // one's saved value. The material is in lower case on purpose: the sheet and the saved row must
  // give it as S235JR.
  static std::vector<std::string> TestPiece(const std::string& blank) {
    return {"--flan",     blank,    "--cotes",     "50,100", "--angles", "90",
            "--materiau", "s235jr", "--epaisseur", "2",      "--ve",     "16"};
  }
};

// Calibrated, then worked out on the same tools, the test piece gives back
// its blank as typed; the shop's file is made for it.
TEST_F(CalibrationCommandTest, ATestPieceGivesBackItsBlank) {
  // The measured deduction is the blank less the sum of the flanges: 145.9 − (50 + 100) = −4.1.
  // The formula's own value is shown beside it, cut to −4.
  const CommandRun run = Calibrate(TestPiece("145.9"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Matériau        S235JR\n"
            "Epaisseur       2      mm\n"
            "Vé choisi       16     mm\n"
            "Angle du pli    90     d°\n"
            "Flan            145.9  mm\n"
            "Cote 1          50     mm\n"
            "Cote 2          100    mm\n"
            "DeltaL mesuré   -4.1   mm\n"
            "DeltaL calculé  -4     mm\n"
            "Atelier : " +
                Shop("neuf.json") + "\n");
  // The last cell is the note, made from the environment's date and the figures of the test piece,
  // so a saved value can be traced to its trial.
  const cintrelle::Shop shop = std::get<cintrelle::Shop>(ReadShopJson(Read("neuf.json")));
  EXPECT_EQ(shop.Rows(ShopTable::kMeasuredDeductions),
            (std::vector<ShopRow>{{"S235JR", "2", "16", "90", "-4.1",
                                   "Étalonnage du 2025-03-14 : flan 145.9, cotes 50 et 100"}}));
  const CommandRun piece = Developpe({"--cotes", "50,100", "--angles", "90", "--materiau", "S235JR",
                                      "--epaisseur", "2", "--ve", "16", "--format", "csv"},
                                     {}, "neuf.json");
  EXPECT_EQ(Records(piece.out).at(1).at(8), "145.9");

  // Figures whose sum in extended comes a hair short.
  ASSERT_EQ(Calibrate({"--flan", "779.7", "--cotes", "400.1,383.7", "--angles", "120", "--materiau",
                       "DC01", "--epaisseur", "3", "--ve", "25"})
                .status,
            0);
  // The saved deduction is 779.7 − (400.1 + 383.7) = −4.1. Lengths are cut and not rounded, so a
  // total a hair below 779.7 would show as 779.6 here.
  EXPECT_EQ(Records(Developpe({"--cotes", "400.1,383.7", "--angles", "120", "--materiau", "DC01",
                               "--epaisseur", "3", "--ve", "25", "--format", "csv"},
                              {}, "neuf.json")
                        .out)
                .at(1)
                .at(8),
            "779.7");
}

// An earlier value for the same tools is replaced only when asked.
TEST_F(CalibrationCommandTest, AnEarlierValueIsReplacedOnlyWithRemplacer) {
  // The first calibration creates the file that the rest of the test depends on, so it has to
  // succeed before anything is compared.
  ASSERT_EQ(Calibrate(TestPiece("145.9")).status, 0);
  const std::string before = Read("neuf.json");
  // The same tools with a blank 0.1 mm shorter would give −4.2. The run is refused with status 1,
  // still shows the value on record, and must leave the file unchanged to the byte.
  const CommandRun kept = Calibrate(TestPiece("145.8"));
  EXPECT_EQ(kept.status, 1);
  EXPECT_NE(kept.out.find("DeltaL enregistré avant  -4.1   mm\n"), std::string::npos) << kept.out;
  EXPECT_EQ(kept.err,
            "projet_cintrelle : l'atelier a déjà un DeltaL mesuré de -4.1 mm pour S235JR, 2 mm, "
            "vé 16, 90° ; --remplacer le remplace\n");
  EXPECT_EQ(Read("neuf.json"), before);
  std::vector<std::string> replace = TestPiece("145.8");
  replace.emplace_back("--remplacer");
  ASSERT_EQ(Calibrate(replace).status, 0);
  EXPECT_NE(Read("neuf.json").find("\"deltal\": -4.2"), std::string::npos);
  // The backup holds the file as it was just before the replacement, with the old −4.1.
  EXPECT_EQ(Read("neuf.json.bak"), before);
  // The rest of a shop stays as it was.
  ASSERT_EQ(Calibrate(TestPiece("145.9"), "simple.json").status, 0);
  // The press has a name and a capacity in the JSON; the two cells it lacks come back as empty
  // texts.
  const cintrelle::Shop shop = std::get<cintrelle::Shop>(ReadShopJson(Read("simple.json")));
  EXPECT_EQ(shop.Rows(ShopTable::kPresses), (std::vector<ShopRow>{{"PPE 100", "100", "", ""}}));
}

// The message is kept without the program's name before it and the usage after it, which the test
// adds.
struct Misuse {
  const char* name;
  std::vector<std::string> words;
  std::string message;
};

void PrintTo(const Misuse& m, std::ostream* os) { *os << m.name; }

class CalibrationMisuses : public MeasuredCommandTest,
                           public testing::WithParamInterface<Misuse> {};

// No shop is named in these runs, which is why the unknown material's message mentions the
// built-in list alone. Usage errors have status 2, print nothing on standard output and are
// followed by the usage text.
TEST_P(CalibrationMisuses, AreUsageErrors) {
  std::vector<std::string> words = GetParam().words;
  words.insert(words.begin(), "developpe");
  const CommandRun run = RunWords(words);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("projet_cintrelle : " + GetParam().message + "\nUsage :\n"))
      << run.err;
}

// Most rows are a full calibration with a single thing missing or out of place, so the message can
// have only one cause. AFlagWithAValue lacks nearly everything, which shows that a malformed
// option is reported before the missing ones.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalibrationMisuses,
    testing::Values(Misuse{"NoBlank",
                           {"--etalonner", "--cotes", "50,100", "--angles", "90", "--materiau",
                            "DC01", "--epaisseur", "2", "--ve", "16"},
                           "--etalonner demande --flan B"},
                    Misuse{"NoMaterial",
                           {"--etalonner", "--flan", "145.9", "--cotes", "50,100", "--angles", "90",
                            "--epaisseur", "2", "--ve", "16"},
                           "--etalonner demande --materiau M"},
                    Misuse{"ThreeFlanges",
                           {"--etalonner", "--flan", "145.9", "--cotes", "50,100,50", "--angles",
                            "90,90", "--materiau", "DC01", "--epaisseur", "2", "--ve", "16"},
                           "une pièce d'essai a deux cotes et un pli : --cotes C1,C2 --angles A"},
                    Misuse{
                        "AnOptionOfAnotherForm",
                        {"--etalonner", "--flan", "145.9", "--cotes", "50,100", "--angles", "90",
                         "--materiau", "DC01", "--epaisseur", "2", "--ve", "16", "--format", "csv"},
                        "--format ne sert pas à l'étalonnage (--etalonner)"},
                    Misuse{"ABlankWithoutCalibration",
                           {"--flan", "145.9", "--cotes", "50,100", "--angles", "90"},
                           "--flan ne sert qu'à l'étalonnage (--etalonner)"},
                    Misuse{"AFlagWithAValue",
                           {"--etalonner", "--remplacer=oui"},
                           "l'option « --remplacer » ne prend pas de valeur"},
                    Misuse{"AnUnknownMaterial",
                           {"--etalonner", "--flan", "145.9", "--cotes", "50,100", "--angles", "90",
                            "--materiau", "Zinc", "--epaisseur", "2", "--ve", "16"},
                           "matériau inconnu « Zinc » (la liste : projet_cintrelle materiaux)"}),
    testing_support::RowName());

// A figure the window cannot read: its message, and no file.
TEST_F(CalibrationCommandTest, AFigureThatDoesNotReadSavesNothing) {
  // The comma separates list items on the command line, so a decimal comma does not read here. The
  // status is 1, and the message comes without the program's name or the usage.
  const CommandRun run = Calibrate(TestPiece("145,9"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "'145,9' n'est pas une valeur en virgule flottante correcte.\n");
  EXPECT_FALSE(std::filesystem::exists(Path("neuf.json")));
}

// --- The table in atelier ------------------------------------------------

TEST_F(MeasuredCommandTest, TheTableRoundTripsInBothDialects) {
  // Importing writes to the same shop that was exported, and the second export must repeat the
  // first to the byte. The semicolon pass thus starts from the shop as the comma pass left it.
  for (const char* separator : {",", ";"}) {
    SCOPED_TRACE(separator);
    const std::vector<std::string> exporting = {"atelier", "--atelier",      Shop(),
                                                "--table", "deltal_mesures", "--exporter",
                                                "-",       "--separateur",   separator};
    const CommandRun exported = RunWords(exporting);
    ASSERT_EQ(exported.status, 0) << exported.err;
    Write("table.csv", exported.out);
    ASSERT_EQ(RunWords({"atelier", "--atelier", Shop(), "--table", "deltal_mesures", "--importer",
                        Path("table.csv").string()})
                  .status,
              0);
    EXPECT_EQ(RunWords(exporting).out, exported.out);
  }
  // With semicolons the decimals take a comma, as in −4,1. The rows keep the order of the shop's
  // file, and an empty note still leaves its closing separator.
  EXPECT_TRUE(RunWords({"atelier", "--atelier", Shop(), "--table", "deltal_mesures", "--exporter",
                        "-", "--separateur", ";"})
                  .out.starts_with("materiau;epaisseur;ve;angle;deltal;note\nS235JR;2;16;90;-4,1;\n"
                                   "S235JR;2;16;120;-2,05;essai du 3 mars\n"));
  const CommandRun refused =
      RunWords({"atelier", "--atelier", Shop(), "--table", "deltal_mesures", "--importer", "-"},
               "materiau,epaisseur,ve,angle,deltal\nS235JR,2,16,200,-4\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "projet_cintrelle : l'entrée standard, ligne 2, colonne « angle » : L'angle du pli "
            "doit être supérieur à 0 et inférieur ou égal à 180 degrés\n");
}

// The listing shows the table once the shop has measured something.
TEST_F(MeasuredCommandTest, TheListingShowsTheTableOnceItHoldsARow) {
  const std::string plain = RunWords({"atelier", "--atelier", Shop("simple.json")}).out;
  EXPECT_EQ(plain.find("DeltaL"), std::string::npos) << plain;
  // Listing a named shop that does not exist is an error, unlike calibration, which creates the
  // file.
  EXPECT_EQ(RunWords({"atelier", "--atelier", Shop("absent.json")}).status, 2);
  const std::string listed = RunWords({"atelier", "--atelier", Shop()}).out;
  EXPECT_NE(listed.find("\nDeltaL mesurés\nMatériau     Epaisseur (mm) Vé (mm)"), std::string::npos)
      << listed;
}

}  // namespace
}  // namespace cintrelle
