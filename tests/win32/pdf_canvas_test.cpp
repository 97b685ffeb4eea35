// The PDF writer's file: every offset of its cross-reference table and its
// stream length point where a reader looks, texts go out in WinAnsiEncoding
// with PDF's special characters escaped, and coordinates turn the page's
// tenths of a millimetre, from the top, into points from the bottom; the
// page canvas's strokes, polygons, turned texts and texts cut off at their
// box.
#include "win32/pdf_canvas.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "window/page_layout.h"

namespace cintrelle::win32 {
namespace {

constexpr double kWidth = 2970;
constexpr double kHeight = 2100;

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t begin = text.find(from);
  if (begin == std::string::npos) return {};
  const std::size_t end = text.find(to, begin + from.size());
  return text.substr(begin + from.size(), end - begin - from.size());
}

TEST(PdfCanvasTest, CrossReferencePointsAtEveryObjectAndStartxrefAtTheTable) {
  PdfCanvas pdf(kWidth, kHeight);
  pdf.Text({100, 200, 600, 60}, "Vé (mm) é", PageType(9.5, true), kLeftAligned);
  const std::string file = pdf.Document(L"Abaque de pliage", L"Calculateur de pliage");
  const std::size_t xref = std::stoul(Between(file, "startxref\n", "\n"));
  ASSERT_EQ(file.compare(xref, 5, "xref\n"), 0);
  const std::size_t count = std::stoul(Between(file, "xref\n0 ", "\n"));
  ASSERT_EQ(count, 8u);  // the free entry and seven objects
  std::size_t line = file.find('\n', file.find("65535 f \n", xref)) + 1;
  for (std::size_t object = 1; object < count; ++object, line += 20) {
    const std::size_t offset = std::stoul(file.substr(line, 10));
    const std::string header = std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(file.compare(offset, header.size(), header), 0) << "object " << object;
  }
}

TEST(PdfCanvasTest, StreamLengthIsTheContentsLength) {
  PdfCanvas pdf(kWidth, kHeight);
  pdf.Fill({0, 0, kWidth, kHeight}, kWhite);
  pdf.Line({120, 1990}, {2850, 1990}, kGridLine);
  const std::string file = pdf.Document(L"t", L"c");
  const std::size_t length = std::stoul(Between(file, "/Length ", " "));
  const std::size_t begin = file.find("stream\n") + 7;
  EXPECT_EQ(file.compare(begin + length, 9, "endstream"), 0);
}

struct TextCase {
  const char* name;
  std::string text;
  std::string shown;  // the string operand of Tj
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class PdfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PdfTextTest, GoesOutInWinAnsiEscaped) {
  PdfCanvas pdf(kWidth, kHeight);
  pdf.Text({0, 0, kWidth, 60}, GetParam().text, PageType(10), kLeftAligned);
  const std::string file = pdf.Document(L"t", L"c");
  EXPECT_EQ(Between(file, "Td ", " Tj"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PdfTextTest,
    ::testing::Values(TextCase{"Accents", "épaisseur à", "(\xE9paisseur \xE0)"},
                      TextCase{"SquareAndTimes", "mm² × e²", "(mm\xB2 \xD7 e\xB2)"},
                      TextCase{"Ellipsis", "1…2",
                               "(1\x85"
                               "2)"},
                      TextCase{"Parentheses", "(4 V)", "(\\(4 V\\))"},
                      TextCase{"Backslash", "e \\ Vé", "(e \\\\ V\xE9)"},
                      TextCase{"OutsideTheCodePage", "\u0394L", "(?L)"}),
    testing_support::RowName());

TEST(PdfCanvasTest, PageCoordinatesBecomePointsFromTheBottom) {
  PdfCanvas pdf(kWidth, kHeight);
  pdf.Fill({254, 254, 508, 254}, kRed);  // 1 inch from the left and the top
  const std::string file = pdf.Document(L"t", L"c");
  // A4 landscape: 841.89 x 595.28 points.
  EXPECT_NE(file.find("/MediaBox [0 0 841.89 595.276]"), std::string::npos);
  EXPECT_NE(file.find("1 0 0 rg\n72 451.276 144 72 re f\n"), std::string::npos) << file;
}

// The contents stream alone.
std::string Contents(const PdfCanvas& pdf) {
  const std::string file = pdf.Document(L"t", L"c");
  return Between(file, "stream\n", "endstream");
}

TEST(PdfCanvasTest, AStrokeSaysItsEndsAndCorners) {
  PdfCanvas pdf(kWidth, kHeight);
  pdf.Frame({254, 254, 508, 254}, {kBlack, 7, LineCap::kSquare, LineJoin::kMiter});
  pdf.Line({0, 2100}, {254, 2100}, {kGridColor, 1.5, LineCap::kFlat, LineJoin::kBevel});
  EXPECT_EQ(Contents(pdf),
            "0 0 0 RG\n1.984 w 2 J 0 j\n72 451.276 144 72 re S\n"
            "0.588 0.588 0.588 RG\n0.425 w 0 J 2 j\n0 0 m 72 0 l S\n");
}

// A polygon is a closed path, filled by the non-zero rule, stroked when
// outlined, or both.
TEST(PdfCanvasTest, APolygonIsAClosedPathFilledAndStrokedAsAsked) {
  const PagePoint triangle[] = {{0, 2100}, {254, 2100}, {0, 1846}};
  PdfCanvas filled(kWidth, kHeight);
  filled.Polygon(triangle, kRed, std::nullopt);
  EXPECT_EQ(Contents(filled), "1 0 0 rg\n0 0 m\n72 0 l\n0 72 l\nh f\n");
  PdfCanvas both(kWidth, kHeight);
  both.Polygon(triangle, kRed, Stroke{kBlack, 2, LineCap::kFlat, LineJoin::kMiter});
  EXPECT_EQ(Contents(both).substr(Contents(both).size() - 4), "h B\n");
  PdfCanvas outlined(kWidth, kHeight);
  outlined.Polygon(triangle, std::nullopt, Stroke{kBlack, 2});
  EXPECT_EQ(Contents(outlined).substr(Contents(outlined).size() - 4), "h S\n");
}

// A turned text's line runs along the turn: a quarter turn clockwise on the
// page, down it, is a quarter turn clockwise in the PDF's space too.
TEST(PdfCanvasTest, ATurnedTextRunsAlongItsTurn) {
  PdfCanvas pdf(kWidth, kHeight);
  pdf.TurnedText({254, 254}, 90, {0, -30, 500, 60}, "50", PageType(10), kLeftAligned);
  const std::string contents = Contents(pdf);
  EXPECT_NE(contents.find(" Tf 0 -1 1 0 72 523.276 Tm 0 "), std::string::npos) << contents;
  EXPECT_NE(contents.find(" Td (50) Tj ET"), std::string::npos) << contents;
}

// A text that passes its box is cut off at it, unless it may run past.
TEST(PdfCanvasTest, ATextThatPassesItsBoxIsCutOffAtIt) {
  PdfCanvas cut(kWidth, kHeight);
  cut.Text({254, 254, 50, 254}, "Longueur pliée 1000 mm", PageType(11), kLeftAligned);
  EXPECT_EQ(Contents(cut).rfind("q 72 451.276 14.173 72 re W n\n", 0), 0u) << Contents(cut);
  EXPECT_EQ(Contents(cut).substr(Contents(cut).size() - 2), "Q\n");
  PdfCanvas free(kWidth, kHeight);
  free.Text({254, 254, 50, 254}, "Longueur pliée 1000 mm", PageType(11),
            {Across::kStart, Down::kCentre, false, true});
  PdfCanvas fits(kWidth, kHeight);
  fits.Text({254, 254, 2000, 254}, "Longueur pliée 1000 mm", PageType(11), kLeftAligned);
  for (const PdfCanvas* pdf : {&free, &fits}) {
    EXPECT_EQ(Contents(*pdf).find(" W n"), std::string::npos) << Contents(*pdf);
  }
}

}  // namespace
}  // namespace cintrelle::win32
