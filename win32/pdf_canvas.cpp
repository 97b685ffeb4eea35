#include "win32/pdf_canvas.h"

#include <windows.h>

#include <cstdio>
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

std::string Colour(Rgb c, const char* op) {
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

void PdfCanvas::Fill(const Box& box, Rgb colour) {
  content_ += Colour(colour, "rg");
  content_ += Number(box.left * kPoints) + ' ' +
              Number((page_height_ - box.top - box.height) * kPoints) + ' ' +
              Number(box.width * kPoints) + ' ' + Number(box.height * kPoints) + " re f\n";
}

void PdfCanvas::Frame(const Box& box, Rgb colour, double line_width) {
  content_ += Colour(colour, "RG");
  content_ += Number(line_width * kPoints) + " w 2 J 0 j\n";
  content_ += Number(box.left * kPoints) + ' ' +
              Number((page_height_ - box.top - box.height) * kPoints) + ' ' +
              Number(box.width * kPoints) + ' ' + Number(box.height * kPoints) + " re S\n";
}

void PdfCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour, double line_width) {
  content_ += Colour(colour, "RG");
  content_ += Number(line_width * kPoints) + " w\n";
  content_ += Number(x1 * kPoints) + ' ' + Number((page_height_ - y1) * kPoints) + " m " +
              Number(x2 * kPoints) + ' ' + Number((page_height_ - y2) * kPoints) + " l S\n";
}

void PdfCanvas::Text(double x, double y, const std::wstring& text, double points, bool bold,
                     Rgb colour) {
  content_ += Colour(colour, "rg");
  content_ += "BT /" + std::string(bold ? "F2 " : "F1 ") + Number(points) + " Tf " +
              Number(x * kPoints) + ' ' + Number((page_height_ - y) * kPoints) + " Td " +
              LiteralString(text) + " Tj ET\n";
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
