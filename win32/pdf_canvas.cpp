#include "win32/pdf_canvas.h"

#include <windows.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>
#include <vector>

namespace cintrelle::win32 {

namespace {

// Points per page unit.
constexpr double kPoints = 72.0 / 254.0;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Colour(Color c, const char* op) {
  return Number(c.r / 255.0) + ' ' + Number(c.g / 255.0) + ' ' + Number(c.b / 255.0) + ' ' + op +
         '\n';
}

// A PDF string in WinAnsiEncoding (code page 1252), escaped.
std::string LiteralString(const std::wstring& text) {
  std::string out = "(";
  for (const wchar_t c : text) {
    char byte = '?';
    BOOL lost = FALSE;
    WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &c, 1, &byte, 1, "?", &lost);
    if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
    out += byte;
  }
  return out + ")";
}

// A text string of the document's information, in UTF-16 with its mark.
std::string InfoString(const std::wstring& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out = "<FEFF";
  for (const wchar_t c : text) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  }
  return out + ">";
}

}  // namespace

PdfCanvas::PdfCanvas(double page_width, double page_height)
    : page_width_(page_width), page_height_(page_height) {}

std::string PdfCanvas::X(double x) const { return Number(x * kPoints); }
std::string PdfCanvas::Y(double y) const { return Number((page_height_ - y) * kPoints); }

std::string PdfCanvas::BoxOf(const PageBox& box) const {
  return X(box.left) + ' ' + Y(box.Bottom()) + ' ' + Number(box.width * kPoints) + ' ' +
         Number(box.height * kPoints) + " re";
}

void PdfCanvas::Stroking(const Stroke& stroke) {
  content_ += Colour(stroke.color, "RG");
  content_ += Number(stroke.width * kPoints) + " w " +
              (stroke.cap == LineCap::kFlat ? "0 J " : "2 J ") +
              (stroke.join == LineJoin::kMiter ? "0 j\n" : "2 j\n");
}

void PdfCanvas::Fill(const PageBox& box, Color color) {
  content_ += Colour(color, "rg");
  content_ += BoxOf(box) + " f\n";
}

void PdfCanvas::Frame(const PageBox& box, const Stroke& stroke) {
  Stroking(stroke);
  content_ += BoxOf(box) + " S\n";
}

void PdfCanvas::Line(PagePoint from, PagePoint to, const Stroke& stroke) {
  Stroking(stroke);
  content_ += X(from.x) + ' ' + Y(from.y) + " m " + X(to.x) + ' ' + Y(to.y) + " l S\n";
}

void PdfCanvas::Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
                        std::optional<Stroke> outline) {
  if (points.empty() || (!fill && !outline)) return;
  if (fill) content_ += Colour(*fill, "rg");
  if (outline) Stroking(*outline);
  for (std::size_t i = 0; i < points.size(); ++i) {
    content_ += X(points[i].x) + ' ' + Y(points[i].y) + (i == 0 ? " m\n" : " l\n");
  }
  content_ += fill && outline ? "h B\n" : fill ? "h f\n" : "h S\n";
}

void PdfCanvas::Lines(const SetText& set, bool bold, Color ink, const std::string& matrix) {
  content_ += Colour(ink, "rg");
  for (const SetLine& line : set.lines) {
    content_ += "BT /" + std::string(bold ? "F2 " : "F1 ") + Number(set.size * kPoints) + " Tf ";
    content_ += matrix.empty() ? X(line.x) + ' ' + Y(line.baseline) + " Td "
                               : matrix + ' ' + Number(line.x * kPoints) + ' ' +
                                     Number(-line.baseline * kPoints) + " Td ";
    content_ += LiteralString(line.text) + " Tj ET\n";
  }
}

void PdfCanvas::Text(const PageBox& box, std::string_view text, const TextStyle& style,
                     TextPlace place) {
  const SetText set = PlaceText(box, text, style, place);
  if (set.clipped) content_ += "q " + BoxOf(box) + " W n\n";
  Lines(set, style.bold, style.ink, {});
  if (set.clipped) content_ += "Q\n";
}

void PdfCanvas::TurnedText(PagePoint origin, double degrees, const PageBox& box,
                           std::string_view text, const TextStyle& style, TextPlace place) {
  // Clockwise on the page, whose y runs down, is clockwise on the PDF's,
  // whose y runs up: the text's line turns by -degrees there.
  const double radians = degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  const std::string matrix = Number(cos) + ' ' + Number(-sin) + ' ' + Number(sin) + ' ' +
                             Number(cos) + ' ' + X(origin.x) + ' ' + Y(origin.y) + " Tm";
  Lines(PlaceText(box, text, style, place), style.bold, style.ink, matrix);
}

std::string PdfCanvas::Document(const std::wstring& title, const std::wstring& creator) const {
  const std::string width = Number(page_width_ * kPoints);
  const std::string height = Number(page_height_ * kPoints);
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + ' ' + height +
          "] /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> /Contents 4 0 R >>",
      "<< /Length " + std::to_string(content_.size()) + " >>\nstream\n" + content_ + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
      "<< /Title " + InfoString(title) + " /Creator " + InfoString(creator) + " >>",
  };
  // A binary comment after the header: the file is not text.
  std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(file.size());
    file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = file.size();
  file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    file += entry;
  }
  file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
          " /Root 1 0 R /Info 7 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return file;
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  // Written beside it first: a file that cannot be written whole is left as
  // it was.
  const std::wstring partial = path + L".partiel";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
      written == bytes.size();
  const bool closed = CloseHandle(file) != 0;
  if (whole && closed && MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return true;
  }
  DeleteFileW(partial.c_str());
  return false;
}

}  // namespace cintrelle::win32
