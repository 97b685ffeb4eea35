// Every line the command line writes as json read back by a json parser of
// its own (nlohmann-json, for the tests only): each is one valid object, its
// keys in the order scripts rely on, each value of the type it should be;
// bad bytes, quotes, line breaks and error rows included.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/check_keys.h"
#include "cli/flat_length_keys.h"
#include "cli/output_keys.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using nlohmann::ordered_json;
using testing_support::RunWords;

enum class Keys { kPart, kFlatLength, kMaterials, kCheck };

// verifier's shop, written before the runs.
const std::string kShopFile = testing::TempDir() + "json_lines_atelier.json";

struct JsonRun {
  const char* name;
  std::vector<std::string> words;
  std::string input;  // standard input, for --lot -
  Keys keys;
  std::vector<std::string> copied;  // the batch's columns that are no input
  std::size_t lines;                // 0: any number
};

void PrintTo(const JsonRun& r, std::ostream* os) { *os << r.name; }

// A part's lines: the inputs, the columns copied, the rest.
std::vector<std::string> ExpectedKeys(const JsonRun& run) {
  std::span<const std::string_view> names;
  std::size_t inputs = 0;
  switch (run.keys) {
    case Keys::kPart:
    case Keys::kCheck:
      names = cli::kOutputKeyNames;
      inputs = cli::kInputCount;
      break;
    case Keys::kFlatLength:
      names = cli::kFlatLengthKeyNames;
      inputs = cli::kFlatLengthInputKeys;
      break;
    case Keys::kMaterials:
      return {"designation", "norme",        "re",     "allongement", "rm_min",
              "rm_max",      "valeurs_pour", "source", "non_confirme"};
  }
  const std::span<const std::string_view> first = names.first(inputs);
  const std::span<const std::string_view> rest = names.subspan(inputs);
  std::vector<std::string> keys(first.begin(), first.end());
  keys.insert(keys.end(), run.copied.begin(), run.copied.end());
  keys.insert(keys.end(), rest.begin(), rest.end());
  if (run.keys == Keys::kCheck) {
    keys.insert(keys.end(), cli::kCheckKeyNames.begin(), cli::kCheckKeyNames.end());
  }
  return keys;
}

// What each key's value must be: a text, but the red flags (true, false, or
// null when the calculation failed) and the développé's ΔL (texts).
void ExpectValueTypes(const ordered_json& object) {
  for (const auto& [key, value] : object.items()) {
    if (key == "force_rouge" || key == "deformation_rouge") {
      EXPECT_TRUE(value.is_boolean() || value.is_null()) << key << ": " << value;
      EXPECT_EQ(value.is_null(), object["erreur"] != "") << key;
    } else if (key == "deltal") {
      ASSERT_TRUE(value.is_array()) << key;
      for (const ordered_json& text : value) EXPECT_TRUE(text.is_string()) << text;
    } else {
      EXPECT_TRUE(value.is_string()) << key << ": " << value;
    }
  }
}

const JsonRun kRuns[] = {
    {"Part",
     {"calcul", "--epaisseur", "3", "--ve", "25", "--format", "json"},
     "",
     Keys::kPart,
     {},
     1},
    {"PartTextsAsGiven",
     {"calcul", "--epaisseur", "2", "--materiau", "S355JR", "--format=json"},
     "",
     Keys::kPart,
     {},
     1},
    {"FlatLength",
     {"developpe", "--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50", "--angles", "90,90",
      "--format", "json"},
     "",
     Keys::kFlatLength,
     {},
     1},
    {"Materials", {"materiaux", "--format", "json"}, "", Keys::kMaterials, {}, 0},
    {"Batch",
     {"calcul", "--lot", "-", "--format", "json"},
     "Réf. pièce,epaisseur,ve,Client,materiau\n"
     "A-1,2,16,\"Dupont, SA\",DC04\n"
     "\"P\"\"12\"\"\r\nbis\",x,8,\t\xff\x01,\n"  // fails; quotes, a break, a bad byte
     "A-3,2,16,\"open\"x,\n"                     // malformed
     "A-4,2,16,,inox\n"                          // unknown material
     "A-5,3,9,,\n"
     "A-6,2,16\n",  // a field short
     Keys::kPart,
     {"Réf. pièce", "Client"},
     6},
    {"BatchNoCopiedColumn",
     {"calcul", "--lot", "-", "--format", "json"},
     "epaisseur,angle,longueur,re,allongement,ve,rayon\n1,90,1000,235,33,6,1\n0,,,,,,\n",
     Keys::kPart,
     {},
     2},
    {"FlatLengthBatch",
     {"developpe", "--lot", "-", "--format", "json"},
     "pièce,epaisseur,ve,cotes,angles,materiau\n"
     "A,2,16,\"50,100,50\",\"90,90\",S235JR\n"
     "C,2,16,\"50,100,50\",90,\n"  // one angle short
     "E,2,16,50,,\n"               // a single flange
     "G,2,16,\"50,50\",90,inox\n"  // an unknown material
     "I,2,16,\"50,50\",\"9\"0,\n"  // malformed
     "J,0,16,\"50,50\",90,\n",     // the window's message
     Keys::kFlatLength,
     {"pièce"},
     6},
    {"Check",
     {"verifier", "--epaisseur", "2", "--ve", "16", "--rm", "450", "--presse", "P\"1\"", "--format",
      "json", "--atelier", kShopFile},
     "",
     Keys::kCheck,
     {},
     1},
    {"CheckBatch",
     {"verifier", "--lot", "-", "--format", "json", "--atelier", kShopFile},
     "ref,epaisseur,ve,rm,presse,materiau\n"
     "A,2,16,750,\"P\"\"1\"\"\",1.4301\n"
     "B,x,16,,,\n"     // the window's message
     "C,2,16,abc,,\n"  // an Rm that does not read
     "D,2,16,,P2,\n",  // a press the shop has not
     Keys::kCheck,
     {"ref"},
     4},
};

class JsonLinesTest : public ::testing::TestWithParam<JsonRun> {
 public:
  static void SetUpTestSuite() {
    std::ofstream(kShopFile, std::ios::binary)
        << R"({"version": 1, "presses": [{"nom": "P\"1\"", "capacite": 100}]})";
  }
};

TEST_P(JsonLinesTest, EachLineIsAnObjectWithItsKeysInOrder) {
  const JsonRun& run = GetParam();
  const auto command = RunWords(run.words, run.input);
  ASSERT_TRUE(command.out.ends_with('\n'));
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < command.out.size();) {
    const std::size_t end = command.out.find('\n', begin);
    lines.push_back(command.out.substr(begin, end - begin));
    begin = end + 1;
  }
  if (run.lines != 0) {
    EXPECT_EQ(lines.size(), run.lines);
  }
  EXPECT_FALSE(lines.empty());
  const std::vector<std::string> keys = ExpectedKeys(run);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(ordered_json::accept(line));
    const ordered_json object = ordered_json::parse(line);
    ASSERT_TRUE(object.is_object());
    std::vector<std::string> got;
    for (const auto& item : object.items()) got.push_back(item.key());
    EXPECT_EQ(got, keys);
    ExpectValueTypes(object);
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, JsonLinesTest, ::testing::ValuesIn(kRuns),
                         testing_support::RowName());

// The texts come back as they were given, once decoded: quotes, a line break
// and a tab in a copied column; a byte that is no UTF-8 as U+FFFD.
TEST(JsonLinesTest, TextsComeBackAsGiven) {
  const auto run = RunWords({"calcul", "--lot", "-", "--format", "json"},
                            "ref,epaisseur\n\"a \"\"b\"\"\r\nc\td\xff\",x\n");
  const ordered_json object = ordered_json::parse(run.out.substr(0, run.out.find('\n')));
  EXPECT_EQ(object["ref"], "a \"b\"\r\nc\td\xEF\xBF\xBD");
  EXPECT_EQ(object["epaisseur"], "x");
  EXPECT_EQ(object["erreur"], "'x' n'est pas une valeur en virgule flottante correcte.");
}

}  // namespace
}  // namespace cintrelle
