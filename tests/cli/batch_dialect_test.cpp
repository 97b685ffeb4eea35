// Batches as a spreadsheet saves a CSV in a French session: ";" between the
// cells, "," in the numbers and between a list's items. Read in that
// dialect, written back in it, so that the file opens again where it came
// from; json says what the same file written the "," way says.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "cli/csv_field.h"
#include "cli/list_text.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

// One batch in the two dialects.
struct Twins {
  const char* name;
  std::string command;
  std::string semicolons;
  std::string commas;
};

void PrintTo(const Twins& t, std::ostream* os) { *os << t.name; }

const Twins kTwins[] = {
    {"Parts", "calcul",
     "ref;epaisseur;angle;ve;materiau;rayon\n"
     "A;2,5;90;16;;\n"
     "B;1,25;120,5;10;S355JR;\n"
     "C;abc;90;8;;\n"
     "D;3;90;7;;2,5\n"
     "E;4;;500;;\n"
     "\"F;G\";2;90;16\n"
     "H;2;\"4,5E1\";20;DC04;\n"
     "I;2;90;16;inox;\n",
     "ref,epaisseur,angle,ve,materiau,rayon\n"
     "A,2.5,90,16,,\n"
     "B,1.25,120.5,10,S355JR,\n"
     "C,abc,90,8,,\n"
     "D,3,90,7,,2.5\n"
     "E,4,,500,,\n"
     "F;G,2,90,16\n"
     "H,2,4.5E1,20,DC04,\n"
     "I,2,90,16,inox,\n"},
    {"FlatLengths", "developpe",
     "ref;epaisseur;ve;cotes;angles\n"
     "U1;2;16;\"50;100,5;50\";\"90;90\"\n"
     "U2;1,5;12;\"40;30\";45,5\n"
     "U3;2;16;\"50;;50\";\"90;90\"\n"
     "U4;2;16;50;\n"
     "U5;2;16;\"50;100\";\"90;90\"\n"
     "U6;2;9;\"50;50\";90\n",
     "ref,epaisseur,ve,cotes,angles\n"
     "U1,2,16,\"50,100.5,50\",\"90,90\"\n"
     "U2,1.5,12,\"40,30\",45.5\n"
     "U3,2,16,\"50,,50\",\"90,90\"\n"
     "U4,2,16,50,\n"
     "U5,2,16,\"50,100\",\"90,90\"\n"
     "U6,2,9,\"50,50\",90\n"},
    {"FlatLengthsWithDirections", "developpe",
     "ref;cotes;angles;sens\n"
     "D1;\"50;100;50\";\"90;90\";\"h;b\"\n"
     "D2;\"50;100\";90;B\n"
     "D3;\"50;100;50\";\"90;90\";\"h; x\"\n"
     "D4;\"50;100;50\";\"90;90\";h\n",
     "ref,cotes,angles,sens\n"
     "D1,\"50,100,50\",\"90,90\",\"h,b\"\n"
     "D2,\"50,100\",90,B\n"
     "D3,\"50,100,50\",\"90,90\",\"h, x\"\n"
     "D4,\"50,100,50\",\"90,90\",h\n"},
};

bool IsNumber(const std::string& text) {
  try {
    ReadReal(text, NumberFormat{});
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// A cell of the "," dialect's output as the ";" dialect writes it.
std::string InSemicolons(std::string cell, bool list) {
  if (!list) {
    if (IsNumber(cell)) std::replace(cell.begin(), cell.end(), '.', ',');
    return cell;
  }
  std::vector<std::string> items;
  cli::SplitList(cell, items);
  std::string written;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) written += ';';
    written += InSemicolons(items[i], false);
  }
  return written;
}

class BatchDialectTest : public ::testing::TestWithParam<Twins> {};

TEST_P(BatchDialectTest, CsvComesBackInItsDialect) {
  const Twins& twins = GetParam();
  const CommandRun semicolons = RunWords({twins.command, "--lot", "-"}, twins.semicolons);
  const CommandRun commas = RunWords({twins.command, "--lot", "-"}, twins.commas);
  EXPECT_EQ(semicolons.status, commas.status);
  EXPECT_EQ(semicolons.err, "");
  EXPECT_TRUE(semicolons.out.starts_with("epaisseur;")) << semicolons.out;
  auto expected = Records(commas.out);
  for (std::size_t column = 0; column < expected.front().size(); ++column) {
    const std::string& name = expected.front()[column];
    const bool list = name == "cotes" || name == "angles" || name == "deltal" || name == "sens";
    for (std::size_t r = 1; r < expected.size(); ++r) {
      expected[r][column] = InSemicolons(expected[r][column], list);
    }
  }
  EXPECT_EQ(Records(semicolons.out), expected);
}

TEST_P(BatchDialectTest, JsonIsTheSameForBothDialects) {
  const Twins& twins = GetParam();
  for (const unsigned jobs : {1U, 2U}) {
    const CommandRun semicolons =
        RunWords({twins.command, "--lot", "-", "--format", "json"}, twins.semicolons, jobs);
    const CommandRun commas =
        RunWords({twins.command, "--lot", "-", "--format", "json"}, twins.commas, jobs);
    EXPECT_EQ(semicolons.status, commas.status);
    EXPECT_EQ(semicolons.out, commas.out);
  }
}

INSTANTIATE_TEST_SUITE_P(Batches, BatchDialectTest, ::testing::ValuesIn(kTwins),
                         testing_support::RowName());

// What a spreadsheet opens again: the cells and the list of ΔL parted by
// ";", the decimals written with ",".
TEST(BatchDialectTest, AFlatLengthRowAsTheSpreadsheetReadsIt) {
  const CommandRun run = RunWords({"developpe", "--lot", "-"},
                                  "epaisseur;ve;cotes;angles\n2;16;\"50;100,5;50\";\"90;90\"\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "epaisseur;ve;rayon;materiau;cotes;angles;deltal;developpe;erreur\n"
            "2;16;2,6;;\"50;100,5;50\";\"90;90\";\"-4;-4\";192,4;\n");
}

// "." is no decimal separator there, as in the window of a French session.
TEST(BatchDialectTest, APointIsRefusedAsTheFrenchWindowRefusesIt) {
  const CommandRun part = RunWords({"calcul", "--lot", "-"}, "epaisseur;ve\n1.5;8\n");
  EXPECT_EQ(part.status, 1);
  EXPECT_EQ(Records(part.out).at(1).back(),
            "'1.5' n'est pas une valeur en virgule flottante correcte.");
  const CommandRun flat = RunWords({"developpe", "--lot", "-"}, "cotes;angles\n\"50;1.5\";90\n");
  EXPECT_EQ(flat.status, 1);
  EXPECT_EQ(Records(flat.out).at(1).back(),
            "'1.5' n'est pas une valeur en virgule flottante correcte.");
}

// UTF-16, as some spreadsheets save "Unicode text": said, and how to save it.
TEST(BatchDialectTest, AFileInUtf16SaysHowToSaveIt) {
  using namespace std::string_literals;
  for (const std::string& input : {"\xFF\xFE"
                                   "e\0p\0,\0v\0e\0\n\0"s,
                                   "\xFE\xFF\0e\0p\0;\0v\0e\0\n"s}) {
    for (const char* command : {"calcul", "developpe"}) {
      const CommandRun run = RunWords({command, "--lot", "-"}, input);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err,
                "projet_cintrelle : le lot est en UTF-16 : enregistrez-le en UTF-8 (CSV UTF-8)\n");
    }
  }
}

}  // namespace
}  // namespace cintrelle
