#include "win32/arial_text.h"

#include <windows.h>

#include <cstddef>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

namespace {

// Arial, 1000 pixels to the em: widths to a thousandth of a size.
constexpr int kEm = 1000;

// Where capitals and figures stand above the baseline, by half: 0.358 em
// centres them on a line.
constexpr double kCapitalsMiddle = 0.358;

class Measure {
 public:
  Measure() : dc_(CreateCompatibleDC(nullptr)) {
    for (int bold = 0; bold < 2; ++bold) {
      fonts_[bold] = CreateFontW(-kEm, 0, 0, 0, bold != 0 ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                 FALSE, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
      HGDIOBJ before = SelectObject(dc_, fonts_[bold]);
      GetTextMetricsW(dc_, &metrics_[bold]);
      SelectObject(dc_, before);
    }
  }
  ~Measure() {
    DeleteObject(fonts_[0]);
    DeleteObject(fonts_[1]);
    DeleteDC(dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  double Ems(std::wstring_view text, bool bold) {
    HGDIOBJ before = SelectObject(dc_, fonts_[bold ? 1 : 0]);
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc_, before);
    return static_cast<double>(size.cx) / kEm;
  }
  const TEXTMETRICW& Metrics(bool bold) const { return metrics_[bold ? 1 : 0]; }

 private:
  HDC dc_;
  HFONT fonts_[2];
  TEXTMETRICW metrics_[2]{};
};

Measure& TheMeasure() {
  static Measure measure;
  return measure;
}

double Ems(LONG pixels) { return static_cast<double>(pixels) / kEm; }

// The text's lines: at its line breaks, and when it wraps, at the last blank
// that keeps a line within the width (a word wider than the width alone on
// its line).
std::vector<std::wstring> LinesOf(const std::wstring& text, double size, bool bold, bool wrap,
                                  double width) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(L'\n', start);
    const std::wstring paragraph =
        text.substr(start, end == std::wstring::npos ? end : end - start);
    if (!wrap) {
      lines.push_back(paragraph);
    } else {
      std::wstring line;
      std::size_t at = 0;
      while (at <= paragraph.size()) {
        std::size_t blank = paragraph.find(L' ', at);
        if (blank == std::wstring::npos) blank = paragraph.size();
        const std::wstring word = paragraph.substr(at, blank - at);
        const std::wstring longer = line.empty() ? word : line + L' ' + word;
        if (!line.empty() && ArialWidth(longer, size, bold) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = longer;
        }
        at = blank + 1;
      }
      lines.push_back(line);
    }
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

double SetSize(const TextStyle& style) {
  if (style.narrowing.from > 0) return style.size * style.narrowing.to / style.narrowing.from;
  return style.size;
}

double ArialWidth(std::wstring_view text, double size, bool bold) {
  return TheMeasure().Ems(text, bold) * size;
}

double ArialLineHeight(double size, bool bold) {
  const TEXTMETRICW& metrics = TheMeasure().Metrics(bold);
  return Ems(metrics.tmHeight + metrics.tmExternalLeading) * size;
}

SetText PlaceText(const PageBox& box, std::string_view text, const TextStyle& style,
                  TextPlace place) {
  SetText set;
  set.size = SetSize(style);
  const TEXTMETRICW& metrics = TheMeasure().Metrics(style.bold);
  const double line_height = ArialLineHeight(set.size, style.bold);
  const std::vector<std::wstring> lines =
      LinesOf(Wide(text), set.size, style.bold, place.wrap, box.width);
  const double below_first = line_height * static_cast<double>(lines.size() - 1);
  double baseline = 0;
  switch (place.down) {
    case Down::kTop:
      baseline = box.top + Ems(metrics.tmAscent) * set.size;
      break;
    case Down::kCentre:
      baseline = box.top + box.height / 2 + kCapitalsMiddle * set.size - below_first / 2;
      break;
    case Down::kBottom:
      baseline = box.Bottom() - Ems(metrics.tmDescent) * set.size - below_first;
      break;
  }
  set.clipped = line_height * static_cast<double>(lines.size()) > box.height;
  for (const std::wstring& line : lines) {
    const double width = ArialWidth(line, set.size, style.bold);
    double x = box.left;
    if (place.across == Across::kCentre) x = box.left + (box.width - width) / 2;
    if (place.across == Across::kEnd) x = box.Right() - width;
    set.clipped = set.clipped || width > box.width;
    set.lines.push_back({line, x, baseline});
    baseline += line_height;
  }
  set.clipped = set.clipped && !place.overflow;
  return set;
}

double ArialCanvas::TextWidth(std::string_view text, const TextStyle& style) {
  return ArialWidth(Wide(text), SetSize(style), style.bold);
}

double ArialCanvas::LineHeight(const TextStyle& style) {
  return ArialLineHeight(SetSize(style), style.bold);
}

}  // namespace cintrelle::win32
