// Fuzz target: l'atelier's readers, the JSON file and a table's CSV file.
//
// Input: the first byte chooses the reader (byte % 6: the JSON file, or the
// CSV of presses, matrices, poincons, materiaux or deltal_mesures); the rest
// is the file's bytes.
//
// Invariants:
// - The JSON reader gives a shop, or a French reason that starts with
//   "ligne N" (or says the file is empty), on one line but for the text
//   it quotes. A shop read is
//   written, read back to the same shop, and written again to the same bytes;
//   every row has its table's number of cells, a name that is not empty, and
//   numbers that read back to themselves.
// - The CSV reader gives the table's rows, or a reason that starts with
//   "ligne N"; rows read are written as CSV, in either dialect, and read
//   back to the same rows, and written again to the same bytes.
// Nothing escapes as an exception; AddressSanitizer finds no leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/shop_tables.h"
#include "fuzz/fuzz_support.h"
#include "window/shop_json.h"

namespace cintrelle::fuzz {
namespace {

void CheckReason(const std::string& why) {
  REQUIRE(why.starts_with("ligne ") || why == "le fichier est vide", "a reason names its line",
          Quoted(why));
  // The user's text it quotes, as the window's message does, stands as it
  // is, line breaks included; the rest is one line.
  const std::size_t quoted = std::min(why.find("'"), why.find("« "));
  REQUIRE(why.substr(0, quoted).find('\n') == std::string::npos, "a reason is one line",
          Quoted(why));
}

void CheckRows(const Shop& shop) {
  for (const ShopTableShape& table : ShopTables()) {
    for (const ShopRow& row : shop.Rows(table.table)) {
      REQUIRE(row.size() == table.columns.size(), "a row has its table's cells");
      REQUIRE(!row.front().empty(), "a row has a name");
      for (std::size_t c = 0; c < row.size(); ++c) {
        if (table.columns[c].kind == CellKind::kText || row[c].empty()) continue;
        REQUIRE(CheckedCell(table.columns[c], row[c], NumberFormat{}) == row[c],
                "a number reads back to itself", Quoted(row[c]));
      }
    }
  }
}

void CheckJson(std::string_view text) {
  const std::variant<Shop, std::string> read = ReadShopJson(text);
  if (const std::string* why = std::get_if<std::string>(&read)) return CheckReason(*why);
  const Shop& shop = std::get<Shop>(read);
  CheckRows(shop);
  const std::string written = ShopJson(shop);
  const std::variant<Shop, std::string> again = ReadShopJson(written);
  REQUIRE(std::holds_alternative<Shop>(again), "a shop written reads back", written);
  REQUIRE(std::get<Shop>(again) == shop, "a shop written reads back the same", written);
  REQUIRE(ShopJson(std::get<Shop>(again)) == written, "a shop is written the same twice");
}

void CheckCsv(const ShopTableShape& table, std::string_view text) {
  std::istringstream in{std::string(text)};
  const std::variant<std::vector<ShopRow>, std::string> read = cli::ReadTableCsv(in, table);
  if (const std::string* why = std::get_if<std::string>(&read)) return CheckReason(*why);
  Shop shop;
  shop.Rows(table.table) = std::get<std::vector<ShopRow>>(read);
  CheckRows(shop);
  for (const char separator : {',', ';'}) {
    const cli::CsvDialect dialect = cli::CsvDialect::Separated(separator);
    std::string written;
    cli::AppendTableCsv(written, shop, table, dialect);
    std::istringstream back(written);
    const std::variant<std::vector<ShopRow>, std::string> again = cli::ReadTableCsv(back, table);
    REQUIRE(std::holds_alternative<std::vector<ShopRow>>(again), "a table written reads back",
            written);
    REQUIRE(std::get<std::vector<ShopRow>>(again) == shop.Rows(table.table),
            "a table written reads back the same", written);
    std::string twice;
    cli::AppendTableCsv(twice, shop, table, dialect);
    REQUIRE(twice == written, "a table is written the same twice");
  }
}

void Check(std::string_view input) {
  if (input.empty()) return;
  const std::size_t reader = static_cast<unsigned char>(input.front()) % 6;
  const std::string_view text = input.substr(1);
  if (reader == 0) return CheckJson(text);
  CheckCsv(ShopTables()[reader - 1], text);
}

}  // namespace
}  // namespace cintrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return cintrelle::fuzz::CheckInputText(data, size, "nothing escapes the shop's readers",
                                         cintrelle::fuzz::Check);
}
