// The error box's text: the user's own text isolated, so that it cannot turn
// the French sentence around, with anything that could break out of the
// isolation or would not show shown as U+FFFD; and, in the desktop's message
// font, nothing drawn that the rule added but meant to be unseen.
#include "win32/error_box.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "win32/modal_dialog.h"

#include "tests/support/row_name.h"
#include "win32/wide_text.h"

namespace cintrelle::win32 {
namespace {

struct ShownCase {
  const char* name;
  ErrorText text;
  std::wstring shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ShownErrorTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownErrorTextTest, IsolatesTheQuotedText) {
  EXPECT_EQ(ShownErrorText(GetParam().text), GetParam().shown);
}

// "'x' n'est pas..." with the quoted x at byte 1.
ErrorText Quoting(const std::string& quoted) {
  return {"'" + quoted + "' n'est pas une valeur.", 1, quoted.size()};
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownErrorTextTest,
    ::testing::Values(ShownCase{"NothingQuoted",
                                {"Débordement en virgule flottante.", 0, 0},
                                L"Débordement en virgule flottante."},
                      ShownCase{"Plain", Quoting("9x"), L"'\u20689x\u2069' n'est pas une valeur."},
                      ShownCase{"Hebrew", Quoting("\xD7\x90\x31"),
                                L"'\u2068\u05D01\u2069' n'est pas une valeur."},
                      ShownCase{"ControlCharacters", Quoting("a\tb\x7F"),
                                L"'\u2068a\uFFFDb\uFFFD\u2069' n'est pas une valeur."},
                      ShownCase{"PopDirectionalIsolate", Quoting("\xE2\x81\xA9x"),
                                L"'\u2068\uFFFDx\u2069' n'est pas une valeur."},
                      ShownCase{"RightToLeftOverride", Quoting("\xE2\x80\xAEx"),
                                L"'\u2068\uFFFDx\u2069' n'est pas une valeur."},
                      ShownCase{"LineSeparator", Quoting("\xE2\x80\xA8"),
                                L"'\u2068\uFFFD\u2069' n'est pas une valeur."}),
    testing_support::RowName());

// The pixels the message font draws of a text on one line.
std::vector<DWORD> Drawn(std::wstring_view text) {
  constexpr int kWidth = 1200;
  constexpr int kHeight = 40;
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HFONT font = CreateMessageFont(GetDpiForSystem());
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  HGDIOBJ old_font = SelectObject(dc, font);
  RECT all{0, 0, kWidth, kHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &all, DT_SINGLELINE | DT_NOPREFIX);
  GdiFlush();
  std::vector<DWORD> pixels(static_cast<const DWORD*>(bits),
                            static_cast<const DWORD*>(bits) + kWidth * kHeight);
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

bool Formatting(wchar_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

TEST(MessageFontTest, TheBoxDrawsOnlyTheCharactersMeantToBeSeen) {
  // Under wine, GDI draws an isolate as an empty box ("□x□").
  for (const std::string& typed : {std::string("9x"), std::string("a\tb\x7F"), std::string(60, '9'),
                                   std::string("\xE2\x80\xAEx")}) {
    for (const std::size_t kept : {kWholeQuotedText, std::size_t{10}}) {
      const std::wstring shown = win32::ShownErrorText(Quoting(typed), MessageFontShows, kept);
      std::wstring seen;
      for (const wchar_t c : shown) {
        if (!Formatting(c)) seen += c;
      }
      EXPECT_EQ(Drawn(shown), Drawn(seen))
          << "a character meant to be unseen shows in '" << Utf8(shown) << "'";
      // What the rule put for a hidden character or a cut has a glyph.
      std::vector<WORD> glyphs(seen.size());
      HDC dc = CreateCompatibleDC(nullptr);
      HFONT font = CreateMessageFont(GetDpiForSystem());
      HGDIOBJ before = SelectObject(dc, font);
      GetGlyphIndicesW(dc, seen.c_str(), static_cast<int>(seen.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS);
      SelectObject(dc, before);
      DeleteObject(font);
      DeleteDC(dc);
      for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(glyphs[i], 0xFFFF)
            << "U+" << std::hex << static_cast<int>(seen[i]) << " has no glyph in the message font";
      }
    }
  }
}

}  // namespace
}  // namespace cintrelle::win32
