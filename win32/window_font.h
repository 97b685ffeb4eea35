// The window's fonts: the design's raster "MS Sans Serif" 8 pt for labels,
// its bold for edit boxes, where it is installed and a window pixel is a
// design pixel. A raster face has one size: at any other scale, or where it
// is missing, a scalable sans serif that is installed takes its place, sized
// so that every caption and every figure it is given shows whole. A figure
// too wide for its box is drawn in the scalable bold made narrower.
#pragma once

#include <windows.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "texts/language.h"
#include "win32/window_scale.h"
#include "window/design.h"

namespace cintrelle::win32 {

// A text the window shows, and the pixels it may take at the window's scale.
struct TextRoom {
  std::wstring text;
  int room;
  bool bold;  // an edit box's figure
};

// Every caption of the design in `language`, with the pixels before the next control on
// its row (or the window's edge) less the two the design leaves between its
// widest caption and the box beside it.
std::vector<TextRoom> CaptionRooms(const WindowScale& scale,
                                   texts::Language language = texts::Language::kFrench);
// A figure in an edit box: the box less its sunken border, the control's
// margins and the caret after the text.
TextRoom FigureRoom(const WindowScale& scale, const design::Control& box, std::wstring figure);

struct WindowFace {
  std::wstring name;  // empty: the system's sans serif
  int pixels;         // the letters' height
  bool raster;        // the design's own face
};

// Whether a face of that name is installed.
bool Installed(HDC dc, const wchar_t* face);

// The face and size the window shows its texts in, measured on `dc`.
WindowFace ChooseWindowFace(HDC dc, const WindowScale& scale, std::span<const TextRoom> texts);

HFONT CreateWindowFont(const WindowFace& face, int weight, int average_width = 0);

class WindowFonts {
 public:
  WindowFonts(const WindowScale& scale, std::span<const TextRoom> texts);
  ~WindowFonts();
  WindowFonts(const WindowFonts&) = delete;
  WindowFonts& operator=(const WindowFonts&) = delete;

  const WindowFace& Face() const { return face_; }
  HFONT Label() const { return label_; }
  HFONT Edit() const { return edit_; }
  // The scalable bold at the edit font's height, its letters `average_width`
  // pixels wide on average (0: as the face draws them), made once.
  HFONT Condensed(int average_width);

 private:
  WindowFace face_;
  WindowFace condensed_face_;
  HFONT label_;
  HFONT edit_;
  std::map<int, HFONT> condensed_;
};

}  // namespace cintrelle::win32
