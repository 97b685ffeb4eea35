// The window's face, measured with the fonts of the machine it runs on (under
// wine: a prefix of its own, without the raster fonts): the design's raster
// "MS Sans Serif" where it is installed and a window pixel is a design
// pixel, else a scalable face that is installed, at a size where every
// caption leaves the design's two pixels before the control beside it and
// every start-up figure fits its box.
#include "win32/window_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/wide_text.h"
#include "window/design.h"

namespace cintrelle::win32 {
namespace {

// wine's copy of the raster face, where Debian's fonts-wine puts it.
constexpr wchar_t kRasterFaceFile[] = L"Z:\\usr\\share\\wine\\fonts\\sserife.fon";

class MemoryDc {
 public:
  MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDc() { DeleteDC(dc_); }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// The captions, in the window's language, and the start-up figures.
std::vector<TextRoom> DesignTexts(const WindowScale& scale,
                                  texts::Language language = texts::Language::kFrench) {
  const std::vector<std::pair<const char*, const wchar_t*>> figures = {
      {"ed_ep", L"1"},    {"ed_angle_pli", L"90"},  {"Ed_long", L"1000"},
      {"Ed_force", L"9"}, {"Ed_bord_mini", L"4.2"}, {"Ed_dl", L"-1.9"},
      {"Ed_p", L"2.17"},  {"Ed_tdef", L"33"},       {"Ed_cor", L"-0.02"},
      {"Ed_re", L"235"},  {"Ed_apcent", L"33"},     {"Ed_veconseil", L"6 - 8"},
      {"ed_ve", L"6"},    {"Ed_ri", L"1"},          {"Ed_redux", L"2.9"}};
  std::vector<TextRoom> texts = CaptionRooms(scale, language);
  for (const auto& [name, figure] : figures) {
    texts.push_back(FigureRoom(scale, design::Get(name), figure));
  }
  return texts;
}

std::wstring FaceDrawn(HDC dc, HFONT font) {
  HGDIOBJ before = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, before);
  return face;
}

LONG Extent(HDC dc, HFONT font, const std::wstring& text) {
  HGDIOBJ before = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, before);
  return size.cx;
}

void ExpectEveryTextWhole(double factor, texts::Language language) {
  const MemoryDc dc;
  const WindowScale scale(factor);
  const std::vector<TextRoom> texts = DesignTexts(scale, language);
  const WindowFace face = ChooseWindowFace(dc.Get(), scale, texts);
  HFONT regular = CreateWindowFont(face, FW_NORMAL);
  HFONT bold = CreateWindowFont(face, FW_BOLD);
  // The face drawn is the one chosen, not one Windows puts in its place.
  EXPECT_FALSE(face.name.empty());
  EXPECT_EQ(FaceDrawn(dc.Get(), regular), face.name);
  if (face.raster) {
    // The design's own face and size, where the design's widths are its own.
    EXPECT_EQ(scale.Factor(), 1);
    EXPECT_EQ(face.name, L"MS Sans Serif");
    EXPECT_EQ(face.pixels, 11);
  } else {
    EXPECT_GT(face.pixels, 0);
    for (const TextRoom& t : texts) {
      EXPECT_LE(Extent(dc.Get(), t.bold ? bold : regular, t.text), t.room) << Utf8(t.text);
    }
  }
  DeleteObject(regular);
  DeleteObject(bold);
}

class WindowFaceTest : public ::testing::TestWithParam<double> {};

TEST_P(WindowFaceTest, AnInstalledFaceInWhichEveryTextShowsWhole) {
  ExpectEveryTextWhole(GetParam(), texts::Language::kFrench);
}

// The English captions, each measured in its place as the French are.
TEST_P(WindowFaceTest, AnInstalledFaceInWhichEveryEnglishTextShowsWhole) {
  ExpectEveryTextWhole(GetParam(), texts::Language::kEnglish);
}

// The design's scale, an 800 x 600 screen, 120 and 144 dots per inch.
INSTANTIATE_TEST_SUITE_P(Scales, WindowFaceTest, ::testing::Values(1.0, 0.952, 1.25, 1.5));

TEST(WindowFaceTest, TextsThatFitNowhereGetTheSmallestSizeAndStillAFont) {
  const MemoryDc dc;
  const std::vector<TextRoom> texts = {{L"Vés recommandés", 0, false}};
  const WindowFace face = ChooseWindowFace(dc.Get(), WindowScale(1.25), texts);
  EXPECT_FALSE(face.raster);
  EXPECT_EQ(face.pixels, 8);  // 6 design pixels at 1.25, rounded
}

TEST(WindowFaceTest, TheRasterFaceWhereItIsInstalledAndOnlyAtTheDesignScale) {
  const MemoryDc dc;
  // Windows has it; a wine prefix without the raster fonts is given wine's,
  // for this process alone.
  const bool added = !Installed(dc.Get(), L"MS Sans Serif") &&
                     AddFontResourceExW(kRasterFaceFile, FR_PRIVATE, nullptr) > 0;
  ASSERT_TRUE(added || Installed(dc.Get(), L"MS Sans Serif"));
  const WindowFace at_design =
      ChooseWindowFace(dc.Get(), WindowScale(1), DesignTexts(WindowScale(1)));
  EXPECT_TRUE(at_design.raster);
  EXPECT_EQ(at_design.name, L"MS Sans Serif");
  EXPECT_EQ(at_design.pixels, 11);
  const WindowFace grown =
      ChooseWindowFace(dc.Get(), WindowScale(1.25), DesignTexts(WindowScale(1.25)));
  EXPECT_FALSE(grown.raster);
  EXPECT_NE(grown.name, L"MS Sans Serif");
  if (added) RemoveFontResourceExW(kRasterFaceFile, FR_PRIVATE, nullptr);
}

// The raster face has one size: the English captions must fit their places
// in it as the design's French do, or they would run under the box beside.
TEST(WindowFaceTest, EveryEnglishCaptionFitsItsPlaceInTheRasterFace) {
  const MemoryDc dc;
  const bool added = !Installed(dc.Get(), L"MS Sans Serif") &&
                     AddFontResourceExW(kRasterFaceFile, FR_PRIVATE, nullptr) > 0;
  ASSERT_TRUE(added || Installed(dc.Get(), L"MS Sans Serif"));
  const WindowScale scale(1);
  const std::vector<TextRoom> texts = CaptionRooms(scale, texts::Language::kEnglish);
  const WindowFace face = ChooseWindowFace(dc.Get(), scale, texts);
  ASSERT_TRUE(face.raster);
  HFONT regular = CreateWindowFont(face, FW_NORMAL);
  for (const TextRoom& t : texts)
    EXPECT_LE(Extent(dc.Get(), regular, t.text), t.room) << Utf8(t.text);
  DeleteObject(regular);
  if (added) RemoveFontResourceExW(kRasterFaceFile, FR_PRIVATE, nullptr);
}

}  // namespace
}  // namespace cintrelle::win32
