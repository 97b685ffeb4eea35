// The shop's file: JSON, with the version of its form and one array of
// objects per table, each object a row with the columns' keys; a quantity
// the shop does not give is left out (or null). Members of another table
// than those this program knows are kept as they stand.
//
//   {
//     "version": 1,
//     "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20}],
//     "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60}],
//     "poincons": [{"nom": "P88 R0.8", "rayon": 0.8, "angle": 88, "charge": 100}],
//     "materiaux": [{"designation": "1.4301 lot 7", "re": 230, "rm_min": 540, "rm_max": 750}]
//   }
//
//     "deltal_mesures": [{"materiau": "S235JR", "epaisseur": 2, "ve": 16, "angle": 90,
//                         "deltal": -4.1, "note": "flan 145.9, cotes 50 et 100"}]
//
// A later table is one more optional member of the same version: a program
// that does not know it keeps it. The measured deductions are such a member,
// left out while the shop has none.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "window/shop.h"

namespace cintrelle {

inline constexpr int kShopFileVersion = 1;

// The shop the text holds, or why it cannot be read, in French, with the
// line and the key: "ligne 12, clé « charge » : la charge admissible doit
// être supérieure à 0 t/m", "ligne 9 : le fichier s'arrête au milieu".
std::variant<Shop, std::string> ReadShopJson(std::string_view text,
                                             texts::Language language = texts::Language::kFrench);

// The file's text: two spaces of indent, UTF-8, a line break at the end.
std::string ShopJson(const Shop& shop);

}  // namespace cintrelle
