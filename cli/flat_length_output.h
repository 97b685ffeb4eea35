// One développé written out: a csv row, a json object on one line, or a
// sheet for a person.
//
//   csv   epaisseur,ve,rayon,materiau,cotes,angles,deltal,developpe,erreur
//         2,16,2.6,,"50,100,50","90,90","-4,-4",191.9,
//   json  {"epaisseur":"2",...,"cotes":"50,100,50","angles":"90,90",
//          "deltal":["-4","-4"],"developpe":"191.9","erreur":""}
//
// The inputs are texts as given (the thickness and die as their boxes hold
// them, the radius as the développé took it); the bends' ΔL are one cell of
// texts separated as the dialect's cells in csv, an array of texts in json,
// empty when the calculation failed or never ran. Json writes numbers and
// lists of numbers with ".", whatever the dialect.
//
// With a shop that holds measured deductions (`sources`), deltal_source
// follows deltal in the same form, "mesure" or "calcul" for each bend, and
// the sheet says "mesuré" or "calculé" after each ΔL.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cli/csv_dialect.h"
#include "cli/flat_length_keys.h"
#include "texts/language.h"
#include "window/bend_direction.h"
#include "window/flat_length.h"

namespace cintrelle::cli {

// A batch row's columns that are no input come after the inputs, before
// the results: their names, and this row's texts.
struct FlatLengthRow {
  std::array<std::string_view, kFlatLengthInputKeys> inputs;  // by kFlatLengthKeyNames
  const FlatLength* result = nullptr;                         // none when failed or refused
  std::string_view error;
  std::span<const std::string> copied_names{};
  std::span<const std::string_view> copied_texts{};
  // One per bend when the directions were given (--sens, a part's file):
  // the sheet says them; none otherwise.
  std::span<const BendDirection> directions{};
  bool sources = false;  // each ΔL's source is said
};

// The keys written, in their order.
std::span<const std::string_view> FlatLengthKeys(bool sources);

void AppendFlatLengthCsvHeader(std::string& out, std::span<const std::string> copied_names = {},
                               const CsvDialect& dialect = {}, bool sources = false);
void AppendFlatLengthCsvRow(std::string& out, const FlatLengthRow& row,
                            const CsvDialect& dialect = {});
void AppendFlatLengthJsonRow(std::string& out, const FlatLengthRow& row,
                             const CsvDialect& dialect = {});
// For a person, aligned: the thickness, die and radius, the material when
// given, one line per flange and per bend (its angle, its direction when
// given, and its ΔL), then the flat length.
void AppendFlatLengthSheet(std::string& out, const FlatLengthRow& row,
                           texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
