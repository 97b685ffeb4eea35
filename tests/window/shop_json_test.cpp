#include "window/shop_json.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

namespace cintrelle {
namespace {

const std::string kExample = R"({
  "version": 1,
  "presses": [
    {
      "nom": "PPE 100",
      "capacite": 100,
      "longueur_utile": 3100,
      "marge": 20
    }
  ],
  "matrices": [
    {
      "nom": "V16 88°",
      "ve": 16,
      "angle": 88,
      "charge": 60.5
    },
    {
      "nom": "V25",
      "ve": 25
    }
  ],
  "poincons": [
    {
      "nom": "P88 R0.8",
      "rayon": 0.8,
      "angle": 88,
      "charge": 100
    }
  ],
  "materiaux": [
    {
      "designation": "1.4301 lot 7",
      "re": 230,
      "rm_min": 540,
      "rm_max": 750,
      "source": "certificat 3.1"
    }
  ]
}
)";

TEST(ShopJson, ReadsEveryTableAndWritesItBackAsItWas) {
  const std::variant<Shop, std::string> read = ReadShopJson(kExample);
  ASSERT_TRUE(std::holds_alternative<Shop>(read)) << std::get<std::string>(read);
  const Shop& shop = std::get<Shop>(read);
  EXPECT_EQ(shop.Rows(ShopTable::kPresses),
            (std::vector<ShopRow>{{"PPE 100", "100", "3100", "20"}}));
  EXPECT_EQ(shop.Rows(ShopTable::kDies),
            (std::vector<ShopRow>{{"V16 88°", "16", "88", "60.5"}, {"V25", "25", "", ""}}));
  EXPECT_EQ(shop.Rows(ShopTable::kPunches),
            (std::vector<ShopRow>{{"P88 R0.8", "0.8", "88", "100"}}));
  EXPECT_EQ(shop.Rows(ShopTable::kShopMaterials),
            (std::vector<ShopRow>{{"1.4301 lot 7", "230", "540", "750", "", "certificat 3.1"}}));
  EXPECT_EQ(ShopJson(shop), kExample);
}

// A table this program does not know (a later version's) is kept and
// written back, so that saving here never loses it.
TEST(ShopJson, KeepsATableItDoesNotKnow) {
  const std::string text =
      R"({"version":1,"deductions":[{"materiau":"S235","delta_l":-3.9}],"presses":[]})";
  const std::variant<Shop, std::string> read = ReadShopJson(text);
  ASSERT_TRUE(std::holds_alternative<Shop>(read)) << std::get<std::string>(read);
  const std::string written = ShopJson(std::get<Shop>(read));
  EXPECT_NE(written.find("\"deductions\": [\n    {\n      \"materiau\": \"S235\",\n      "
                         "\"delta_l\": -3.9\n    }\n  ]"),
            std::string::npos)
      << written;
  EXPECT_EQ(std::get<Shop>(ReadShopJson(written)), std::get<Shop>(read));
}

struct FaultRow {
  std::string name;
  std::string text;
  std::string message;
};
void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

class ShopJsonFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(ShopJsonFaults, SayWhyWithTheLineAndTheKey) {
  const std::variant<Shop, std::string> read = ReadShopJson(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read), GetParam().message);
}

const std::string kTruncated = kExample.substr(0, kExample.find("\"ve\": 25"));

INSTANTIATE_TEST_SUITE_P(
    Rows, ShopJsonFaults,
    testing::Values(
        FaultRow{"Empty", "", "le fichier est vide"},
        FaultRow{"TruncatedInTheMiddle", kTruncated, "ligne 20 : le fichier s'arrête au milieu"},
        FaultRow{"BadJson", "{\n  \"version\": 1,\n  \"presses\": [,]\n}",
                 "ligne 3, colonne 15 : JSON incorrect"},
        FaultRow{"NotAnObject", "[1]", "ligne 1 : un objet JSON est attendu"},
        FaultRow{"NoVersion", "{\"presses\": []}", "ligne 1, clé « version » : la version manque"},
        FaultRow{"UnknownVersion", "{\n  \"version\": 2\n}",
                 "ligne 2, clé « version » : version 2 inconnue (ce programme lit la version 1)"},
        FaultRow{
            "WrongType",
            "{\"version\": 1,\n \"presses\": [\n  {\"nom\": \"P\",\n   \"capacite\": \"100\"}]}",
            "ligne 4, clé « capacite » : un nombre est attendu"},
        FaultRow{"NegativeLoad",
                 "{\"version\": 1,\n \"matrices\": [{\"nom\": \"V16\", \"ve\": 16},\n"
                 "  {\"nom\": \"V25\", \"ve\": 25,\n   \"charge\": -40}]}",
                 "ligne 4, clé « charge » : la charge admissible doit être supérieure à 0 t/m"},
        FaultRow{"DieWidthNotWhole",
                 "{\"version\": 1, \"matrices\": [{\"nom\": \"V\", \"ve\": 16.5}]}",
                 "ligne 1, clé « ve » : un nombre entier est attendu"},
        FaultRow{"MissingName", "{\"version\": 1,\n \"poincons\": [\n  {\"angle\": 88}]}",
                 "ligne 3, clé « nom » : la clé manque"},
        FaultRow{"UnknownKey",
                 "{\"version\": 1,\n \"presses\": [{\"nom\": \"P\",\n \"capacité\": 100}]}",
                 "ligne 3, clé « capacité » : clé inconnue"},
        FaultRow{"TableNotAnArray", "{\"version\": 1,\n \"presses\": {}}",
                 "ligne 2, clé « presses » : un tableau est attendu"},
        // Beyond a double: a fault of the file, never an exception.
        FaultRow{"NumberTooLarge",
                 "{\"version\": 1,\n \"presses\": [{\"nom\": \"P\", \"capacite\": 1E400}]}",
                 "ligne 2, colonne 43 : nombre trop grand"},
        FaultRow{"MarginOfAHundred",
                 "{\"version\": 1, \"presses\": [{\"nom\": \"P\", \"marge\": 100}]}",
                 "ligne 1, clé « marge » : la marge doit être comprise entre 0 et moins de 100 %"}),
    testing_support::RowName());

// A name keeps what every writer writes: a NUL byte, and a byte that is no
// UTF-8, as U+FFFD, so that it reads back the same from the file and a CSV.
TEST(ShopCells, ATextKeepsWhatEveryWriterWrites) {
  const ShopColumn& name = ShapeOf(ShopTable::kDies).columns[die::kName];
  EXPECT_EQ(CheckedCell(name,
                        std::string("V\0"
                                    "16\xFF",
                                    5),
                        NumberFormat{}),
            "V\xEF\xBF\xBD"
            "16\xEF\xBF\xBD");
  EXPECT_EQ(CheckedCell(name, "V16 88°", NumberFormat{}), "V16 88°");
}

}  // namespace
}  // namespace cintrelle
