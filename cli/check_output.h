// verifier's output: calcul's keys, exactly as calcul writes them (the
// copied columns of a batch after the inputs, its erreur in its place), then
// the load check's (cli/check_keys.h): figures and names as strings, states
// as the words ok, attention, depasse and inconnu, the notes as one text
// joined by " ; ". A part whose calculation failed has them empty; one whose
// check failed (an Rm that does not read, a tool the shop has not) has its
// message as its notes, and the rest empty.
//
// verifier --lot: a batch of parts (cli/batch_engine.h) whose columns are
// calcul's and the check's quantities and tools' names, each row checked
// against the same shop.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/batch_engine.h"
#include "cli/csv_dialect.h"
#include "cli/part_output.h"
#include "texts/language.h"
#include "window/load_check.h"
#include "window/shop.h"

namespace cintrelle::cli {

void AppendCheckCsvHeader(std::string& out, std::span<const std::string> copied_names = {},
                          const CsvDialect& dialect = {});
// `check` null: the part failed; `checked` false: the check failed, its
// notes the message. The check's texts are written as they stand: in the
// file's dialect for csv, with "." for json (WorkOutLoadCheck's `shown`).
void AppendCheckCsvRow(std::string& out, const PartRow& part, const LoadCheck* check,
                       bool checked = true, const CsvDialect& dialect = {});
void AppendCheckJsonRow(std::string& out, const PartRow& part, const LoadCheck* check,
                        bool checked = true, const CsvDialect& dialect = {});
// For a person: calcul's sheet, a blank line, the check's rows, aligned.
void AppendCheckSheet(std::string& out, const WindowFields& fields, const LoadCheck& check,
                      texts::Language language = texts::Language::kFrench);

// Whether any check is beyond its limit.
bool AnyExceeded(const LoadCheck& check);

// The status of a batch: 2 before 1 before 3 (a check beyond) before 0.
int RunCheckBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
                  BatchFormat format, const BatchPlan& plan, const Shop& shop,
                  texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
