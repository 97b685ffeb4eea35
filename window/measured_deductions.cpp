#include "window/measured_deductions.h"

#include <algorithm>

#include "calc/materials.h"
#include "calc/number_text.h"

namespace cintrelle {

namespace {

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

MeasuredDeductions::MeasuredDeductions(const Shop& shop, std::string_view material)
    : rows_(&shop.Rows(ShopTable::kMeasuredDeductions)),
      material_(material.empty() ? std::string() : MaterialDesignation(material)) {}

const std::string* MeasuredDeductions::Find(long double thickness, std::int32_t die,
                                            long double angle) const {
  if (rows_ == nullptr || material_.empty()) return nullptr;
  const ShopRow tools = {material_, FormatReal(thickness, NumberFormat{}), IntegerText(die),
                         FormatReal(angle, NumberFormat{})};
  for (const ShopRow& row : *rows_) {
    if (SameTools(row, tools)) return &row[measured::kDeduction];
  }
  return nullptr;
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

std::string_view DeductionSourceText(bool measured) { return measured ? "mesuré" : "calculé"; }

}  // namespace cintrelle
