// A small PDF writer of our own: one page of the page canvas
// (window/page_canvas.h), its rectangles, lines and polygons filled and
// stroked, and its texts in the standard Helvetica faces (no font
// embedded), which every PDF reader has and whose widths are Arial's
// (win32/arial_text.h). Texts go out in WinAnsiEncoding: French needs no
// more. A turned text is never cut off at its box.
//
//   PdfCanvas pdf(kPageWidthUnits, kPageHeightUnits);
//   PaintFlatLengthPage(pdf, sheet);
//   WriteFileBytes(path, pdf.Document(Wide(kFlatLengthDocument), creator));
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "win32/arial_text.h"
#include "window/page_canvas.h"

namespace cintrelle::win32 {

class PdfCanvas : public ArialCanvas {
 public:
  // The sheet's size in page units (tenths of a millimetre).
  PdfCanvas(double page_width, double page_height);

  void Fill(const PageBox& box, Color color) override;
  void Frame(const PageBox& box, const Stroke& stroke) override;
  void Line(PagePoint from, PagePoint to, const Stroke& stroke) override;
  void Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
               std::optional<Stroke> outline) override;
  void Text(const PageBox& box, std::string_view text, const TextStyle& style,
            TextPlace place) override;
  void TurnedText(PagePoint origin, double degrees, const PageBox& box, std::string_view text,
                  const TextStyle& style, TextPlace place) override;

  // The whole file, with its title and the program that made it.
  std::string Document(const std::wstring& title, const std::wstring& creator) const;

 private:
  std::string X(double x) const;
  std::string Y(double y) const;
  std::string BoxOf(const PageBox& box) const;
  void Stroking(const Stroke& stroke);
  void Lines(const SetText& set, bool bold, Color ink, const std::string& matrix);

  double page_width_;
  double page_height_;
  std::string content_;
};

// Writes the bytes to the file, replacing it whole; false, and the file as it
// was, when it cannot.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);

}  // namespace cintrelle::win32
