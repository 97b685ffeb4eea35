// The bend deductions a shop measured on its own press and tools
// (l'atelier's table "deltal_mesures"), as le développé takes them.
//
// A bend takes the measured ΔL of the shop's first row whose material,
// thickness, die and angle are the bend's exactly as the window writes
// them (its number text, the shop's form: 2 and "2.0" are one thickness);
// any other bend keeps the formula's. A material is named as --materiau
// names one: a designation of the cited table whatever its case and blanks,
// one of the shop's own exactly. Without a material no measured value
// applies.
//
//   row S235JR, 2, 16, 90, -4.1    S235JR, e 2, V16, 90°   -4.1, measured
//                                  S235JR, e 2, V16, 120°  the formula's
//                                  no material             the formula's
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "window/shop.h"

namespace cintrelle {

// The material's name as the table keeps it: a cited designation as the
// standard writes it ("s235jr" gives "S235JR"), any other as it stands.
std::string MaterialDesignation(std::string_view material);

class MeasuredDeductions {
 public:
  MeasuredDeductions() = default;  // none: a développé without a shop
  // The shop's rows for the material; it must outlive this object.
  MeasuredDeductions(const Shop& shop, std::string_view material);

  // Whether the shop holds any measured deduction: le développé then says,
  // for every bend, where its ΔL comes from.
  bool Said() const { return rows_ != nullptr && !rows_->empty(); }
  // The measured ΔL of the bend, in the shop's form ("-4.1"); null when
  // none matches.
  const std::string* Find(long double thickness, std::int32_t die, long double angle) const;

 private:
  const std::vector<ShopRow>* rows_ = nullptr;
  std::string material_;
};

// The first row of the table for these tools (the cells of a row's first
// measured::kToolCells columns, in the shop's form); null when none.
const ShopRow* MeasuredRowFor(const Shop& shop, const ShopRow& tools);

// A bend's source as scripts read it, in every language: "mesure" or
// "calcul"; and as a person reads it: "mesuré" or "calculé".
std::string_view DeductionSourceWord(bool measured);
std::string_view DeductionSourceText(bool measured);

}  // namespace cintrelle
