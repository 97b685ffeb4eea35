// One part written out: a csv row, a json object on one line, or a sheet for
// a person (one aligned line per box, caption, text and unit).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cli/csv_dialect.h"
#include "cli/output_keys.h"
#include "texts/language.h"
#include "window/window_fields.h"

namespace cintrelle::cli {

// What a row says: the window's boxes after the part, or for a batch row that
// could not be entered the texts it gave its inputs (empty where it gave
// none) and no result; and the error, if any. When the calculation failed
// the results and their red flags are empty.
//
// A batch row's columns that are no input come after the inputs, before
// everything the calculation gives: their names, and this row's texts.
struct PartRow {
  const WindowFields* fields = nullptr;
  bool failed = false;
  std::string_view error;
  const std::array<std::string_view, kInputCount>* given = nullptr;  // when fields is null
  std::span<const std::string> copied_names{};
  std::span<const std::string_view> copied_texts{};
};

// The keys, with the copied columns' names after the inputs, separated as
// the dialect's cells, and a line break.
void AppendCsvHeader(std::string& out, std::span<const std::string> copied_names = {},
                     const CsvDialect& dialect = {});
// Every key's value, in the keys' order, and a line break; the figures are
// the window's, written with the dialect's decimal separator.
void AppendCsvRow(std::string& out, const PartRow& row, const CsvDialect& dialect = {});
// {"epaisseur":"1",...,"force_rouge":false,...,"erreur":""} and a line break;
// the red flags are null when the calculation failed or never ran. Numbers
// written in the dialect are written with ".".
void AppendJsonRow(std::string& out, const PartRow& row, const CsvDialect& dialect = {});
// For a person: the lines the window's "Copier les résultats" gives, one per
// box (its caption, its text and its unit, and the window's own warning after
// a red box), in aligned columns.
void AppendSheet(std::string& out, const WindowFields& fields,
                 texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
