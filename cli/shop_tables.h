// L'atelier's tables on the command line: listed for a person, as json lines
// or as a table's CSV, and a table read back from CSV, by the batch's reader
// and writer (the same dialects). A table's CSV is its columns' keys, then a
// row per line, each cell as the shop keeps it, its numbers with the
// dialect's decimal separator: exported, imported and exported again it is
// the same bytes, in either dialect. A file is read in the dialect of its
// header line, as a batch is.
#pragma once

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "cli/csv_dialect.h"
#include "texts/language.h"
#include "window/shop.h"
#include "window/shop_editor.h"

namespace cintrelle::cli {

// Every table for a person: its caption, the columns' captions and units,
// its rows aligned.
void AppendShopText(std::string& out, const Shop& shop, const std::string& file,
                    texts::Language language = texts::Language::kFrench);
// One line per row: {"table":"presses","nom":"PPE 100","capacite":"100",...},
// every value a string; only `table`'s rows when it is not null.
void AppendShopJson(std::string& out, const Shop& shop, const ShopTableShape* table);
void AppendTableCsv(std::string& out, const Shop& shop, const ShopTableShape& table,
                    const CsvDialect& dialect = {});

// The table's rows, or why not, naming the line and the column: "ligne 3,
// colonne « charge » : La charge admissible doit être supérieure à 0 t/m".
// Columns are named by the header (blanks and case ignored), in any order;
// a row of empty cells is no row.
std::variant<std::vector<ShopRow>, std::string> ReadTableCsv(
    std::istream& in, const ShopTableShape& table,
    texts::Language language = texts::Language::kFrench);

// The same reader and writer for the "Atelier" dialog, on files: an export
// is written whole or not at all (cli/output_file.h), in the dialect of the
// window's separator (";" and "," where the window writes ",").
TableCsvCodec ShopTableCsvCodec();

}  // namespace cintrelle::cli
