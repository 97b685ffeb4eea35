// L'atelier: the shop's own presses, dies, punches and materials, beside the
// cited material table (calc/materials.h), which stays as it is.
//
// Every table is described by its columns, and each row is the texts of its
// cells, as the file, the editor and the CSV files give them: one reader and
// one writer serve every table, and a new table is one more description.
// A cell's text is empty when the shop does not give the quantity; a number
// is kept in the form FormatReal writes it with ".", so that every reader
// gets the same value from it.
//
//   presses         nom, capacite (t), longueur_utile (mm), marge (%)
//   matrices        nom, ve (mm), angle (°), charge (t/m)
//   poincons        nom, rayon (mm), angle (°), charge (t/m)
//   materiaux       designation, re, rm_min, rm_max (N/mm²), allongement (%),
//                   source
//   deltal_mesures  materiau, epaisseur (mm), ve (mm), angle (°), deltal (mm),
//                   note: the bend deductions the shop measured on its own
//                   press and tools (window/measured_deductions.h)
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/number_text.h"
#include "texts/catalogue_keys.h"
#include "texts/language.h"

namespace cintrelle {

enum class ShopTable { kPresses, kDies, kPunches, kShopMaterials, kMeasuredDeductions };

enum class CellKind { kText, kReal, kInteger };

// What a number must be; each comes with its column's sentence.
enum class CellLimit {
  kNone,
  kPositive,     // > 0
  kPercent,      // 0 ≤ x < 100
  kAngle,        // 0 < x ≤ 180
  kNonNegative,  // ≥ 0
};

struct ShopColumn {
  std::string_view key;   // in the file and the CSV header: "charge"
  texts::Key caption;     // for a person: "Charge admissible"
  std::string_view unit;  // "t/m"; empty for a text
  CellKind kind;
  bool required;
  CellLimit limit;
  // The sentence of a number out of its limit, as the window's checks say
  // it; for a text required, of an empty one (none: the name's).
  std::optional<texts::Key> out_of_limit;
};

struct ShopTableShape {
  ShopTable table;
  std::string_view key;       // "matrices"
  texts::Key row_not_object;  // "chaque matrice est un objet"
  texts::Key caption;         // "Matrices"
  std::span<const ShopColumn> columns;
};

std::span<const ShopTableShape> ShopTables();
const ShopTableShape& ShapeOf(ShopTable table);
// The captions for a person, in a language.
std::string CaptionOf(const ShopColumn& column,
                      texts::Language language = texts::Language::kFrench);
std::string CaptionOf(const ShopTableShape& table,
                      texts::Language language = texts::Language::kFrench);
// By its key ("presses"); nullptr for any other word.
const ShopTableShape* TableNamed(std::string_view key);
// The tables' keys as a list of choices: "presses, matrices, ... ou deltal_mesures".
std::string TableKeys(texts::Language language = texts::Language::kFrench);

// Columns of each table, by position.
namespace press {
inline constexpr std::size_t kName = 0, kCapacity = 1, kWorkingLength = 2, kMargin = 3;
}
namespace die {
inline constexpr std::size_t kName = 0, kWidth = 1, kAngle = 2, kLoad = 3;
}
namespace punch {
inline constexpr std::size_t kName = 0, kRadius = 1, kAngle = 2, kLoad = 3;
}
namespace shop_material {
inline constexpr std::size_t kName = 0, kYield = 1, kTensileMin = 2, kTensileMax = 3,
                             kElongation = 4, kSource = 5;
}
namespace measured {
inline constexpr std::size_t kMaterial = 0, kThickness = 1, kDie = 2, kAngle = 3, kDeduction = 4,
                             kNote = 5;
// The cells that name the tools a deduction was measured on.
inline constexpr std::size_t kToolCells = 4;
}  // namespace measured

using ShopRow = std::vector<std::string>;

struct Shop {
  std::array<std::vector<ShopRow>, 5> tables;
  // Members of the file this program does not know, kept as they stand
  // (their JSON text) and written back: a newer program's table is never lost.
  std::vector<std::pair<std::string, std::string>> kept;

  std::vector<ShopRow>& Rows(ShopTable table) { return tables[static_cast<std::size_t>(table)]; }
  const std::vector<ShopRow>& Rows(ShopTable table) const {
    return tables[static_cast<std::size_t>(table)];
  }
  bool Empty() const;
  friend bool operator==(const Shop&, const Shop&) = default;
};

// A cell's text checked for its column: a text as it stands, a NUL byte or
// one that is no UTF-8 as U+FFFD (a name must not be empty), a number read
// in `format` and returned in the shop's form.
// Throws the window's messages: "'abc' n'est pas une valeur en virgule
// flottante correcte", an integer's, or the column's limit.
std::string CheckedCell(const ShopColumn& column, const std::string& text,
                        const NumberFormat& format);

// A cell shown in `format`: a number of the shop's form with the window's
// separator; a text as it stands.
std::string ShownCell(const ShopColumn& column, const std::string& text,
                      const NumberFormat& format);

// The value of a number cell; nothing when it is empty.
std::optional<long double> CellValue(const ShopRow& row, std::size_t column);

// The first row of the table whose name (its first cell) is `name`, exactly;
// nullptr when none.
const ShopRow* RowNamed(const Shop& shop, ShopTable table, std::string_view name);

}  // namespace cintrelle
