// "developpe --lot": its columns, its refusals and its rows, on the batch
// that calcul --lot runs on (its flow is tested there).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "run_command_line.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::RunWords;

// Runs small CSV batches through the command line in process and compares status, standard output
// and standard error with whole expected texts. Batch passes the input text to RunWords with
// "--lot -" and takes the format and the jobs value, so a test states just what it varies. Two
// levels of failure are told apart: a bad row gives status 1 and its message in the erreur column,
// while a bad header gives status 2, a message on standard error and no output. The tests share no
// state.
CommandRun Batch(const std::string& input, const char* format = "csv", unsigned jobs = 1) {
  return RunWords({"developpe", "--lot", "-", "--format", format}, input, jobs);
}

TEST(FlatLengthBatchTest, OneRowPerPartInOrderWhateverTheRowsSay) {
  const std::string input =
      "pièce,epaisseur,ve,cotes,angles,materiau\n"
      "A,2,16,\"50,100,50\",\"90,90\",S235JR\n"
      "\n"
      ",,,,,\n"
      "B,3,9,\"40,30\",45,\n"           // radius 1, the start-up one
      "C,2,16,\"50,100,50\",90,\n"      // one angle short
      "D,2,16,,,\n"                     // no dimension
      "E,2,16,50,,\n"                   // a single flange
      "F,2,16,\"50,,50\",\"90,90\",\n"  // an empty item
      "G,2,16,\"50,50\",90,inox\n"      // an unknown material
      "H,2,16,\"50,50\"\n"              // a field short
      "I,2,16,\"50,50\",\"9\"0,\n"      // malformed
      "J,0,16,\"50,50\",90,\n"          // the window's message
      "K,2,16,\"50,100,50,90,90\n"      // lists left open: its line only
      "L,2,16,\"40,80,40\",\"90,90\",\n";
  // Known inputs come first in a fixed order, then the caller's own column, then the results,
  // whatever the input order. A filled radius shows how far a row got: C is refused while being
  // read and has none, E reaches the calculation and shows 2.6. Figures are cut, not rounded: A
  // gives 200 − 2 × 4.0227 = 191.95, written 191.9.
  const std::string expected =
      "epaisseur,ve,rayon,materiau,cotes,angles,pièce,deltal,developpe,erreur\n"
      "2,16,2.6,S235JR,\"50,100,50\",\"90,90\",A,\"-4,-4\",191.9,\n"
      "3,9,1,,\"40,30\",45,B,-3.7,66.2,\n"
      "2,16,,,\"50,100,50\",90,C,,,ligne 6 : 3 cotes et 1 angle ; il faut un angle de moins "
      "que de cotes\n"
      "2,16,,,,,D,,,ligne 7 : aucune cote\n"
      "2,16,2.6,,50,,E,,,Un développé demande au moins deux cotes.\n"
      "2,16,2.6,,\"50,,50\",\"90,90\",F,,,'' n'est pas une valeur en virgule flottante "
      "correcte.\n"
      "2,16,,inox,\"50,50\",90,G,,,ligne 10 : matériau inconnu « inox »\n"
      "2,16,,,\"50,50\",,H,,,ligne 11 : 4 champs au lieu de 6 (en-tête)\n"
      "2,16,,,\"50,50\",90,I,,,ligne 12 : texte après le guillemet fermant d'un champ\n"
      "0,16,2.6,,\"50,50\",90,J,,,L'épaisseur doit être supérieure à 0 mm.\n"
      "2,16,,,\"50,100,50,90,90\",,K,,,ligne 14 : guillemet ouvert jamais fermé\n"
      "2,16,2.6,,\"40,80,40\",\"90,90\",L,\"-4,-4\",151.9,\n";
  // The same bytes are wanted for both jobs values, so row order may not depend on which part is
  // finished first.
  for (const unsigned jobs : {1U, 2U}) {
    const CommandRun run = Batch(input, "csv", jobs);
    EXPECT_EQ(run.status, 1);
    // Row errors stay out of standard error, even though the status is 1.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
  }
}

// Without epaisseur and ve columns, row x takes the start-up values 1, 6 and radius 1. Row y,
// refused for its counts before any calculation, keeps them empty. A failed row still has each
// key, with deltal as an empty list, so a reader finds one shape throughout.
TEST(FlatLengthBatchTest, JsonRows) {
  const CommandRun run = Batch(
      "cotes,angles,ref\n"
      "\"50,100,50\",\"90,90\",x\n"
      "\"50,100\",\"90,90\",y\n",
      "json");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "{\"epaisseur\":\"1\",\"ve\":\"6\",\"rayon\":\"1\",\"materiau\":\"\",\"cotes\":\"50,"
            "100,50\",\"angles\":\"90,90\",\"ref\":\"x\",\"deltal\":[\"-1.9\",\"-1.9\"],"
            "\"developpe\":\"196.1\",\"erreur\":\"\"}\n"
            "{\"epaisseur\":\"\",\"ve\":\"\",\"rayon\":\"\",\"materiau\":\"\",\"cotes\":\"50,"
            "100\",\"angles\":\"90,90\",\"ref\":\"y\",\"deltal\":[],\"developpe\":\"\","
            "\"erreur\":\"ligne 3 : 2 cotes et 2 angles ; il faut un angle de moins que de "
            "cotes\"}\n");
}

// A part whose flange is shorter than its bends is an error row, between
// the rows that work, in either format.
TEST(FlatLengthBatchTest, AFlangeItsBendsDoNotFitIsAnErrorRow) {
  // With the start-up values a square bend takes 1 + 1 = 2 mm of each flange, so 0.5 fails and 20
  // fits. Row c then gives 40 − 1.9328 = 38.07, written 38. Row b shows its radius because the
  // calculation itself refuses it.
  const std::string input =
      "ref,cotes,angles\n"
      "a,\"50,100,50\",\"90,90\"\n"
      "b,\"0.5,0.5\",90\n"
      "c,\"20,20\",90\n";
  const CommandRun csv = Batch(input);
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.err, "");
  EXPECT_EQ(csv.out,
            "epaisseur,ve,rayon,materiau,cotes,angles,ref,deltal,developpe,erreur\n"
            "1,6,1,,\"50,100,50\",\"90,90\",a,\"-1.9,-1.9\",196.1,\n"
            "1,6,1,,\"0.5,0.5\",90,b,,,La cote 1 est plus courte que ses plis.\n"
            "1,6,1,,\"20,20\",90,c,-1.9,38,\n");
  const CommandRun json = Batch(input, "json");
  EXPECT_EQ(json.status, 1);
  // Cuts out the second record: it starts after the first line end and runs through the next one,
  // which is kept so that the record's own ending is compared too.
  const std::size_t second = json.out.find('\n') + 1;
  EXPECT_EQ(json.out.substr(second, json.out.find('\n', second) + 1 - second),
            "{\"epaisseur\":\"1\",\"ve\":\"6\",\"rayon\":\"1\",\"materiau\":\"\",\"cotes\":"
            "\"0.5,0.5\",\"angles\":\"90\",\"ref\":\"b\",\"deltal\":[],\"developpe\":\"\","
            "\"erreur\":\"La cote 1 est plus courte que ses plis.\"}\n");
}

// One unusable header: the batch text, and the message without the program's prefix, which the
// test adds.
struct HeaderRow {
  const char* name;
  std::string input;
  std::string message;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const HeaderRow& row, std::ostream* out) { *out << row.name; }

class FlatLengthBatchHeader : public testing::TestWithParam<HeaderRow> {};

TEST_P(FlatLengthBatchHeader, CannotServe) {
  const CommandRun run = Batch(GetParam().input);
  // Status 2 sets a batch that cannot start apart from one that ran with bad rows, which ends with
  // 1.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "projet_cintrelle : " + GetParam().message + "\n");
}

// Some headers break two rules, which fixes the order of the checks: NoInput and WithAccents both
// lack "cotes", yet get the more precise message. NoInput's singular "angle" is not taken for
// "angles".
INSTANTIATE_TEST_SUITE_P(
    Rows, FlatLengthBatchHeader,
    testing::Values(
        HeaderRow{"Empty", "",
                  "le lot est vide ; sa première ligne doit nommer les colonnes (cotes, "
                  "angles...)"},
        HeaderRow{"NoDimensions", "epaisseur,angles,ve\n2,90,16\n",
                  "ligne 1 (en-tête) : il manque la colonne « cotes »"},
        HeaderRow{"NoInput", "angle,longueur\n",
                  "ligne 1 (en-tête) : aucune colonne d'entrée ; colonnes possibles : "
                  "epaisseur, ve, rayon, cotes, angles, materiau"},
        HeaderRow{"AResultsName", "cotes,angles,deltal\n",
                  "ligne 1 (en-tête) : colonne « deltal » : c'est le nom d'un résultat"},
        HeaderRow{"WithAccents", "Côtes,angles\n",
                  "ligne 1 (en-tête) : colonne « Côtes » : s'écrit « cotes », sans accent"}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle
