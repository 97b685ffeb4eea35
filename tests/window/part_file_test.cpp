// The part file: written as its header shows, read back to the same part,
// and every damaged or foreign file refused with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>

#include "tests/support/row_name.h"
#include "tests/support/scratch_folder.h"
#include "window/part_file.h"
#include "window/quoted_text.h"

namespace cintrelle {
namespace {

// The part that most tests here start from. It keeps the count rule the reader checks: three
// dimensions, so two angles and two directions. The two directions differ, so swapping them in the
// file would show. Figures are texts, compared as typed and not as numbers.
PartFile WorkedExample() {
  PartFile part;
  part.reference = "U1";
  part.material = "S355JR";
  part.thickness = "2";
  part.die = "16";
  part.radius = "2.6";
  part.dimensions = {"50", "100", "50"};
  part.angles = {"90", "90"};
  part.directions = {BendDirection::kUp, BendDirection::kDown};
  return part;
}

// What the writer must give byte for byte, and also the text the refusal rows edit. A change of
// layout or key order here can break a row whose `from` no longer occurs, or move the line and
// column its message gives. In "sens", "h" stands for kUp and "b" for kDown.
constexpr std::string_view kWorkedExampleFile =
    "{\n"
    "  \"type\": \"piece\",\n"
    "  \"version\": 1,\n"
    "  \"reference\": \"U1\",\n"
    "  \"materiau\": \"S355JR\",\n"
    "  \"epaisseur\": \"2\",\n"
    "  \"ve\": \"16\",\n"
    "  \"rayon\": \"2.6\",\n"
    "  \"cotes\": [\"50\", \"100\", \"50\"],\n"
    "  \"angles\": [\"90\", \"90\"],\n"
    "  \"sens\": [\"h\", \"b\"]\n"
    "}\n";

TEST(PartFileTest, WritesTheWorkedExample) {
  EXPECT_EQ(PartFileText(WorkedExample()), kWorkedExampleFile);
}

// Checks the round trip both ways: the part read equals the part written, and writing it again
// gives the same text. The part must stay one the reader takes, here four dimensions with three
// angles and three directions.
TEST(PartFileTest, ReadsBackWhatItWrote) {
  PartFile part = WorkedExample();
  // Texts as typed, blanks and exponents kept; quotes, controls and
  // accents escaped or kept as they are.
  part.reference = "réf. \"A\\B\"\n\t1";
  // An empty material is accepted, whereas an empty figure is refused (row RadiusEmpty).
  part.material = "";
  part.thickness = " 2E0 ";
  part.radius = "0";
  part.dimensions = {"5e1", "0.1", " 100 ", "3000"};
  part.angles = {"90.5", "1", "180"};
  part.directions = {BendDirection::kDown, BendDirection::kUp, BendDirection::kDown};
  const std::string text = PartFileText(part);
  const auto read = ReadPartFile(text);
  // The message after << is evaluated only when the assertion fails. Otherwise
  // std::get<std::string> would throw, as the variant then holds the part.
  ASSERT_TRUE(std::holds_alternative<PartFile>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<PartFile>(read), part);
  EXPECT_EQ(PartFileText(std::get<PartFile>(read)), text);
}

TEST(PartFileTest, AByteThatIsNoUtf8IsWrittenAsAReplacementCharacter) {
  PartFile part = WorkedExample();
  // The literal is split because a hex escape takes every hex digit after it: "\xffb" would be
  // read as one escape too large for a char.
  part.reference =
      "a\xff"
      "b";
  const auto read = ReadPartFile(PartFileText(part));
  ASSERT_TRUE(std::holds_alternative<PartFile>(read));
  // EF BF BD is U+FFFD in UTF-8: the one bad byte becomes three, and its neighbours stay.
  EXPECT_EQ(std::get<PartFile>(read).reference,
            "a\xEF\xBF\xBD"
            "b");
}

// The text opens with the UTF-8 byte order mark, which must be skipped. Its keys stand in the
// reverse of the writer's order, so "type" and "version" come last and the reader cannot count on
// meeting them first.
TEST(PartFileTest, ReadsAHandWrittenFile) {
  // Any key order, any layout, capital letters for the directions.
  const auto read = ReadPartFile(
      "\xEF\xBB\xBF{\"sens\":[\"H\",\"B\"],\"angles\":[\"90\",\"90\"],\"cotes\":[\"50\",\"100\","
      "\"50\"],\"rayon\":\"2.6\",\"ve\":\"16\",\"epaisseur\":\"2\",\"materiau\":\"S355JR\","
      "\"reference\":\"U1\",\"version\":1,\"type\":\"piece\"}");
  ASSERT_TRUE(std::holds_alternative<PartFile>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<PartFile>(read), WorkedExample());
}

struct Refusal {
  std::string name;
  std::string from, to;  // replaced in the worked example's file
  std::string reason;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
void PrintTo(const Refusal& row, std::ostream* out) { *out << row.name; }

class PartFileRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(PartFileRefusal, SaysWhy) {
  std::string text(kWorkedExampleFile);
  // Only the first occurrence is replaced. `"2"` with its quotes therefore hits the thickness, and
  // `"90"]` with its bracket hits the second angle and not the first.
  const std::size_t at = text.find(GetParam().from);
  // A row whose `from` has drifted from the example stops here; replace() would throw on npos.
  ASSERT_NE(at, std::string::npos) << GetParam().from;
  text.replace(at, GetParam().from.size(), GetParam().to);
  const auto read = ReadPartFile(text);
  ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
  EXPECT_EQ(std::get<std::string>(read), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PartFileRefusal,
    testing::Values(
        Refusal{"Empty", kWorkedExampleFile.data(), " \n", "le fichier est vide"},
        Refusal{"Cut", "  \"angles\"", "  \"ang", "JSON mal formé (ligne 10, colonne 12)"},
        Refusal{"NoJson", "{\n", "pièce\n", "JSON mal formé (ligne 1, colonne 1)"},
        Refusal{"IllFormedUtf8", "U1", "U\xC3", "JSON mal formé (ligne 4, colonne 19)"},
        Refusal{"AnArray", kWorkedExampleFile.data(), "[1, 2]",
                "ce n'est pas une pièce du Calculateur de pliage"},
        Refusal{"AnotherKind", "\"piece\"", "\"atelier\"",
                "ce n'est pas une pièce du Calculateur de pliage"},
        Refusal{"NoKind", "  \"type\": \"piece\",\n", "",
                "ce n'est pas une pièce du Calculateur de pliage"},
        Refusal{"VersionAsText", "\"version\": 1", "\"version\": \"1\"",
                "« version » doit être un nombre entier"},
        Refusal{"NoVersion", "  \"version\": 1,\n", "", "« version » doit être un nombre entier"},
        Refusal{"LaterVersion", "\"version\": 1", "\"version\": 2",
                "version 2 : ce programme lit la version 1"},
        Refusal{"UnknownKey", "\"materiau\"", "\"materieu\"", "clé inconnue « materieu »"},
        Refusal{"MissingKey", "  \"rayon\": \"2.6\",\n", "", "il manque « rayon »"},
        Refusal{"RepeatedKey", "\"rayon\": \"2.6\"", "\"rayon\": \"2.6\", \"rayon\": \"5\"",
                "clé « rayon » en double"},
        Refusal{"FigureAsNumber", "\"epaisseur\": \"2\"", "\"epaisseur\": 2",
                "« epaisseur » doit être un texte"},
        Refusal{"ListOfNumbers", "[\"50\", \"100\", \"50\"]", "[50, 100, 50]",
                "« cotes » doit être une liste de textes"},
        Refusal{"ListAsText", "[\"90\", \"90\"]", "\"90,90\"",
                "« angles » doit être une liste de textes"},
        Refusal{"OneDimension",
                "[\"50\", \"100\", \"50\"],\n  \"angles\": [\"90\", \"90\"],\n"
                "  \"sens\": [\"h\", \"b\"]",
                "[\"50\"],\n  \"angles\": [],\n  \"sens\": []",
                "« cotes » : une pièce a au moins deux cotes"},
        Refusal{"AnglesShort", "[\"90\", \"90\"]", "[\"90\"]",
                "3 cotes et 1 angles : il faut un angle de moins que de cotes"},
        Refusal{"DirectionsShort", "[\"h\", \"b\"]", "[\"h\"]",
                "2 plis et 1 sens : il faut un sens par pli"},
        Refusal{"UnknownDirection", "[\"h\", \"b\"]", "[\"h\", \"bas\"]",
                "sens du pli 2 « bas » : h (vers le haut) ou b (vers le bas)"},
        Refusal{"CommaAsSeparator", "\"2\"", "\"2,5\"",
                "« epaisseur » « 2,5 » n'est pas un nombre"},
        Refusal{"DieNotAnInteger", "\"16\"", "\"16.5\"",
                "« ve » « 16.5 » n'est pas un nombre entier"},
        Refusal{"RadiusEmpty", "\"2.6\"", "\"\"", "« rayon » «  » n'est pas un nombre"},
        Refusal{"ThirdDimension", "\"100\", \"50\"]", "\"100\", \"x\"]",
                "la cote 3 « x » n'est pas un nombre"},
        Refusal{"SecondAngle", "\"90\"]", "\"90°\"]",
                "l'angle du pli 2 « 90° » n'est pas un nombre"}),
    testing_support::RowName());

class PartFileOnDisk : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return scratch_.Path(name); }
  static std::string Contents(const std::string& path) {
    return testing_support::ScratchFolder::Contents(path);
  }

  testing_support::ScratchFolder scratch_;
  // Must be declared after scratch_: members are initialised in declaration order, and this one
  // calls scratch_.
  const std::filesystem::path& folder_ = scratch_.Folder();
};

TEST_F(PartFileOnDisk, SavedThenOpenedIsThePart) {
  const std::string path = Path("u1.json");
  // The save must replace a file already there. The temporary stream closes at the end of this
  // statement, before the save opens the path.
  std::ofstream(path) << "an older file";
  ASSERT_EQ(SavePartFile(path, WorkedExample()), std::nullopt);
  EXPECT_EQ(Contents(path), kWorkedExampleFile);
  const auto opened = OpenPartFile(path);
  ASSERT_TRUE(std::holds_alternative<PartFile>(opened)) << std::get<std::string>(opened);
  EXPECT_EQ(std::get<PartFile>(opened), WorkedExample());
  // Nothing beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(PartFileOnDisk, ASaveThatFailsSaysSo) {
  // The folder "absent" does not exist, and the save must report that rather than create it.
  const auto problem = SavePartFile(Path("absent/u1.json"), WorkedExample());
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, "impossible d'ouvrir " + QuotedText(Path("absent/u1.json")) +
                          " : fichier ou dossier introuvable");
}

TEST_F(PartFileOnDisk, RefusalsNameTheFile) {
  std::ofstream(Path("shop.json")) << "{\"type\": \"atelier\", \"version\": 1}";
  // One byte over the limit and nothing but blanks. Within the limit such a file would be called
  // empty, so the sentence expected below shows that the size is what gets reported.
  std::ofstream(Path("big.json")) << std::string(kPartFileLargest + 1, ' ');
  const struct {
    std::string path, sentence;
  } rows[] = {
      {Path("absent.json"), "impossible d'ouvrir " + QuotedText(Path("absent.json")) +
                                " : fichier ou dossier introuvable"},
      {folder_.string(),
       "impossible de lire " + QuotedText(folder_.string()) + " : c'est un dossier"},
      {Path("shop.json"), "pièce " + QuotedText(Path("shop.json")) +
                              " refusée : ce n'est pas une pièce du Calculateur de pliage"},
      {Path("big.json"),
       "pièce " + QuotedText(Path("big.json")) + " refusée : le fichier dépasse 1 Mio"},
  };
  for (const auto& row : rows) {
    const auto opened = OpenPartFile(row.path);
    ASSERT_TRUE(std::holds_alternative<std::string>(opened)) << row.path;
    EXPECT_EQ(std::get<std::string>(opened), row.sentence);
  }
}

}  // namespace
}  // namespace cintrelle
