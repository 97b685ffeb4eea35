/*
 * Finds measured bend deductions by comparing text cells of the shop's table. One lookup object
 * serves a single material; the other parts the table once and hands out such an object for each
 * material asked for. Both keep pointers to the shop's rows, not copies, so those rows must stay
 * in place while they are used. MeasuredRowFor keeps nothing and scans the table at each call.
 */
#include "window/measured_deductions.h"

#include <algorithm>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "texts/catalogue.h"

namespace cintrelle {

namespace {

// Only the row's material is normalised here; that of the tools must be already, as MeasuredRowFor
// does once before its loop. The size tests come first because the comparison reads that many
// cells of both.
bool SameTools(const ShopRow& row, const ShopRow& tools) {
  return row.size() >= measured::kToolCells && tools.size() >= measured::kToolCells &&
         MaterialDesignation(row[measured::kMaterial]) == tools[measured::kMaterial] &&
         std::equal(row.begin() + 1, row.begin() + measured::kToolCells, tools.begin() + 1);
}

}  // namespace

std::string MaterialDesignation(std::string_view material) {
  if (const Material* cited = MaterialNamed(material)) return std::string(cited->designation);
  return std::string(material);
}

// said_ is set before the early return, so Said() is right even without a material.
MeasuredDeductions::MeasuredDeductions(const Shop& shop, std::string_view material)
    : said_(!shop.Rows(ShopTable::kMeasuredDeductions).empty()) {
  if (material.empty()) return;
  const std::string designation = MaterialDesignation(material);
  for (const ShopRow& row : shop.Rows(ShopTable::kMeasuredDeductions)) {
    // Rows too short for a deduction are left out here, since FindAmongRows reads the cells
    // without testing sizes.
    if (row.size() > measured::kDeduction &&
        MaterialDesignation(row[measured::kMaterial]) == designation) {
      rows_.push_back(&row);
    }
  }
}

const std::string* MeasuredDeductions::FindAmongRows(long double thickness, std::int32_t die,
                                                     long double angle) const {
  const std::string e = FormatReal(thickness, NumberFormat{});
  const std::string V = IntegerText(die);
  const std::string a = FormatReal(angle, NumberFormat{});
  for (const ShopRow* row : rows_) {
    if ((*row)[measured::kThickness] == e && (*row)[measured::kDie] == V &&
        (*row)[measured::kAngle] == a) {
      return &(*row)[measured::kDeduction];
    }
  }
  return nullptr;
}

MeasuredDeductionsByMaterial::MeasuredDeductionsByMaterial(const Shop& shop) {
  const std::vector<ShopRow>& rows = shop.Rows(ShopTable::kMeasuredDeductions);
  // The fallback carries the flag too: for a material without rows, Said() can be true while Find
  // gives null.
  none_.said_ = !rows.empty();
  for (const ShopRow& row : rows) {
    if (row.size() <= measured::kDeduction || row[measured::kMaterial].empty()) continue;
    MeasuredDeductions& material = materials_[MaterialDesignation(row[measured::kMaterial])];
    material.said_ = true;
    material.rows_.push_back(&row);
  }
}

// The result refers into this object and must not outlive it.
const MeasuredDeductions& MeasuredDeductionsByMaterial::For(std::string_view material) const {
  if (material.empty()) return none_;
  const auto found = materials_.find(MaterialDesignation(material));
  return found == materials_.end() ? none_ : found->second;
}

const ShopRow* MeasuredRowFor(const Shop& shop, const ShopRow& tools) {
  ShopRow named = tools;
  if (!named.empty()) named[measured::kMaterial] = MaterialDesignation(named[measured::kMaterial]);
  for (const ShopRow& row : shop.Rows(ShopTable::kMeasuredDeductions)) {
    if (SameTools(row, named)) return &row;
  }
  return nullptr;
}

std::string_view DeductionSourceWord(bool measured) { return measured ? "mesure" : "calcul"; }

std::string_view DeductionSourceText(bool measured, texts::Language language) {
  return texts::Pattern(language,
                        measured ? texts::Key::kSourceMeasured : texts::Key::kSourceWorkedOut);
}

}  // namespace cintrelle
