// One part in each format, whole: the keys, their order, the sheet's
// alignment, the red warnings; and a row that failed or was never entered.
#include "cli/part_output.h"

#include <gtest/gtest.h>

#include <string>

#include "run_command_line.h"

namespace cintrelle {
namespace {

using testing_support::RunWords;

const std::vector<std::string> kPart = {"calcul",     "--epaisseur",   "2",          "--ve", "16",
                                        "--materiau", "EN AW-6082 T6", "--longueur", "4000"};

std::vector<std::string> InFormat(const std::string& format) {
  std::vector<std::string> words = kPart;
  words.push_back("--format");
  words.push_back(format);
  return words;
}

TEST(PartOutputTest, Sheet) {
  const auto run = RunWords(kPart);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Epaisseur                 2       mm\n"
            "Angle du pli              90      d°\n"
            "Longueur pliée            4000    mm\n"
            "Re                        260     N/mm²\n"
            "A%                        7       %\n"
            "Vé choisi                 16      mm\n"
            "Rayon interieur Ri        2.6     mm\n"
            "Vés recommandés           12 - 16 mm\n"
            "FORCE de PLIAGE           65      Tonnes  Fond rouge : force de 50 tonnes ou plus.\n"
            "Bord minimum b            11.3    mm\n"
            "DeltaL                    -4      mm\n"
            "PROFONDEUR DE PLIAGE      6.09    mm\n"
            "Correction angulaire      -0.08   mm.d°\n"
            "Taux de déformation       27      %       Fond rouge : taux de déformation égal ou "
            "supérieur à A%.\n"
            "Reduction de l'épaisseur  4.7     %\n");
  EXPECT_EQ(RunWords(InFormat("texte")).out, run.out);
}

TEST(PartOutputTest, Csv) {
  const auto run = RunWords(InFormat("csv"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "epaisseur,angle,longueur,re,allongement,ve,rayon,ves_recommandes,force,force_rouge,"
            "bord_mini,delta_l,profondeur,correction,deformation,deformation_rouge,reduction,"
            "erreur\n"
            "2,90,4000,260,7,16,2.6,12 - 16,65,true,11.3,-4,6.09,-0.08,27,true,4.7,\n");
}

TEST(PartOutputTest, Json) {
  const auto run = RunWords(InFormat("json"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out,
      R"({"epaisseur":"2","angle":"90","longueur":"4000","re":"260","allongement":"7",)"
      R"("ve":"16","rayon":"2.6","ves_recommandes":"12 - 16","force":"65","force_rouge":true,)"
      R"("bord_mini":"11.3","delta_l":"-4","profondeur":"6.09","correction":"-0.08",)"
      R"("deformation":"27","deformation_rouge":true,"reduction":"4.7","erreur":""})"
      "\n");
}

// A row that was never entered has nothing but its error; the flags are null.
TEST(PartOutputTest, ARowNeverEnteredHasOnlyItsError) {
  std::string csv;
  std::string json;
  const cli::PartRow row{nullptr, true, "ligne 3 : \"x\", y"};
  cli::AppendCsvRow(csv, row);
  cli::AppendJsonRow(json, row);
  EXPECT_EQ(csv, ",,,,,,,,,,,,,,,,,\"ligne 3 : \"\"x\"\", y\"\n");
  EXPECT_EQ(json, R"({"epaisseur":"","angle":"","longueur":"","re":"","allongement":"","ve":"",)"
                  R"("rayon":"","ves_recommandes":"","force":"","force_rouge":null,"bord_mini":"",)"
                  R"("delta_l":"","profondeur":"","correction":"","deformation":"",)"
                  R"("deformation_rouge":null,"reduction":"","erreur":"ligne 3 : \"x\", y"})"
                  "\n");
}

}  // namespace
}  // namespace cintrelle
