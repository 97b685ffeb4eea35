#include "win32/window_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "win32/wide_text.h"
#include "window/design_texts.h"

namespace cintrelle::win32 {

namespace {

// Letters this many design pixels high in a scalable face stay within the
// design's label widths, in a face as wide as MS Sans Serif; a wider face
// goes down from there, to this at the smallest.
constexpr double kScalablePixels = 10;
constexpr double kSmallestPixels = 6;

// MS Sans Serif's scalable successor, then faces of about its widths, then
// a wider one that Linux desktops have.
constexpr std::array<const wchar_t*, 6> kScalableFaces = {
    L"Microsoft Sans Serif", L"Arial",  L"Liberation Sans",
    L"Nimbus Sans",          L"Tahoma", L"DejaVu Sans"};

std::wstring ScalableFace(HDC dc) {
  for (const wchar_t* face : kScalableFaces) {
    if (Installed(dc, face)) return face;
  }
  return {};
}

bool EveryTextFits(HDC dc, const WindowFace& face, std::span<const TextRoom> texts) {
  HFONT regular = CreateWindowFont(face, FW_NORMAL);
  HFONT bold = CreateWindowFont(face, FW_BOLD);
  HGDIOBJ before = SelectObject(dc, regular);
  const bool fit = std::all_of(texts.begin(), texts.end(), [&](const TextRoom& t) {
    SelectObject(dc, t.bold ? bold : regular);
    SIZE size{};
    GetTextExtentPoint32W(dc, t.text.c_str(), static_cast<int>(t.text.size()), &size);
    return size.cx <= t.room;
  });
  SelectObject(dc, before);
  DeleteObject(regular);
  DeleteObject(bold);
  return fit;
}

int Pixels(double design_pixels, const WindowScale& scale) {
  return static_cast<int>(std::lround(design_pixels * scale.Factor()));
}

}  // namespace

std::vector<TextRoom> CaptionRooms(const WindowScale& scale, texts::Language language) {
  std::vector<TextRoom> rooms;
  for (const design::Control& c : design::kControls) {
    if (c.kind != design::Kind::Label) continue;
    rooms.push_back({Wide(design::CaptionIn(c, language)),
                     scale.Of(design::NextOnRow(c)) - scale.Of(c.left) - design::kCaptionGap,
                     false});
  }
  return rooms;
}

TextRoom FigureRoom(const WindowScale& scale, const design::Control& box, std::wstring figure) {
  // Two pixels of border on each side, as many of margin at the most.
  constexpr int kBorderAndMargin = 4;
  const RECT r = scale.Of(box);
  return {std::move(figure), r.right - r.left - 2 * kBorderAndMargin - 1, true};
}

bool Installed(HDC dc, const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found_pointer) -> int {
        *reinterpret_cast<bool*>(found_pointer) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

WindowFace ChooseWindowFace(HDC dc, const WindowScale& scale, std::span<const TextRoom> texts) {
  // The raster face has one size, 13 pixels: it serves only where a window
  // pixel is a design pixel. Asked for where it is missing, Windows would
  // give any face at all, however wide.
  const std::wstring design_face = Wide(design::kWindow.font_family);
  if (scale.Factor() == 1 && Installed(dc, design_face.c_str())) {
    return {design_face, Pixels(design::kWindow.font_points * 96.0 / 72.0, scale), true};
  }
  WindowFace face{ScalableFace(dc), Pixels(kScalablePixels, scale), false};
  const int smallest = std::max(1, Pixels(kSmallestPixels, scale));
  while (face.pixels > smallest && !EveryTextFits(dc, face, texts)) --face.pixels;
  return face;
}

HFONT CreateWindowFont(const WindowFace& face, int weight, int average_width) {
  return CreateFontW(-face.pixels, average_width, 0, 0, weight, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face.name.c_str());
}

WindowFonts::WindowFonts(const WindowScale& scale, std::span<const TextRoom> texts) {
  HDC dc = GetDC(nullptr);
  face_ = ChooseWindowFace(dc, scale, texts);
  // The raster face cannot be made narrower: its scalable successor can.
  condensed_face_ = face_.raster ? WindowFace{ScalableFace(dc), face_.pixels, false} : face_;
  ReleaseDC(nullptr, dc);
  label_ = CreateWindowFont(face_, FW_NORMAL);
  edit_ = CreateWindowFont(face_, FW_BOLD);
}

WindowFonts::~WindowFonts() {
  DeleteObject(label_);
  DeleteObject(edit_);
  for (const auto& [width, font] : condensed_) DeleteObject(font);
}

HFONT WindowFonts::Condensed(int average_width) {
  auto it = condensed_.find(average_width);
  if (it == condensed_.end()) {
    it =
        condensed_.emplace(average_width, CreateWindowFont(condensed_face_, FW_BOLD, average_width))
            .first;
  }
  return it->second;
}

}  // namespace cintrelle::win32
