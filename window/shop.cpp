#include "window/shop.h"

#include <algorithm>

#include "calc/errors.h"
#include "calc/real.h"
#include "calc/utf8.h"
#include "texts/catalogue.h"

namespace cintrelle {

namespace {

constexpr CellKind kText = CellKind::kText;
constexpr CellKind kReal = CellKind::kReal;

constexpr ShopColumn Name(std::string_view key, std::string_view caption) {
  return {key, caption, "", kText, true, CellLimit::kNone, ""};
}

constexpr std::array kPressColumns = {
    Name("nom", "Presse"),
    ShopColumn{"capacite", "Capacité", "t", kReal, false, CellLimit::kPositive,
               "La capacité doit être supérieure à 0 t"},
    ShopColumn{"longueur_utile", "Longueur utile", "mm", kReal, false, CellLimit::kPositive,
               "La longueur utile doit être supérieure à 0 mm"},
    ShopColumn{"marge", "Marge", "%", kReal, false, CellLimit::kPercent,
               "La marge doit être comprise entre 0 et moins de 100 %"},
};
constexpr std::array kDieColumns = {
    Name("nom", "Matrice"),
    ShopColumn{"ve", "Vé", "mm", CellKind::kInteger, true, CellLimit::kPositive,
               "Le vé doit être supérieur à 0 mm"},
    ShopColumn{"angle", "Angle", "d°", kReal, false, CellLimit::kAngle,
               "L'angle de la matrice doit être supérieur à 0 et inférieur ou égal à 180 degrés"},
    ShopColumn{"charge", "Charge admissible", "t/m", kReal, false, CellLimit::kPositive,
               "La charge admissible doit être supérieure à 0 t/m"},
};
constexpr std::array kPunchColumns = {
    Name("nom", "Poinçon"),
    ShopColumn{"rayon", "Rayon de pointe", "mm", kReal, false, CellLimit::kNonNegative,
               "Le rayon de pointe ne peut pas être négatif"},
    ShopColumn{"angle", "Angle", "d°", kReal, false, CellLimit::kAngle,
               "L'angle du poinçon doit être supérieur à 0 et inférieur ou égal à 180 degrés"},
    ShopColumn{"charge", "Charge admissible", "t/m", kReal, false, CellLimit::kPositive,
               "La charge admissible doit être supérieure à 0 t/m"},
};
constexpr std::array kMaterialColumns = {
    Name("designation", "Matériau"),
    ShopColumn{"re", "Re", "N/mm²", kReal, false, CellLimit::kPositive,
               "Re doit être supérieure à 0 N/mm²"},
    ShopColumn{"rm_min", "Rm min", "N/mm²", kReal, false, CellLimit::kPositive,
               "Rm doit être supérieure à 0 N/mm²"},
    ShopColumn{"rm_max", "Rm max", "N/mm²", kReal, false, CellLimit::kPositive,
               "Rm doit être supérieure à 0 N/mm²"},
    ShopColumn{"allongement", "A%", "%", kReal, false, CellLimit::kNonNegative,
               "A% ne peut pas être négatif"},
    ShopColumn{"source", "Source", "", kText, false, CellLimit::kNone, ""},
};

// The window's own messages for the bend's inputs (calc/input_checks.h).
constexpr std::array kMeasuredColumns = {
    ShopColumn{"materiau", "Matériau", "", kText, true, CellLimit::kNone,
               "Le matériau ne peut pas être vide"},
    ShopColumn{"epaisseur", "Epaisseur", "mm", kReal, true, CellLimit::kPositive,
               "L'épaisseur doit être supérieure à 0 mm"},
    ShopColumn{"ve", "Vé", "mm", CellKind::kInteger, true, CellLimit::kPositive,
               "Le vé doit être supérieur à 0 mm"},
    ShopColumn{"angle", "Angle du pli", "d°", kReal, true, CellLimit::kAngle,
               "L'angle du pli doit être supérieur à 0 et inférieur ou égal à 180 degrés"},
    ShopColumn{"deltal", "DeltaL mesuré", "mm", kReal, true, CellLimit::kNone, ""},
    ShopColumn{"note", "Note", "", kText, false, CellLimit::kNone, ""},
};

constexpr std::array<ShopTableSpec, 5> kTables = {{
    {ShopTable::kPresses, "presses", "presse", "Presses", kPressColumns},
    {ShopTable::kDies, "matrices", "matrice", "Matrices", kDieColumns},
    {ShopTable::kPunches, "poincons", "poinçon", "Poinçons", kPunchColumns},
    {ShopTable::kShopMaterials, "materiaux", "matériau", "Matériaux", kMaterialColumns},
    {ShopTable::kMeasuredDeductions, "deltal_mesures", "DeltaL mesuré", "DeltaL mesurés",
     kMeasuredColumns},
}};

bool WithinLimit(CellLimit limit, long double x) {
  switch (limit) {
    case CellLimit::kNone:
      return true;
    case CellLimit::kPositive:
      return x > 0;
    case CellLimit::kPercent:
      return x >= 0 && x < 100;
    case CellLimit::kAngle:
      return x > 0 && x <= 180;
    case CellLimit::kNonNegative:
      return x >= 0;
  }
  return false;
}

}  // namespace

std::span<const ShopTableSpec> ShopTables() { return kTables; }

const ShopTableSpec& SpecOf(ShopTable table) { return kTables[static_cast<std::size_t>(table)]; }

const ShopTableSpec* TableNamed(std::string_view key) {
  for (const ShopTableSpec& spec : kTables) {
    if (spec.key == key) return &spec;
  }
  return nullptr;
}

std::string TableKeys(texts::Language language) {
  std::vector<std::string> keys;
  for (const ShopTableSpec& table : kTables) keys.emplace_back(table.key);
  return texts::ListText(language, texts::ListKind::kOr, keys);
}

bool Shop::Empty() const {
  return kept.empty() && std::all_of(tables.begin(), tables.end(),
                                     [](const std::vector<ShopRow>& t) { return t.empty(); });
}

namespace {

// A text as every writer writes it: a NUL byte, or a byte that is not part
// of well-formed UTF-8, as U+FFFD; kept so, it reads back the same from the
// file and from a CSV file.
std::string WellFormed(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const std::size_t length = text.front() == '\0' ? 0 : CodePointLength(text);
    if (length == 0) {
      kept += "\xEF\xBF\xBD";
      text.remove_prefix(1);
      continue;
    }
    kept += text.substr(0, length);
    text.remove_prefix(length);
  }
  return kept;
}

}  // namespace

std::string CheckedCell(const ShopColumn& column, const std::string& text,
                        const NumberFormat& format) {
  if (column.kind == CellKind::kText) {
    if (column.required && text.empty()) {
      throw ImpossibleInput(column.out_of_limit.empty()
                                ? std::string("Le nom ne peut pas être vide")
                                : std::string(column.out_of_limit));
    }
    return WellFormed(text);
  }
  if (text.empty() && !column.required) return {};
  if (column.kind == CellKind::kInteger) {
    const std::int32_t value = ReadInteger(text);
    if (!WithinLimit(column.limit, value)) throw ImpossibleInput(std::string(column.out_of_limit));
    return IntegerText(value);
  }
  // Kept as the file keeps it, a double: the text then reads back to the
  // same value from the file, a CSV file or the editor.
  const std::string kept =
      FormatReal(static_cast<long double>(ToDouble(ReadReal(text, format))), NumberFormat{});
  if (!WithinLimit(column.limit, ReadReal(kept, NumberFormat{}))) {
    throw ImpossibleInput(std::string(column.out_of_limit));
  }
  return kept;
}

std::string ShownCell(const ShopColumn& column, const std::string& text,
                      const NumberFormat& format) {
  if (column.kind != CellKind::kReal || text.empty()) return text;
  return FormatReal(ReadReal(text, NumberFormat{}), format);
}

std::optional<long double> CellValue(const ShopRow& row, std::size_t column) {
  if (column >= row.size() || row[column].empty()) return std::nullopt;
  return ReadReal(row[column], NumberFormat{});
}

const ShopRow* RowNamed(const Shop& shop, ShopTable table, std::string_view name) {
  for (const ShopRow& row : shop.Rows(table)) {
    if (!row.empty() && row.front() == name) return &row;
  }
  return nullptr;
}

}  // namespace cintrelle
