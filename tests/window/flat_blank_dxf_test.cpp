// The flat blank's DXF: its entities for the worked example, its figures as
// exact doubles, its texts in code page 1252 without a control code, and a
// figure beyond a double refused. A real DXF reader reads it back in
// tests/e2e/flat_blank_dxf_check.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "tests/support/recording_error_box.h"
#include "window/application.h"
#include "window/calculator_window.h"
#include "window/flat_blank_dxf.h"

namespace cintrelle {
namespace {

// Works a part out on a started window and compares the DXF text made from it, line by line or as
// figures read back. The edits in the constructor set the tools; Part then reads the window as it
// stands, and its result goes to FlatBlankDxf with one direction per bend, the bent length, the
// reference and the material. Entities cuts the returned text down to the lines the tests compare,
// which alternate between a group code and its value.
class FlatBlankDxfTest : public testing::Test {
 protected:
  FlatBlankDxfTest() : application_(box_, "projet_cintrelle"), window_(application_) {
    StartUp(window_);
    window_.thickness.UserEdit("2");
    window_.chosen_die.UserEdit("16");
  }

  // Takes one angle fewer than dimensions, a bend lying between two flanges.
  FlatLength Part(const std::vector<std::string>& dimensions,
                  const std::vector<std::string>& angles) {
    return WorkOutFlatLength(window_, dimensions, angles, window_.Format());
  }

  // The lines of the ENTITIES section, CR LF gone.
  static std::vector<std::string> Entities(const std::string& dxf) {
    std::vector<std::string> lines;
    // The 10 steps over ENTITIES and its CR LF, 8 + 2 characters.
    const std::size_t begin = dxf.find("ENTITIES\r\n") + 10;
    // Searched from begin because earlier sections close with the same ENDSEC. The last entity
    // line keeps its CR LF before this point, so the loop lands exactly on end.
    const std::size_t end = dxf.find("  0\r\nENDSEC", begin);
    for (std::size_t at = begin; at < end;) {
      const std::size_t line_end = dxf.find("\r\n", at);
      lines.push_back(dxf.substr(at, line_end - at));
      at = line_end + 2;
    }
    return lines;
  }

  // Declared in the order they are built: the application takes the box and the window takes the
  // application. Reordering them would hand over an object not yet constructed.
  testing_support::RecordingErrorBox box_;
  Application application_;
  CalculatorWindow window_;
};

// In English the texts a person reads; the layers keep their names.
TEST_F(FlatBlankDxfTest, ItsTextsInEnglish) {
  const FlatLength part = Part({"50", "100", "50"}, {"90", "90"});
  const std::vector<BendDirection> directions = {BendDirection::kUp, BendDirection::kDown};
  const std::vector<std::string> english =
      Entities(FlatBlankDxf({part, directions, 100, "U1", "S355JR"}, texts::Language::kEnglish));
  // Without a language the texts are French.
  const std::vector<std::string> french =
      Entities(FlatBlankDxf({part, directions, 100, "U1", "S355JR"}));
  // The loop below pairs lines by index, so a line more or less in one language must stop the test
  // first.
  ASSERT_EQ(english.size(), french.size());
  std::vector<std::string> differ;
  for (std::size_t i = 0; i < english.size(); ++i) {
    if (english[i] != french[i]) differ.push_back(english[i]);
  }
  EXPECT_EQ(differ, (std::vector<std::string>{
                        "Bend 1: 90\xB0 up", "Bend 2: 90\xB0 down",
                        "U1; S355JR; thickness 2 mm; flat blank length 191.95468938623196 mm"}));
  // An empty reference and material leave the title together with their separators, so it starts
  // at the thickness.
  const std::vector<std::string> bare =
      Entities(FlatBlankDxf({part, directions, 100, "", ""}, texts::Language::kEnglish));
  EXPECT_NE(std::find(bare.begin(), bare.end(),
                      "thickness 2 mm; flat blank length 191.95468938623196 mm"),
            bare.end());
}

TEST_F(FlatBlankDxfTest, TheWorkedExample) {
  const FlatLength part = Part({"50", "100", "50"}, {"90", "90"});
  const std::vector<BendDirection> directions = {BendDirection::kUp, BendDirection::kDown};
  const std::string dxf = FlatBlankDxf({part, directions, 100, "U1", "S355JR"});
  // The code page declared here is what gives single bytes such as \xB0 their meaning to a reader.
  EXPECT_TRUE(
      dxf.starts_with("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\n"
                      "AC1009\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"));
  EXPECT_TRUE(dxf.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
  // δ = −4.02265530688402 each; x1 = 50 + δ/2, x2 = 50 + δ + 100 + δ/2.
  const std::vector<std::string> expected = {
      "  0", "POLYLINE", "  8", "CONTOUR", " 66", "1", " 10", "0", " 20", "0", " 30", "0", " 70",
      "1",
      // The blank: 191.95468938623196 × 100.
      "  0", "VERTEX", "  8", "CONTOUR", " 10", "0", " 20", "0", " 30", "0",  //
      "  0", "VERTEX", "  8", "CONTOUR", " 10", "191.95468938623196", " 20", "0", " 30", "0", "  0",
      "VERTEX", "  8", "CONTOUR", " 10", "191.95468938623196", " 20", "100", " 30", "0", "  0",
      "VERTEX", "  8", "CONTOUR", " 10", "0", " 20", "100", " 30", "0",  //
      "  0", "SEQEND", "  8", "CONTOUR",
      // Bend 1, up.
      "  0", "LINE", "  8", "PLI_HAUT", " 10", "47.98867234655799", " 20", "0", " 30", "0", " 11",
      "47.98867234655799", " 21", "100", " 31", "0",  //
      "  0", "TEXT", "  8", "PLI_HAUT", " 10", "50.48867234655799", " 20", "105", " 30", "0", " 40",
      "5", "  1", "Pli 1 : 90\xB0 vers le haut", " 50", "90",
      // Bend 2, down.
      "  0", "LINE", "  8", "PLI_BAS", " 10", "143.96601703967397", " 20", "0", " 30", "0", " 11",
      "143.96601703967397", " 21", "100", " 31", "0",  //
      "  0", "TEXT", "  8", "PLI_BAS", " 10", "146.46601703967397", " 20", "105", " 30", "0", " 40",
      "5", "  1", "Pli 2 : 90\xB0 vers le bas", " 50", "90",
      // The title, under the blank.
      "  0", "TEXT", "  8", "TITRE", " 10", "0", " 20", "-10", " 30", "0", " 40", "5", "  1",
      "U1 ; S355JR ; \xE9paisseur 2 mm ; d\xE9velopp\xE9 191.95468938623196 mm"};
  // Each bend's text stands 2.5 to the right of its line and 5 above the blank, turned by 90
  // degrees: 47.98867234655799 gives 50.48867234655799, and 100 gives 105.
  EXPECT_EQ(Entities(dxf), expected);
}

TEST_F(FlatBlankDxfTest, EveryPlaceIsTheExactValueReadBack) {
  // The second flange a little longer than its bends take (4.6 mm).
  const FlatLength part = Part({"12.5", "5.1", "3000", "33.3"}, {"45", "179.9", "1"});
  const std::vector<double> places = BendLinePlaces(part);
  ASSERT_EQ(places.size(), 3U);
  // x_i in extended precision, rounded once.
  long double edge = part.dimensions[0];
  // The edge moves on by the whole deduction and the next flange, while the place takes half the
  // deduction. On the worked example 50 gives a place near 47.99, the edge goes to about 145.98,
  // and the next place is near 143.97.
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i], static_cast<double>(edge + part.deductions[i] / 2)) << i;
    edge = edge + part.deductions[i] + part.dimensions[i + 1];
  }
  const std::vector<BendDirection> up(3, BendDirection::kUp);
  const std::vector<std::string> lines = Entities(FlatBlankDxf({part, up, 1000, "", ""}));
  std::size_t lines_found = 0;
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    if (lines[i] != "LINE") continue;
    // Four lines after LINE: code 8, the layer, code 10, then x.
    const std::string& x = lines[i + 4];
    EXPECT_EQ(std::strtod(x.c_str(), nullptr), places[lines_found]) << x;
    // Fixed notation, and no digit more than the double needs.
    EXPECT_EQ(x.find_first_of("eE"), std::string::npos) << x;
    // Gathers the significant digits, dropping the point and leading zeros.
    std::string digits;
    for (const char c : x) {
      if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    char shorter[400];
    // %e prints one digit more than its precision, so size minus 2 gives one digit fewer than the
    // file: 16 digits become 15. If that still read back as the same double, the file would hold a
    // digit too many.
    std::snprintf(shorter, sizeof shorter, "%.*e", static_cast<int>(digits.size()) - 2,
                  places[lines_found]);
    EXPECT_NE(std::strtod(shorter, nullptr), places[lines_found]) << x << " " << shorter;
    ++lines_found;
  }
  // Proves the checks above ran for each bend, not for none.
  EXPECT_EQ(lines_found, 3U);
}

TEST_F(FlatBlankDxfTest, TextsInCodePage1252WithoutControlCodes) {
  const FlatLength part = Part({"50", "50"}, {"90"});
  const std::vector<BendDirection> up = {BendDirection::kUp};
  // Characters of code page 1252 become one byte and others \U+ with their code. A lone % stays,
  // while each % of a pair becomes %%%, so %%d is not read as a control code. A backslash is
  // escaped only before U+. CR, LF and tab each become a space, and a byte that is not UTF-8
  // becomes a question mark. The split literals keep the 2 and the b out of the hex escapes before
  // them.
  const struct {
    std::string reference, written;
  } rows[] = {
      {"Œuvre à 5 € – n°2",
       "\x8Cuvre \xE0 5 \x80 \x96 n\xB0"
       "2"},
      {"漢字", "\\U+6F22\\U+5B57"},
      {"50% et %%d", "50% et %%%%%%d"},
      {"a\\U+0041 \\b", "a\\U+005CU+0041 \\b"},
      {"ligne\r\nsuivante\t!", "ligne  suivante !"},
      {"a\xFF"
       "b",
       "a?b"},
  };
  for (const auto& row : rows) {
    const std::vector<std::string> lines =
        Entities(FlatBlankDxf({part, up, 100, row.reference, ""}));
    // The title is the last entity and its text the last line.
    EXPECT_EQ(lines.back(),
              row.written + " ; \xE9paisseur 2 mm ; d\xE9velopp\xE9 95.97734469311598 mm")
        << row.reference;
  }
}

// 1E400 is past the largest double, about 1.8E308, yet the part still works out, so the refusal
// comes when the figure is written. The second case does the same with the bent length.
TEST_F(FlatBlankDxfTest, AFigureBeyondADoubleIsRefused) {
  const FlatLength part = Part({"1E400", "50"}, {"90"});
  const std::vector<BendDirection> up = {BendDirection::kUp};
  EXPECT_THROW(FlatBlankDxf({part, up, 100, "", ""}), Overflow);
  const FlatLength small = Part({"50", "50"}, {"90"});
  EXPECT_THROW(FlatBlankDxf({small, up, 1E400L, "", ""}), Overflow);
}

TEST_F(FlatBlankDxfTest, TheBentLengthIsReadAsTheWindowReadsIt) {
  // 1000 is what the window holds after start-up, before anything is typed there.
  EXPECT_EQ(BentLength(window_, window_.Format()), 1000);
  window_.bent_length.UserEdit("0");
  try {
    BentLength(window_, window_.Format());
    // Reached only if nothing was thrown; without it the test would pass in silence.
    ADD_FAILURE() << "a bent length of 0 passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "La longueur pliée doit être supérieure à 0 mm");
  }
}

}  // namespace
}  // namespace cintrelle
