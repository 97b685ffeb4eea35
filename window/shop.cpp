/*
 * Describes the shop's tables as constant data and checks, keeps and shows their cells from that
 * description. A typed text goes through CheckedCell, which returns the form to be stored: numbers
 * with "." whatever the window's separator, texts as well-formed UTF-8. ShownCell and CellValue
 * read that stored form back, so they rely on cells having passed the check. The tables' order and
 * the columns' order are also the indexes by which rows are reached.
 */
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

using texts::Key;

constexpr ShopColumn Name(std::string_view key, Key caption) {
  return {key, caption, "", kText, true, CellLimit::kNone, std::nullopt};
}

// The order here and in the arrays below must stay that of the position constants in shop.h, since
// a row's cells are found by index. A column moved here alone would make press::kMargin, 3, read
// another quantity.
constexpr std::array kPressColumns = {
    Name("nom", Key::kShopColumnPress),
    ShopColumn{"capacite", Key::kShopColumnCapacity, "t", kReal, false, CellLimit::kPositive,
               Key::kShopCapacityNotPositive},
    ShopColumn{"longueur_utile", Key::kShopColumnWorkingLength, "mm", kReal, false,
               CellLimit::kPositive, Key::kShopWorkingLengthNotPositive},
    ShopColumn{"marge", Key::kShopColumnMargin, "%", kReal, false, CellLimit::kPercent,
               Key::kShopMarginOutOfRange},
};
constexpr std::array kDieColumns = {
    Name("nom", Key::kShopColumnDie),
    ShopColumn{"ve", Key::kShopColumnDieWidth, "mm", CellKind::kInteger, true, CellLimit::kPositive,
               Key::kShopDieWidthNotPositive},
    ShopColumn{"angle", Key::kShopColumnAngle, "d°", kReal, false, CellLimit::kAngle,
               Key::kShopDieAngleOutOfRange},
    ShopColumn{"charge", Key::kShopColumnAllowableLoad, "t/m", kReal, false, CellLimit::kPositive,
               Key::kShopAllowableLoadNotPositive},
};
constexpr std::array kPunchColumns = {
    Name("nom", Key::kShopColumnPunch),
    ShopColumn{"rayon", Key::kShopColumnTipRadius, "mm", kReal, false, CellLimit::kNonNegative,
               Key::kShopTipRadiusNegative},
    ShopColumn{"angle", Key::kShopColumnAngle, "d°", kReal, false, CellLimit::kAngle,
               Key::kShopPunchAngleOutOfRange},
    ShopColumn{"charge", Key::kShopColumnAllowableLoad, "t/m", kReal, false, CellLimit::kPositive,
               Key::kShopAllowableLoadNotPositive},
};
constexpr std::array kMaterialColumns = {
    Name("designation", Key::kShopColumnMaterial),
    ShopColumn{"re", Key::kShopColumnRe, "N/mm²", kReal, false, CellLimit::kPositive,
               Key::kYieldStrengthNotPositive},
    ShopColumn{"rm_min", Key::kShopColumnRmMin, "N/mm²", kReal, false, CellLimit::kPositive,
               Key::kShopTensileStrengthNotPositive},
    ShopColumn{"rm_max", Key::kShopColumnRmMax, "N/mm²", kReal, false, CellLimit::kPositive,
               Key::kShopTensileStrengthNotPositive},
    ShopColumn{"allongement", Key::kShopColumnElongation, "%", kReal, false,
               CellLimit::kNonNegative, Key::kElongationNegative},
    ShopColumn{"source", Key::kShopColumnSource, "", kText, false, CellLimit::kNone, std::nullopt},
};

// The window's own messages for the bend's inputs (calc/input_checks.h).
constexpr std::array kMeasuredColumns = {
    ShopColumn{"materiau", Key::kShopColumnMaterial, "", kText, true, CellLimit::kNone,
               Key::kShopMaterialEmpty},
    ShopColumn{"epaisseur", Key::kShopColumnThickness, "mm", kReal, true, CellLimit::kPositive,
               Key::kThicknessNotPositive},
    ShopColumn{"ve", Key::kShopColumnDieWidth, "mm", CellKind::kInteger, true, CellLimit::kPositive,
               Key::kShopDieWidthNotPositive},
    ShopColumn{"angle", Key::kShopColumnBendAngle, "d°", kReal, true, CellLimit::kAngle,
               Key::kBendAngleOutOfRange},
    ShopColumn{"deltal", Key::kShopColumnMeasuredDeduction, "mm", kReal, true, CellLimit::kNone,
               std::nullopt},
    ShopColumn{"note", Key::kShopColumnNote, "", kText, false, CellLimit::kNone, std::nullopt},
};

// In the order of the ShopTable enumerators, because ShapeOf indexes this array with the
// enumerator's value; kPunches, 2, must find the third entry.
constexpr std::array<ShopTableShape, 5> kTables = {{
    {ShopTable::kPresses, "presses", Key::kShopPressNotObject, Key::kShopTablePresses,
     kPressColumns},
    {ShopTable::kDies, "matrices", Key::kShopDieNotObject, Key::kShopTableDies, kDieColumns},
    {ShopTable::kPunches, "poincons", Key::kShopPunchNotObject, Key::kShopTablePunches,
     kPunchColumns},
    {ShopTable::kShopMaterials, "materiaux", Key::kShopMaterialNotObject, Key::kShopTableMaterials,
     kMaterialColumns},
    {ShopTable::kMeasuredDeductions, "deltal_mesures", Key::kShopMeasuredDeductionNotObject,
     Key::kShopTableMeasuredDeductions, kMeasuredColumns},
}};

// A NaN fails each of the comparisons, so it is refused wherever there is a limit.
bool WithinLimit(CellLimit limit, long double x) {
  switch (limit) {
    case CellLimit::kNone:
      return true;
    case CellLimit::kPositive:
      return x > 0;
    // 0 is accepted and 100 is not, while the angle below does the reverse: 0 is refused and 180
    // accepted.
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

std::span<const ShopTableShape> ShopTables() { return kTables; }

std::string CaptionOf(const ShopColumn& column, texts::Language language) {
  return texts::Text(language, column.caption);
}

std::string CaptionOf(const ShopTableShape& table, texts::Language language) {
  return texts::Text(language, table.caption);
}

const ShopTableShape& ShapeOf(ShopTable table) { return kTables[static_cast<std::size_t>(table)]; }

const ShopTableShape* TableNamed(std::string_view key) {
  for (const ShopTableShape& shape : kTables) {
    if (shape.key == key) return &shape;
  }
  return nullptr;
}

std::string TableKeys(texts::Language language) {
  std::vector<std::string> keys;
  for (const ShopTableShape& table : kTables) keys.emplace_back(table.key);
  return texts::ListText(language, texts::ListKind::kOr, keys);
}

// Unknown members count too: a shop whose tables have no rows but which carries a newer program's
// member is not empty.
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
    // A length of 0 marks a byte to replace. NUL is given it here, since it would otherwise count
    // as a valid one-byte character.
    const std::size_t length = text.front() == '\0' ? 0 : CodePointLength(text);
    if (length == 0) {
      kept += "\xEF\xBF\xBD";
      // Drops a single byte and tries again at the next one, so a good character after a bad byte
      // is kept, and two bad bytes in a row give two U+FFFD.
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
      // A required text whose column has its own sentence uses it, as "materiau" does; the name
      // columns have none and fall back to the general one.
      throw ImpossibleInput(column.out_of_limit.value_or(Key::kShopNameEmpty));
    }
    return WellFormed(text);
  }
  // An empty optional number means the quantity is not given. An empty required one goes on to the
  // number reader below.
  if (text.empty() && !column.required) return {};
  if (column.kind == CellKind::kInteger) {
    const std::int32_t value = ReadInteger(text);
    // Dereferencing out_of_limit needs a sentence in each number column that has a limit. "deltal"
    // has none, but its limit is kNone, which refuses nothing, so a negative deduction passes too.
    if (!WithinLimit(column.limit, value)) throw ImpossibleInput(*column.out_of_limit);
    return IntegerText(value);
  }
  // Kept as the file keeps it, a double: the text then reads back to the
  // same value from the file, a CSV file or the editor.
  const std::string kept =
      FormatReal(static_cast<long double>(ToDouble(ReadReal(text, format))), NumberFormat{});
  // The limit is tested on the value as kept, after rounding to a double, not on the one typed. A
  // margin of 99.99999999999999999 is below 100 as typed but rounds to 100, and is refused;
  // otherwise the stored cell would break its own limit.
  if (!WithinLimit(column.limit, ReadReal(kept, NumberFormat{}))) {
    throw ImpossibleInput(*column.out_of_limit);
  }
  return kept;
}

std::string ShownCell(const ShopColumn& column, const std::string& text,
                      const NumberFormat& format) {
  // Integers and texts are stored as they are shown; a real is read with "." and written again
  // with the separator of the format.
  if (column.kind != CellKind::kReal || text.empty()) return text;
  return FormatReal(ReadReal(text, NumberFormat{}), format);
}

std::optional<long double> CellValue(const ShopRow& row, std::size_t column) {
  // A row shorter than its table's columns counts as having empty cells there, so the caller gets
  // nothing instead of a read past the end.
  if (column >= row.size() || row[column].empty()) return std::nullopt;
  return ReadReal(row[column], NumberFormat{});
}

// The pointer leads into the shop's own rows: adding, removing or replacing rows of that table may
// leave it dangling. With duplicate names the first row wins.
const ShopRow* RowNamed(const Shop& shop, ShopTable table, std::string_view name) {
  for (const ShopRow& row : shop.Rows(table)) {
    if (!row.empty() && row.front() == name) return &row;
  }
  return nullptr;
}

}  // namespace cintrelle
