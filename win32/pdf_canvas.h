// A small PDF writer of our own: one page, filled and stroked rectangles,
// lines and text in the standard Helvetica faces (no font embedded), which
// every PDF reader has. Texts go out in WinAnsiEncoding: French needs no
// more.
#pragma once

#include <string>

#include "win32/page_canvas.h"

namespace cintrelle::win32 {

class PdfCanvas : public PageCanvas {
 public:
  // The sheet's size in page units (tenths of a millimetre).
  PdfCanvas(double page_width, double page_height);

  void Fill(const Box& box, Rgb colour) override;
  void Frame(const Box& box, Rgb colour, double line_width) override;
  void Line(double x1, double y1, double x2, double y2, Rgb colour, double line_width) override;
  void Text(double x, double y, const std::wstring& text, double points, bool bold,
            Rgb colour) override;

  // The whole file, with its title and the program that made it.
  std::string Document(const std::wstring& title, const std::wstring& creator) const;

 private:
  double page_width_;
  double page_height_;
  std::string content_;
};

// Writes the bytes to the file, replacing it whole; false, and the file as it
// was, when it cannot.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);

}  // namespace cintrelle::win32
