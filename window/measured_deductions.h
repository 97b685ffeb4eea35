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
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "window/shop.h"

#include "texts/language.h"

namespace cintrelle {

// The material's name as the table keeps it: a cited designation as the
// standard writes it ("s235jr" gives "S235JR"), any other as it stands.
std::string MaterialDesignation(std::string_view material);

class MeasuredDeductions {
 public:
  MeasuredDeductions() = default;  // none: a développé without a shop
  // The shop's rows for the material; the shop must outlive this object.
  MeasuredDeductions(const Shop& shop, std::string_view material);

  // Whether the shop holds any measured deduction: le développé then says,
  // for every bend, where its ΔL comes from.
  bool Said() const { return said_; }
  // The measured ΔL of the bend, in the shop's form ("-4.1"); null when
  // none matches. Inline for a développé without any: nothing to look at.
  const std::string* Find(long double thickness, std::int32_t die, long double angle) const {
    return rows_.empty() ? nullptr : FindAmongRows(thickness, die, angle);
  }

 private:
  friend class MeasuredDeductionsByMaterial;
  const std::string* FindAmongRows(long double thickness, std::int32_t die,
                                   long double angle) const;
  bool said_ = false;
  std::vector<const ShopRow*> rows_;  // the material's, in the shop's order
};

// The same for every material, the shop's rows parted by material once: a
// batch names a material on each row.
class MeasuredDeductionsByMaterial {
 public:
  explicit MeasuredDeductionsByMaterial(const Shop& shop);

  bool Said() const { return none_.said_; }
  const MeasuredDeductions& For(std::string_view material) const;

 private:
  std::map<std::string, MeasuredDeductions, std::less<>> materials_;
  MeasuredDeductions none_;  // a material the shop measured nothing of, or none
};

// The first row of the table for these tools (the cells of a row's first
// measured::kToolCells columns, in the shop's form); null when none.
const ShopRow* MeasuredRowFor(const Shop& shop, const ShopRow& tools);

// A bend's source as scripts read it, in every language: "mesure" or
// "calcul"; and as a person reads it: "mesuré" or "calculé".
std::string_view DeductionSourceWord(bool measured);
std::string_view DeductionSourceText(bool measured,
                                     texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
