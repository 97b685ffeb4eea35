// "developpe" with directions, a part's file and its flat blank: --sens in
// every format, --format piece and --piece (a part saved, opened again and
// exported gives the bytes of the part typed), the options beside a file,
// its refusals, --format dxf, and the batch's sens column.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "flat_length_words.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"
#include "tests/support/scratch_folder.h"
#include "window/quoted_text.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::RunWords;

using testing_support::Developpe;
using testing_support::kWorkedExample;

// Checks that a part keeps its meaning along each way in and out of the command: typed as options,
// saved with --format piece, opened with --piece, drawn as dxf or given as a batch row. With
// builds the word lists by adding options to a base command, and RunWords runs them. The file
// tests share a fixture with a scratch folder, and a part must be saved there before a later run
// can open it. Expected results are either literal texts or the output of a second run on the same
// part typed out. Usage errors and unusable files end with status 2, parts that cannot be
// calculated with 1.
std::vector<std::string> With(std::vector<std::string> words, std::vector<std::string> more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// GoogleTest builds a new fixture object for each test, so a test must write the files it opens
// and cannot count on those of another.
class PartFileCommand : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return scratch_.Path(name); }
  // Takes a full path, as Path returns it, whereas Write takes the bare name.
  static std::string Contents(const std::string& path) {
    return testing_support::ScratchFolder::Contents(path);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    scratch_.Write(name, bytes);
  }

  testing_support::ScratchFolder scratch_;
};

// The csv and json rows repeat the directions as typed, blank and capital included, while the text
// for a person shows that "B" was read as down. The sens column stands in the row because the
// option was given; the worked example without it has no such column.
TEST(FlatLengthDirectionsTest, GivenTheyStandAfterTheAngles) {
  const auto words = With(Developpe(kWorkedExample), {"--sens", "h, B"});
  const CommandRun csv = RunWords(With(words, {"--format", "csv"}));
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out,
            "epaisseur,ve,rayon,materiau,cotes,angles,sens,deltal,developpe,erreur\n"
            "2,16,2.6,,\"50,100,50\",\"90,90\",\"h, B\",\"-4,-4\",191.9,\n");
  const CommandRun json = RunWords(With(words, {"--format", "json"}));
  EXPECT_EQ(json.out,
            "{\"epaisseur\":\"2\",\"ve\":\"16\",\"rayon\":\"2.6\",\"materiau\":\"\","
            "\"cotes\":\"50,100,50\",\"angles\":\"90,90\",\"sens\":\"h, B\","
            "\"deltal\":[\"-4\",\"-4\"],\"developpe\":\"191.9\",\"erreur\":\"\"}\n");
  // No --format here: the text for a person is the default. The shorter "vers le bas" is padded so
  // that the DeltaL columns line up.
  const CommandRun text = RunWords(words);
  EXPECT_EQ(text.out,
            "Epaisseur           2     mm\n"
            "Vé choisi           16    mm\n"
            "Rayon interieur Ri  2.6   mm\n"
            "Cote 1              50    mm\n"
            "Pli 1               90    d°  vers le haut  DeltaL  -4  mm\n"
            "Cote 2              100   mm\n"
            "Pli 2               90    d°  vers le bas   DeltaL  -4  mm\n"
            "Cote 3              50    mm\n"
            "Développé           191.9 mm\n");
}

// The words are the whole command line, not options added to "developpe", since one case runs
// "calcul".
struct Misuse {
  std::string name;
  std::vector<std::string> words;
  std::string message;  // the first line of standard error
};
void PrintTo(const Misuse& row, std::ostream* out) { *out << row.name; }

class FlatLengthMisuse : public testing::TestWithParam<Misuse> {};

TEST_P(FlatLengthMisuse, IsAUsageError) {
  const CommandRun run = RunWords(GetParam().words);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // Just the first line is compared, so whatever follows the message may change without touching
  // these cases. If there is no line end, find gives npos and the whole text is compared.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message);
}

// The number of directions is checked before the part: a single flange with one direction is a
// usage error, not the message about two flanges. Empty items count, so ",b" is two directions for
// two bends and passes the count, then fails on bend 1. The batch cases show that --format is
// accepted beside --lot, but not with dxf.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlatLengthMisuse,
    testing::Values(
        Misuse{"DirectionsShort", With(Developpe(kWorkedExample), {"--sens", "h"}),
               "projet_cintrelle : --angles donne 2 angles et --sens 1 sens ; il faut un sens par "
               "pli"},
        Misuse{"DirectionsWithoutBends",
               {"developpe", "--cotes", "50", "--sens", "b"},
               "projet_cintrelle : --angles donne aucun angle et --sens 1 sens ; il faut un sens "
               "par pli"},
        Misuse{"AWordForADirection", With(Developpe(kWorkedExample), {"--sens", "h,haut"}),
               "projet_cintrelle : --sens : le sens du pli 2 « haut » n'est ni h (vers le haut) "
               "ni b (vers le bas)"},
        Misuse{"AnEmptyDirection", With(Developpe(kWorkedExample), {"--sens", ",b"}),
               "projet_cintrelle : --sens : le sens du pli 1 «  » n'est ni h (vers le haut) ni b "
               "(vers le bas)"},
        Misuse{"BatchWithAnOutputFile",
               {"developpe", "--lot", "-", "-o", "x.csv"},
               "projet_cintrelle : --lot ne se combine qu'avec --format : chaque ligne du lot "
               "donne ses valeurs"},
        Misuse{"BatchWithAPartFile",
               {"developpe", "--lot", "-", "--piece", "u1.json"},
               "projet_cintrelle : --lot ne se combine qu'avec --format : chaque ligne du lot "
               "donne ses valeurs"},
        Misuse{"BatchAsABlank",
               {"developpe", "--lot", "-", "--format", "dxf"},
               "projet_cintrelle : format « dxf » inconnu ici : csv ou json"},
        Misuse{"BentLengthForAPiece",
               With(Developpe(kWorkedExample), {"--format", "piece", "--longueur", "500"}),
               "projet_cintrelle : --longueur ne sert qu'au flan : --format dxf"},
        Misuse{"PartFileForAPart",
               {"calcul", "--piece", "u1.json"},
               "projet_cintrelle : option inconnue « --piece » pour « calcul »"}),
    testing_support::RowName());

// The file holds the texts as typed, such as the lower-case "s355jr", and not a tidied form. The
// exception is the radius: none was typed, so the 2.6 that belongs to die 16 is written.
TEST_F(PartFileCommand, WritesThePartToStandardOutputOrAFile) {
  const auto words = With(Developpe(kWorkedExample), {"--sens", "h,b", "--reference", "U1",
                                                      "--materiau", "s355jr", "--format", "piece"});
  const std::string part =
      "{\n"
      "  \"type\": \"piece\",\n"
      "  \"version\": 1,\n"
      "  \"reference\": \"U1\",\n"
      "  \"materiau\": \"s355jr\",\n"
      "  \"epaisseur\": \"2\",\n"
      "  \"ve\": \"16\",\n"
      "  \"rayon\": \"2.6\",\n"
      "  \"cotes\": [\"50\", \"100\", \"50\"],\n"
      "  \"angles\": [\"90\", \"90\"],\n"
      "  \"sens\": [\"h\", \"b\"]\n"
      "}\n";
  const CommandRun out = RunWords(words);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.err, "");
  EXPECT_EQ(out.out, part);
  // With -o the same bytes go to the file and standard output stays empty.
  const CommandRun file = RunWords(With(words, {"-o", Path("u1.json")}));
  EXPECT_EQ(file.status, 0);
  EXPECT_EQ(file.out, "");
  EXPECT_EQ(Contents(Path("u1.json")), part);
}

// The target already exists with other contents, so this would catch a command that opens or
// empties its output file before the part is known to work.
TEST_F(PartFileCommand, APartThatFailsLeavesTheFileAsItWas) {
  Write("u1.json", "kept");
  for (const char* format : {"piece", "dxf"}) {
    const CommandRun run = RunWords(Developpe(
        {"--cotes", "50,0", "--angles", "90", "--format", format, "-o", Path("u1.json")}));
    EXPECT_EQ(run.status, 1) << format;
    // Two messages in this order: why the part failed, then that the file was left alone.
    EXPECT_EQ(run.err, "La cote 2 doit être supérieure à 0 mm.\nprojet_cintrelle : " +
                           QuotedText(Path("u1.json")) + " est laissé tel quel\n")
        << format;
    EXPECT_EQ(Contents(Path("u1.json")), "kept") << format;
  }
  // The bent length is read for the blank only, with the window's message.
  const CommandRun length = RunWords(With(
      Developpe(kWorkedExample), {"--format", "dxf", "--longueur", "-1", "-o", Path("u1.json")}));
  EXPECT_EQ(length.status, 1);
  // Compares the start alone, as more text may follow the window's message.
  EXPECT_TRUE(length.err.starts_with("La longueur pliée doit être supérieure à 0 mm.\n"))
      << length.err;
  EXPECT_EQ(Contents(Path("u1.json")), "kept");
}

// Parts drawn at random (a fixed seed), typed, then saved and opened again:
// every format gives the same bytes, the part's file included.
TEST_F(PartFileCommand, APartSavedAndOpenedAgainIsThePartTyped) {
  // The output of mt19937 is laid down by the C++ standard, while that of uniform_int_distribution
  // is left to the library; hence the plain remainder. below(n) gives 0 to n − 1 and n must not be
  // 0.
  std::mt19937 engine(20260128);
  const auto below = [&](std::uint32_t n) { return static_cast<std::uint32_t>(engine() % n); };
  // The last two are the number 2 written with a blank and with an exponent: the file must carry
  // the text, or the csv row of the opened part would differ from the typed one.
  const char* const thicknesses[] = {"0.8", "1", "1.5", "2", "3", "6", " 2", "2E0"};
  // Die 9 is not in the table, so the 1.5 typed as --rayon counts; die 16 is, and its own 2.6 is
  // taken. Both ways of getting a radius therefore pass through the file.
  const char* const dies[] = {"6", "8", "12", "16", "25", "50", "17", "9"};
  for (int n = 0; n < 40; ++n) {
    std::string dimensions, angles, directions;
    // Two to seven flanges, as a part with fewer than two is refused.
    const std::uint32_t flanges = 2 + below(6);
    for (std::uint32_t i = 0; i < flanges; ++i) {
      // Lengths run from 40 to 439, with .25 added for one value in three. The lower bound
      // matters: a flange shorter than its bends is refused, and each part here must work.
      dimensions += (i ? "," : "") + std::to_string(40 + below(400)) + (below(3) ? "" : ".25");
      // Leaves before the angle of the last flange, which keeps one bend fewer than flanges: three
      // flanges give two angles and two directions.
      if (i + 1 == flanges) break;
      // From 1 to 180, inside the accepted range, which excludes 0 and includes the flat 180.
      angles += (i ? "," : "") + std::to_string(1 + below(180));
      directions += std::string(i ? "," : "") + (below(2) ? "h" : "b");
    }
    // The two draws stand inside a braced list, where C++ evaluates from left to right, so the
    // thickness is drawn before the die.
    const std::vector<std::string> typed = {"developpe",  "--epaisseur",  thicknesses[below(8)],
                                            "--ve",       dies[below(8)], "--rayon",
                                            "1.5",        "--cotes",      dimensions,
                                            "--angles",   angles,         "--sens",
                                            directions,   "--reference",  "P" + std::to_string(n),
                                            "--materiau", "DC04"};
    // Adds the drawn lists to a failure's report; the seed alone would not tell which part went
    // wrong.
    SCOPED_TRACE(dimensions + " / " + angles);
    const std::string file = Path("p" + std::to_string(n) + ".json");
    const CommandRun saved = RunWords(With(typed, {"--format", "piece", "-o", file}));
    // Stops the test here, since the runs below would otherwise fail for want of a file.
    ASSERT_EQ(saved.status, 0) << saved.err;
    for (const char* format : {"texte", "csv", "json", "piece", "dxf"}) {
      std::vector<std::string> extra = {"--format", format};
      // The bent length goes with dxf alone, because the other formats treat it as a misuse. The
      // string_view makes this a comparison of text; two const char* would compare addresses.
      if (format == std::string_view("dxf")) extra.insert(extra.end(), {"--longueur", "250.5"});
      const CommandRun direct = RunWords(With(typed, extra));
      const CommandRun opened = RunWords(With({"developpe", "--piece", file}, extra));
      // The typed run's standard error is left unchecked: with a die of the table it carries the
      // note that --rayon was not taken.
      EXPECT_EQ(direct.status, 0) << format;
      EXPECT_EQ(opened.status, 0) << format << opened.err;
      // The file keeps the radius taken: no note of a --rayon not taken.
      EXPECT_EQ(opened.err, "") << format;
      EXPECT_EQ(opened.out, direct.out) << format;
    }
  }
}

// An option replaces that one value of the file and the rest is kept. The proof is a second run
// with the merged part typed in full.
TEST_F(PartFileCommand, OptionsBesideTheFileWin) {
  ASSERT_EQ(RunWords(With(Developpe(kWorkedExample), {"--sens", "h,b", "--reference", "U1",
                                                      "--format", "piece", "-o", Path("u1.json")}))
                .status,
            0);
  // Giving --ve 25 drops the stored 2.6 for that die's radius, as if the part had been typed. New
  // dimensions alone keep the file's angles, which works while the number of flanges stays at
  // three.
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> same_as;  // the part typed
  } rows[] = {
      {{}, With(kWorkedExample, {"--sens", "h,b"})},
      {{"--epaisseur", "3"},
       {"--epaisseur", "3", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,90", "--sens",
        "h,b"}},
      // A die of the table brings its radius over the file's.
      {{"--ve", "25"},
       {"--epaisseur", "2", "--ve", "25", "--cotes", "50,100,50", "--angles", "90,90", "--sens",
        "h,b"}},
      {{"--cotes", "10,20,30", "--sens", "b,b"},
       {"--epaisseur", "2", "--ve", "16", "--cotes", "10,20,30", "--angles", "90,90", "--sens",
        "b,b"}},
      {{"--cotes", "10,20", "--angles", "45"},
       {"--epaisseur", "2", "--ve", "16", "--cotes", "10,20", "--angles", "45", "--sens", "h"}},
  };
  for (const auto& row : rows) {
    // These two formats do not show the reference, which is in the file but not in the typed
    // parts; piece would write it and differ.
    for (const char* format : {"csv", "texte"}) {
      auto opened =
          With({"developpe", "--piece", Path("u1.json"), "--format", format}, row.options);
      // Picks out the last row. The size is tested first so that the shorter rows are not indexed
      // past their end, and the word as well because the row with --cotes and --sens also has
      // four.
      if (row.options.size() == 4 && row.options[2] == "--angles") {
        // The file's two directions are no longer one per bend.
        const CommandRun run = RunWords(opened);
        EXPECT_EQ(run.status, 2);
        // The message names the file, not --sens, as the source of the directions: one angle was
        // given against the two stored.
        EXPECT_TRUE(run.err.starts_with("projet_cintrelle : --angles donne 1 angle et la pièce « "))
            << run.err;
        // This row's same_as is never compared, as the command refuses to guess which stored
        // direction to keep.
        continue;
      }
      const CommandRun run = RunWords(opened);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, RunWords(With(Developpe(row.same_as), {"--format", format})).out)
          << row.options.size();
    }
  }
}

// Three stages of refusal: the file cannot be opened, it opens but is not a part, or it is a part
// whose material is unknown.
TEST_F(PartFileCommand, AFileThatServesNotIsRefused) {
  Write("shop.json", "{\"type\": \"atelier\", \"version\": 1}");
  // Sound in everything but the material, so that the refusal can come from nothing else and a
  // --materiau beside it is enough to make it work.
  Write("unknown_material.json",
        "{\"type\": \"piece\", \"version\": 1, \"reference\": \"\", \"materiau\": \"inox\", "
        "\"epaisseur\": \"2\", \"ve\": \"16\", \"rayon\": \"2.6\", \"cotes\": [\"50\", \"50\"], "
        "\"angles\": [\"90\"], \"sens\": [\"h\"]}");
  const struct {
    std::string file;
    std::string message;
  } rows[] = {
      {Path("absent.json"), "impossible d'ouvrir " + QuotedText(Path("absent.json")) +
                                " : fichier ou dossier introuvable"},
      {Path("shop.json"), "pièce " + QuotedText(Path("shop.json")) +
                              " refusée : ce n'est pas une pièce du Calculateur de pliage"},
      {Path("unknown_material.json"), "pièce " + QuotedText(Path("unknown_material.json")) +
                                          " : matériau inconnu « inox » (la liste : "
                                          "projet_cintrelle materiaux)"},
  };
  for (const auto& row : rows) {
    // Asks for an output file on purpose: a refused part must not leave a new, empty out.json
    // behind.
    const CommandRun run =
        RunWords({"developpe", "--piece", row.file, "--format", "piece", "-o", Path("out.json")});
    // Status 2, unlike a part that reads well but cannot be calculated, which gives 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "projet_cintrelle : " + row.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.json")));
  }
  // A material given beside it is the part's.
  EXPECT_EQ(RunWords({"developpe", "--piece", Path("unknown_material.json"), "--materiau", "DC04"})
                .status,
            0);
}

// The drawing keeps the full precision that the other formats cut: 200 − 2 × 4.0227 is
// 191.954689... here and 191.9 there. In DXF, group codes 10 and 20 introduce the X and Y of a
// point, so the flat length lies along X and the bent length along Y.
TEST(FlatBlankCommandTest, TheBentLengthIsTheWindowsByDefault) {
  const CommandRun given = RunWords(With(Developpe(kWorkedExample), {"--format", "dxf"}));
  const CommandRun typed =
      RunWords(With(Developpe(kWorkedExample), {"--format", "dxf", "--longueur", "1000"}));
  EXPECT_EQ(given.status, 0);
  EXPECT_EQ(given.out, typed.out);
  // The blank's far corner: the exact flat length, 1000 mm across.
  EXPECT_NE(given.out.find("\r\n 10\r\n191.95468938623196\r\n 20\r\n1000\r\n"), std::string::npos)
      << given.out;
}

// The header is recognised in spite of its capital and blanks, and is copied as written. Unlike
// the --sens option, the column stays among the caller's own, after ref, and not after the angles.
// An empty cell, as in E, is no error: the part is calculated without directions.
TEST(FlatLengthBatchDirectionsTest, TheSensColumnIsCheckedAndCopied) {
  const CommandRun run = RunWords({"developpe", "--lot", "-"},
                                  "ref,cotes,angles, Sens \n"
                                  "A,\"50,50\",90,b\n"
                                  "B,\"50,50,50\",\"90,90\",\"h,B\"\n"
                                  "C,\"50,50\",90,\"h,b\"\n"
                                  "D,\"50,50\",90,bas\n"
                                  "E,\"50,50\",90,\n");
  EXPECT_EQ(run.status, 1);
  // C and D are refused before the calculation, so their thickness, die and radius stay empty,
  // while the others show the start-up 1, 6 and 1. B gives 150 − 2 × 1.9328 = 146.13, written
  // 146.1.
  EXPECT_EQ(run.out,
            "epaisseur,ve,rayon,materiau,cotes,angles,ref, Sens ,deltal,developpe,erreur\n"
            "1,6,1,,\"50,50\",90,A,b,-1.9,98,\n"
            "1,6,1,,\"50,50,50\",\"90,90\",B,\"h,B\",\"-1.9,-1.9\",146.1,\n"
            ",,,,\"50,50\",90,C,\"h,b\",,,ligne 4 : 1 angle et 2 sens ; il faut un sens par pli\n"
            ",,,,\"50,50\",90,D,bas,,,ligne 5 : le sens du pli 1 « bas » n'est ni h (vers le "
            "haut) ni b (vers le bas)\n"
            "1,6,1,,\"50,50\",90,E,,-1.9,98,\n");
}

}  // namespace
}  // namespace cintrelle
