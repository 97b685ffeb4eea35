// "developpe": the flat length of a part on the command line, against
// figures worked by hand, in each format, with each message.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flat_length_words.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

using testing_support::Developpe;
using testing_support::kWorkedExample;

TEST(FlatLengthCommandTest, TheWorkedExampleAsCsv) {
  auto words = Developpe(kWorkedExample);
  words.insert(words.end(), {"--format", "csv"});
  const CommandRun run = RunWords(words);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "epaisseur,ve,rayon,materiau,cotes,angles,deltal,developpe,erreur\n"
            "2,16,2.6,,\"50,100,50\",\"90,90\",\"-4,-4\",191.9,\n");
}

TEST(FlatLengthCommandTest, TheWorkedExampleAsJson) {
  auto words = Developpe(kWorkedExample);
  words.insert(words.end(), {"--format", "json", "--materiau", "S235JR"});
  const CommandRun run = RunWords(words);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\"epaisseur\":\"2\",\"ve\":\"16\",\"rayon\":\"2.6\",\"materiau\":\"S235JR\","
            "\"cotes\":\"50,100,50\",\"angles\":\"90,90\",\"deltal\":[\"-4\",\"-4\"],"
            "\"developpe\":\"191.9\",\"erreur\":\"\"}\n");
}

TEST(FlatLengthCommandTest, TheWorkedExampleForAPerson) {
  const CommandRun run = RunWords(Developpe(kWorkedExample));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Epaisseur           2     mm\n"
            "Vé choisi           16    mm\n"
            "Rayon interieur Ri  2.6   mm\n"
            "Cote 1              50    mm\n"
            "Pli 1               90    d°  DeltaL  -4  mm\n"
            "Cote 2              100   mm\n"
            "Pli 2               90    d°  DeltaL  -4  mm\n"
            "Cote 3              50    mm\n"
            "Développé           191.9 mm\n");
}

struct HandWorked {
  std::string name;
  std::vector<std::string> options;
  std::string deductions, total;  // as the csv row has them
};
void PrintTo(const HandWorked& row, std::ostream* out) { *out << row.name; }

class FlatLengthFigures : public testing::TestWithParam<HandWorked> {};

TEST_P(FlatLengthFigures, AsWorkedByHand) {
  auto words = Developpe(GetParam().options);
  words.insert(words.end(), {"--format", "csv"});
  const CommandRun run = RunWords(words);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto records = Records(run.out);
  ASSERT_EQ(records.size(), 2U);
  ASSERT_EQ(records[1].size(), 9U);
  EXPECT_EQ(records[1][6], GetParam().deductions);
  EXPECT_EQ(records[1][7], GetParam().total);
  EXPECT_EQ(records[1][8], "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FlatLengthFigures,
    testing::Values(
        // Die 9 is no die of the table: the radius given counts. An acute
        // bend takes 2 (Ri + e): 2 × 4.5 − (1.5 + 0.804) π (90 − 22.5) / 90
        // = 3.5713, so 40 + 30 − 3.5713 = 66.43.
        HandWorked{"AcuteBend",
                   {"--epaisseur", "3", "--ve", "9", "--rayon", "1.5", "--cotes", "40,30",
                    "--angles", "45"},
                   "-3.5",
                   "66.4"},
        // A bend of 180° is the flat sheet: it adds nothing.
        HandWorked{"HalfTurnAddsNothing",
                   {"--epaisseur", "3", "--ve", "9", "--rayon", "1.5", "--cotes", "40,30",
                    "--angles", "180"},
                   "0",
                   "70"},
        // The worked example whose second bend is flat: 200 − 4.0227.
        HandWorked{"SquareThenFlat",
                   {"--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,180"},
                   "-4,0",
                   "195.9"},
        // Blanks around an item, an exponent: read as the window reads a box.
        HandWorked{
            "ItemsReadAsBoxes",
            {"--epaisseur", "2", "--ve", "16", "--cotes", " 5E1, 100 ,50", "--angles", "9E1 , 90"},
            "-4,-4",
            "191.9"},
        // The start-up thickness and die (1 mm, die 6, radius 1):
        // 2 × 2 − (1 + 0.316) π / 2 = 1.9328 for the one bend.
        HandWorked{"StartUpBoxes", {"--cotes", "20,20", "--angles", "90"}, "-1.9", "38"}),
    testing_support::RowName());

struct Failure {
  std::string name;
  std::vector<std::string> options;
  std::string message;  // standard error, whole
};
void PrintTo(const Failure& row, std::ostream* out) { *out << row.name; }

class FlatLengthFailures : public testing::TestWithParam<Failure> {};

// The error box's text on standard error, status 1, nothing else.
TEST_P(FlatLengthFailures, SayTheWindowsMessage) {
  for (const char* format : {"texte", "csv", "json"}) {
    auto words = Developpe(GetParam().options);
    words.insert(words.end(), {"--format", format});
    const CommandRun run = RunWords(words);
    EXPECT_EQ(run.status, 1) << format;
    EXPECT_EQ(run.out, "") << format;
    EXPECT_EQ(run.err, GetParam().message) << format;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FlatLengthFailures,
    testing::Values(
        Failure{"SingleFlange", {"--cotes", "50"}, "Un développé demande au moins deux cotes.\n"},
        Failure{"DieFirst",
                {"--ve", "0", "--epaisseur", "0", "--cotes", "0,0", "--angles", "0"},
                "Le vé choisi doit être supérieur à 0 mm.\n"},
        Failure{
            "ThicknessThenRadius",
            {"--ve", "9", "--epaisseur", "0", "--rayon", "-1", "--cotes", "0,0", "--angles", "0"},
            "L'épaisseur doit être supérieure à 0 mm.\n"},
        Failure{"RadiusBeforeTheLists",
                {"--ve", "9", "--rayon", "-1", "--cotes", "0,0", "--angles", "0"},
                "Le rayon intérieur ne peut pas être négatif.\n"},
        Failure{"SecondDimension",
                {"--cotes", "50,-0,50", "--angles", "x,x"},
                "La cote 2 doit être supérieure à 0 mm.\n"},
        Failure{"AnEmptyItemIsAText",
                {"--cotes", "50,,50", "--angles", "90,90"},
                "'' n'est pas une valeur en virgule flottante correcte.\n"},
        Failure{"TwoDecimalPoints",
                {"--cotes", "50,100.5.5", "--angles", "0"},
                "'100.5.5' n'est pas une valeur en virgule flottante correcte.\n"},
        Failure{"SecondAngle",
                {"--cotes", "10,10,10", "--angles", "90,180.01"},
                "L'angle du pli 2 doit être supérieur à 0 et inférieur ou égal à 180 degrés.\n"},
        Failure{"ZeroAngle",
                {"--cotes", "10,10", "--angles", "0"},
                "L'angle du pli 1 doit être supérieur à 0 et inférieur ou égal à 180 degrés.\n"},
        Failure{"SumOverflows",
                {"--cotes", "1E4932,1E4932", "--angles", "90"},
                "Débordement en virgule flottante.\n"},
        // The start-up die's square bend takes Ri + e = 2 of each flange.
        Failure{"FlangesShorterThanTheirBend",
                {"--cotes", "0.5,0.5", "--angles", "90"},
                "La cote 1 est plus courte que ses plis.\n"},
        Failure{"MiddleFlangeShorterThanItsBends",
                {"--epaisseur", "2", "--ve", "16", "--cotes", "50,9,50", "--angles", "90,90"},
                "La cote 2 est plus courte que ses plis.\n"},
        // A die of the table takes its own radius, which the user is told.
        Failure{"RadiusBesideATableDie",
                {"--ve", "16", "--rayon", "5", "--cotes", "10,10", "--angles", "-90"},
                "projet_cintrelle : le vé 16 est un vé de la table : son rayon 2.6 est pris, "
                "--rayon « 5 » ne compte pas\n"
                "L'angle du pli 1 doit être supérieur à 0 et inférieur ou égal à 180 "
                "degrés.\n"}),
    testing_support::RowName());

// What a radius beside a die of the table does to a développé that works:
// the note, and the figures of the table's radius.
TEST(FlatLengthCommandTest, ARadiusBesideATableDieIsNotTaken) {
  auto with = Developpe(kWorkedExample);
  with.insert(with.end(), {"--rayon", "5", "--format", "csv"});
  auto without = Developpe(kWorkedExample);
  without.insert(without.end(), {"--format", "csv"});
  const CommandRun run = RunWords(with);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, RunWords(without).out);
  EXPECT_EQ(run.err,
            "projet_cintrelle : le vé 16 est un vé de la table : son rayon 2.6 est pris, "
            "--rayon « 5 » ne compte pas\n");
}

}  // namespace
}  // namespace cintrelle
