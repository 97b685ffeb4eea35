#include "window/flat_blank_dxf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "calc/input_checks.h"
#include "calc/real.h"
#include "calc/utf8.h"
#include "texts/catalogue.h"

namespace cintrelle {

namespace {

constexpr std::string_view kEnd = "\r\n";
constexpr double kTextHeight = 5;

// Code page 1252 from 0x80 to 0x9F; 0 where it has no character.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Decoded(std::string_view sequence) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(sequence[i]));
  };
  switch (sequence.size()) {
    case 1:
      return byte(0);
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
  }
}

void AppendCodePoint(std::string& out, char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  if (control) {
    out += ' ';
  } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    out += static_cast<char>(c);
  } else {
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
      if (kWindows1252High[i] == c) {
        out += static_cast<char>(0x80 + i);
        return;
      }
    }
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(c));
    out += escaped;
  }
}

// A text as a TEXT entity shows it: code page 1252, a byte that is no UTF-8
// as "?". Two "%" or more in a row would start a control code ("%%d" is
// "°"): each is written "%%%", a percent sign. A "\" that would start a code
// point is written as one.
std::string DrawingText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8[i] == '%') {
      const std::size_t run = std::min(utf8.find_first_not_of('%', i), utf8.size()) - i;
      for (std::size_t k = 0; k < run; ++k) out += run > 1 ? "%%%" : "%";
      i += run;
      continue;
    }
    const std::size_t length = CodePointLength(utf8.substr(i));
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    const char32_t c = Decoded(utf8.substr(i, length));
    const std::string_view rest = utf8.substr(i + length);
    if (c == '\\' && (rest.starts_with("U+") || rest.starts_with("M+"))) {
      out += "\\U+005C";
    } else {
      AppendCodePoint(out, c);
    }
    i += length;
  }
  return out;
}

// The shortest digits that read back to the double, in fixed notation; a
// zero of either sign is "0".
std::string Figure(double value) {
  if (value == 0) value = 0;
  char digits[400];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return std::string(digits, result.ptr);
}

std::string Figure(long double value) { return Figure(ToDouble(Real(value))); }

class Dxf {
 public:
  void Group(int code, std::string_view value) {
    char number[8];
    std::snprintf(number, sizeof number, "%3d", code);
    out_ += number;
    out_ += kEnd;
    out_ += value;
    out_ += kEnd;
  }
  void Group(int code, double value) { Group(code, Figure(value)); }
  void Group(int code, int value) { Group(code, std::to_string(value)); }
  void Point(int code, double x, double y) {
    Group(code, x);
    Group(code + 10, y);
    Group(code + 20, 0.0);
  }
  void Entity(std::string_view kind, std::string_view layer) {
    Group(0, kind);
    Group(8, layer);
  }
  void Text(std::string_view layer, double x, double y, double rotation, std::string_view text) {
    Entity("TEXT", layer);
    Point(10, x, y);
    Group(40, kTextHeight);
    Group(1, DrawingText(text));
    if (rotation != 0) Group(50, rotation);
  }
  void Section(std::string_view name) {
    Group(0, "SECTION");
    Group(2, name);
  }
  void EndSection() { Group(0, "ENDSEC"); }
  void Table(std::string_view name, int entries) {
    Group(0, "TABLE");
    Group(2, name);
    Group(70, entries);
  }
  void EndTable() { Group(0, "ENDTAB"); }

  std::string Bytes() {
    Group(0, "EOF");
    return std::move(out_);
  }

 private:
  std::string out_;
};

struct Layer {
  std::string_view name;
  int colour;
};
constexpr std::array<Layer, 5> kLayers = {
    {{"0", 7}, {"CONTOUR", 7}, {"PLI_HAUT", 1}, {"PLI_BAS", 5}, {"TITRE", 3}}};

void AppendTables(Dxf& dxf) {
  dxf.Section("TABLES");
  dxf.Table("LTYPE", 1);
  dxf.Group(0, "LTYPE");
  dxf.Group(2, "CONTINUOUS");
  dxf.Group(70, 0);
  dxf.Group(3, "Solid line");
  dxf.Group(72, 65);
  dxf.Group(73, 0);
  dxf.Group(40, 0.0);
  dxf.EndTable();
  dxf.Table("LAYER", static_cast<int>(kLayers.size()));
  for (const Layer& layer : kLayers) {
    dxf.Group(0, "LAYER");
    dxf.Group(2, layer.name);
    dxf.Group(70, 0);
    dxf.Group(62, layer.colour);
    dxf.Group(6, "CONTINUOUS");
  }
  dxf.EndTable();
  dxf.Table("STYLE", 1);
  dxf.Group(0, "STYLE");
  dxf.Group(2, "STANDARD");
  dxf.Group(70, 0);
  dxf.Group(40, 0.0);
  dxf.Group(41, 1.0);
  dxf.Group(50, 0.0);
  dxf.Group(71, 0);
  dxf.Group(42, kTextHeight);
  dxf.Group(3, "txt");
  dxf.Group(4, "");
  dxf.EndTable();
  dxf.EndSection();
}

std::string TitleText(const FlatBlank& blank, texts::Language language) {
  std::string given_items;
  for (const std::string_view given : {blank.reference, blank.material}) {
    if (!given.empty()) given_items += texts::Text(language, texts::Key::kDxfTitleItem, {given});
  }
  return texts::Text(language, texts::Key::kDxfTitle,
                     {given_items, Figure(blank.part.thickness), Figure(blank.part.total)});
}

}  // namespace

long double BentLength(const WindowFields& window, const NumberFormat& format) {
  const Real length = ReadReal(window.bent_length.Text(), format);
  CheckBentLength(length);
  return length.value();
}

std::vector<double> BendLinePlaces(const FlatLength& part) {
  std::vector<double> places;
  Real edge = part.dimensions.front();  // c1 + δ1 + … + ci
  for (std::size_t i = 0; i < part.deductions.size(); ++i) {
    places.push_back(ToDouble(edge + Real(part.deductions[i]) / 2));
    edge = edge + part.deductions[i];
    edge = edge + part.dimensions[i + 1];
  }
  return places;
}

std::string FlatBlankDxf(const FlatBlank& blank, texts::Language language) {
  const double length = ToDouble(Real(blank.part.total));
  const double width = ToDouble(Real(blank.bent_length));
  const std::vector<double> places = BendLinePlaces(blank.part);

  Dxf dxf;
  dxf.Section("HEADER");
  dxf.Group(9, "$ACADVER");
  dxf.Group(1, "AC1009");
  dxf.Group(9, "$DWGCODEPAGE");
  dxf.Group(3, "ANSI_1252");
  dxf.Group(9, "$INSBASE");
  dxf.Point(10, 0, 0);
  dxf.EndSection();
  AppendTables(dxf);
  dxf.Section("BLOCKS");
  dxf.EndSection();

  dxf.Section("ENTITIES");
  dxf.Entity("POLYLINE", "CONTOUR");
  dxf.Group(66, 1);
  dxf.Point(10, 0, 0);
  dxf.Group(70, 1);  // closed
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{length, 0.0}, std::pair{length, width},
                             std::pair{0.0, width}}) {
    dxf.Entity("VERTEX", "CONTOUR");
    dxf.Point(10, x, y);
  }
  dxf.Entity("SEQEND", "CONTOUR");

  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool up = i >= blank.directions.size() || blank.directions[i] == BendDirection::kUp;
    const std::string_view layer = up ? "PLI_HAUT" : "PLI_BAS";
    dxf.Entity("LINE", layer);
    dxf.Point(10, places[i], 0);
    dxf.Point(11, places[i], width);
    // Upright above the blank, centred on its line.
    dxf.Text(
        layer, places[i] + kTextHeight / 2, width + kTextHeight, 90,
        texts::Text(language, texts::Key::kDxfBendText,
                    {std::to_string(i + 1), Figure(blank.part.angles[i]),
                     DirectionText(up ? BendDirection::kUp : BendDirection::kDown, language)}));
  }
  dxf.Text("TITRE", 0, -2 * kTextHeight, 0, TitleText(blank, language));
  dxf.EndSection();
  return dxf.Bytes();
}

}  // namespace cintrelle
