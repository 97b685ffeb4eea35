// The command line's words: usage errors with their French message and
// status 2, nothing on standard output; help and version.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using testing_support::RunWords;

struct Misuse {
  const char* name;
  std::vector<std::string> words;
  std::string message;  // the first line on standard error
};

void PrintTo(const Misuse& m, std::ostream* os) { *os << m.name; }

const Misuse kMisuses[] = {
    {"UnknownCommand", {"calcule"}, "projet_cintrelle : commande inconnue « calcule »"},
    {"UnknownTopOption", {"--verbose"}, "projet_cintrelle : option inconnue « --verbose »"},
    {"UnknownOption",
     {"calcul", "--epaiseur", "2"},
     "projet_cintrelle : option inconnue « --epaiseur » pour « calcul »"},
    {"OptionOfAnotherCommand",
     {"materiaux", "--ve", "8"},
     "projet_cintrelle : option inconnue « --ve » pour « materiaux »"},
    {"OutputFileForAPart",
     {"calcul", "-o", "x.csv"},
     "projet_cintrelle : option inconnue « -o » pour « calcul »"},
    // "=" joins a value to a long option only.
    {"OutputFileJoinedToItsValue",
     {"abaque", "--format", "csv", "-o=x.csv"},
     "projet_cintrelle : option inconnue « -o=x.csv » pour « abaque »"},
    {"StrayWord", {"calcul", "2"}, "projet_cintrelle : argument inattendu « 2 »"},
    {"MissingValue",
     {"calcul", "--epaisseur"},
     "projet_cintrelle : l'option « --epaisseur » attend une valeur"},
    {"UnknownMaterial",
     {"calcul", "--materiau", "inox"},
     "projet_cintrelle : matériau inconnu « inox » (la liste : projet_cintrelle materiaux)"},
    {"UnknownFormat",
     {"calcul", "--format", "xml"},
     "projet_cintrelle : format « xml » inconnu ici : texte, csv ou json"},
    {"PdfForAPart",
     {"calcul", "--format=pdf"},
     "projet_cintrelle : format « pdf » inconnu ici : texte, csv ou json"},
    {"TextForABatch",
     {"calcul", "--lot", "-", "--format", "texte"},
     "projet_cintrelle : format « texte » inconnu ici : csv ou json"},
    {"BatchWithInputs",
     {"calcul", "--lot", "-", "--ve", "8"},
     "projet_cintrelle : --lot ne se combine qu'avec --format : chaque ligne du lot donne ses "
     "valeurs"},
    {"ChartWithoutFormat",
     {"abaque", "--re", "355"},
     "projet_cintrelle : abaque demande --format csv ou --format pdf"},
    {"ChartAsJson",
     {"abaque", "--format", "json"},
     "projet_cintrelle : format « json » inconnu ici : csv ou pdf"},
    {"ChartOfADie",
     {"abaque", "--format", "csv", "--ve", "8"},
     "projet_cintrelle : option inconnue « --ve » pour « abaque »"},
    {"HelpAndAWord",
     {"--help", "extra"},
     "projet_cintrelle : argument inattendu « extra » après « --help »"},
    {"ShortHelpAndACommand",
     {"-h", "calcul"},
     "projet_cintrelle : argument inattendu « calcul » après « -h »"},
    {"VersionAndAWord",
     {"--version", "--help"},
     "projet_cintrelle : argument inattendu « --help » après « --version »"},
    {"FlatLengthWithoutDimensions",
     {"developpe", "--angles", "90"},
     "projet_cintrelle : developpe demande --cotes : les cotes de la pièce, séparées par des "
     "virgules"},
    {"FlatLengthOfNoDimension",
     {"developpe", "--cotes", ""},
     "projet_cintrelle : developpe demande --cotes : les cotes de la pièce, séparées par des "
     "virgules"},
    {"FlatLengthOneAngleShort",
     {"developpe", "--cotes", "50,100,50", "--angles", "90"},
     "projet_cintrelle : --cotes donne 3 cotes et --angles 1 angle ; il faut un angle de moins "
     "que de cotes"},
    {"FlatLengthWithoutAngles",
     {"developpe", "--cotes", "50,50"},
     "projet_cintrelle : --cotes donne 2 cotes et --angles aucun angle ; il faut un angle de "
     "moins que de cotes"},
    {"FlatLengthAngleOfASingleFlange",
     {"developpe", "--cotes", "50", "--angles", "90"},
     "projet_cintrelle : --cotes donne 1 cote et --angles 1 angle ; il faut un angle de moins "
     "que de cotes"},
    {"FlatLengthTrailingComma",
     {"developpe", "--cotes", "50,50,", "--angles", "90"},
     "projet_cintrelle : --cotes donne 3 cotes et --angles 1 angle ; il faut un angle de moins "
     "que de cotes"},
    {"FlatLengthOfAPartsAngle",
     {"developpe", "--cotes", "50,50", "--angle", "90"},
     "projet_cintrelle : option inconnue « --angle » pour « developpe »"},
    {"FlatLengthOfALength",
     {"developpe", "--cotes", "50,50", "--angles", "90", "--longueur", "9"},
     "projet_cintrelle : --longueur ne sert qu'au flan : --format dxf"},
    {"ListsForAPart",
     {"calcul", "--cotes", "50,50"},
     "projet_cintrelle : option inconnue « --cotes » pour « calcul »"},
    {"FlatLengthAsPdf",
     {"developpe", "--cotes", "50,50", "--angles", "90", "--format", "pdf"},
     "projet_cintrelle : format « pdf » inconnu ici : texte, csv, json, piece ou dxf"},
    {"FlatLengthBatchWithLists",
     {"developpe", "--lot", "-", "--cotes", "50,50"},
     "projet_cintrelle : --lot ne se combine qu'avec --format : chaque ligne du lot donne ses "
     "valeurs"},
    {"FlatLengthBatchAsText",
     {"developpe", "--lot", "-", "--format", "texte"},
     "projet_cintrelle : format « texte » inconnu ici : csv ou json"},
    {"FlatLengthUnknownMaterial",
     {"developpe", "--cotes", "50,50", "--angles", "90", "--materiau", "inox"},
     "projet_cintrelle : matériau inconnu « inox » (la liste : projet_cintrelle materiaux)"},
    {"SingleDashWordNotQts", {"-x"}, "projet_cintrelle : option inconnue « -x »"},
    {"OutputFileFirst", {"-o", "x.csv"}, "projet_cintrelle : option inconnue « -o »"},
    {"DoubleDashQtOption", {"--style", "fusion"}, "projet_cintrelle : option inconnue « --style »"},
    {"QtOptionAfterTheEnd", {"--", "-style"}, "projet_cintrelle : commande inconnue « -style »"},
    {"OptionAfterTheEnd",
     {"calcul", "--", "--ve", "8"},
     "projet_cintrelle : argument inattendu « --ve »"},
    {"HelpAfterTheEnd",
     {"calcul", "--", "--help"},
     "projet_cintrelle : argument inattendu « --help »"},
    {"CommandOptionAfterATopEnd",
     {"--", "calcul", "--ve", "8"},
     "projet_cintrelle : argument inattendu « --ve »"},
    {"BatchFileMissing",
     {"calcul", "--lot", "/nonexistent/lot.csv"},
     "projet_cintrelle : impossible d'ouvrir « /nonexistent/lot.csv » : fichier ou dossier "
     "introuvable"},
};

class UsageTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(UsageTest, SaysWhatIsWrongWithStatusTwo) {
  const auto run = RunWords(GetParam().words);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Misuses, UsageTest, ::testing::ValuesIn(kMisuses),
                         testing_support::RowName());

TEST(UsageTest, TheMessageShowsTheCommandsUsage) {
  const auto run = RunWords({"abaque", "--format", "csv", "--lot", "x"});
  EXPECT_EQ(run.err,
            "projet_cintrelle : option inconnue « --lot » pour « abaque »\n"
            "Usage :\n"
            "  projet_cintrelle abaque [--re T] [--allongement T] [--materiau NOM] [--angle T]\n"
            "                          [--longueur T] [--force re|rm] [--rm R] --format csv|pdf\n"
            "                          [-o FICHIER]\n"
            "Aide : projet_cintrelle --help\n");
}

TEST(UsageTest, ValuesMayStartWithADashOrFollowAnEqualsSign) {
  const auto apart =
      RunWords({"calcul", "--epaisseur", "-.5", "--rayon", "-0", "--ve", "9", "--format", "csv"});
  const auto joined =
      RunWords({"calcul", "--epaisseur=-.5", "--rayon=-0", "--ve=9", "--format=csv"});
  EXPECT_EQ(apart.status, joined.status);
  EXPECT_EQ(apart.err, joined.err);
  // The negative thickness reached the calculation, which refused it.
  EXPECT_EQ(apart.err, "L'épaisseur doit être supérieure à 0 mm.\n");
  const auto radius = RunWords({"calcul", "--rayon=-0", "--ve", "9", "--format", "csv"});
  EXPECT_NE(radius.out.find("\n1,90,1000,235,33,9,-0,"), std::string::npos) << radius.out;
}

TEST(UsageTest, TheFlatLengthsUsage) {
  const auto run = RunWords({"developpe", "--cotes", "1,2"});
  EXPECT_EQ(
      run.err,
      "projet_cintrelle : --cotes donne 2 cotes et --angles aucun angle ; il faut un angle "
      "de moins que de cotes\n"
      "Usage :\n"
      "  projet_cintrelle developpe --cotes C1,C2... [--angles A1...] [--sens S1...]\n"
      "                             [--epaisseur T] [--ve T] [--rayon T] [--materiau NOM]\n"
      "                             [--reference REF] [--longueur T] [--atelier FICHIER]\n"
      "                             [--format texte|csv|json|piece|dxf] [-o FICHIER]\n"
      "  projet_cintrelle developpe --piece FICHIER [--cotes C1,C2...] [--angles A1...]\n"
      "                             [--sens S1...] [--epaisseur T] [--ve T] [--rayon T]\n"
      "                             [--materiau NOM] [--reference REF] [--longueur T]\n"
      "                             [--atelier FICHIER] [--format texte|csv|json|piece|dxf]\n"
      "                             [-o FICHIER]\n"
      "  projet_cintrelle developpe --etalonner --flan B --cotes C1,C2 --angles A --materiau M\n"
      "                             --epaisseur E --ve V [--atelier FICHIER] [--remplacer]\n"
      "  projet_cintrelle developpe --lot FICHIER|- [--format csv|json]\n"
      "Aide : projet_cintrelle --help\n");
}

TEST(UsageTest, ASingleDashWordIsAUsageError) {
  EXPECT_EQ(RunWords({"-x"}).err,
            "projet_cintrelle : option inconnue « -x »\n"
            "Aide : projet_cintrelle --help\n");
}

TEST(UsageTest, TwoDashesEndTheOptions) {
  const auto plain = RunWords({"calcul", "--ve", "8", "--format", "csv"});
  const auto ended = RunWords({"calcul", "--ve", "8", "--format", "csv", "--"});
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.out, plain.out);
  EXPECT_EQ(RunWords({"--", "materiaux"}).out, RunWords({"materiaux"}).out);
  // As a value, "--" is a text like any other: the calculation reads it.
  const auto value = RunWords({"calcul", "--ve", "--"});
  EXPECT_EQ(value.status, 1);
  EXPECT_EQ(value.err, "'--' n'est pas une valeur entière correcte.\n");
}

TEST(UsageTest, TheLastOfARepeatedOptionCounts) {
  EXPECT_EQ(RunWords({"calcul", "--ve", "8", "--ve", "10"}).out,
            RunWords({"calcul", "--ve", "10"}).out);
}

TEST(UsageTest, HelpAndVersion) {
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"calcul", "--ve", "8", "--help"}, {"abaque", "-h"}}) {
    const auto run = RunWords(words);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Calculateur de pliage : "));
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(RunWords({"--version"}).out, "projet_cintrelle (Calculateur de pliage) 9.9.9\n");
}

TEST(UsageTest, TheWindowForNoWordOrQtsOwnOptions) {
  const auto wants = [](std::vector<std::string_view> words) { return cli::WantsWindow(words); };
  EXPECT_TRUE(wants({}));
  EXPECT_TRUE(wants({"-style", "fusion"}));
  EXPECT_TRUE(wants({"-reverse"}));
  EXPECT_TRUE(wants({"-platform", "offscreen"}));
  EXPECT_TRUE(wants({"-platform=offscreen"}));
  EXPECT_TRUE(wants({"-display", ":1", "-geometry", "800x600"}));
  EXPECT_TRUE(wants({"--"}));
  EXPECT_FALSE(wants({"-x"}));
  EXPECT_FALSE(wants({"-o", "x.csv"}));
  EXPECT_FALSE(wants({"-styles"}));
  EXPECT_FALSE(wants({"--style", "fusion"}));
  EXPECT_FALSE(wants({"--", "-style"}));
  EXPECT_FALSE(wants({"--", "calcul"}));
  EXPECT_FALSE(wants({"-h"}));
  EXPECT_FALSE(wants({"--help"}));
  EXPECT_FALSE(wants({"-"}));
  EXPECT_FALSE(wants({"calcul"}));
  EXPECT_FALSE(wants({"materiaux", "-style"}));
}

}  // namespace
}  // namespace cintrelle
