/*
 * Lists a shop's tables for a person, writes them as JSON or CSV, and reads a table back from CSV.
 * All of it is driven by the ShopTableShape descriptions, whose column order is also the order of
 * the cells in a ShopRow. Reading goes from the header, which maps file columns to table columns,
 * to the rows, and stops at the first problem with a message in place of the rows.
 * ShopTableCsvCodec wraps the CSV reader and writer as functions that work on file paths.
 */
#include "cli/shop_tables.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <optional>

#include "calc/errors.h"
#include "cli/aligned_lines.h"
#include "cli/batch_header.h"
#include "cli/csv_field.h"
#include "cli/csv_reader.h"
#include "cli/error_reason.h"
#include "cli/json_string.h"
#include "cli/output_file.h"
#include "cli/quoted_text.h"
#include "texts/catalogue.h"

namespace cintrelle::cli {

namespace {

std::string ColumnCaption(const ShopColumn& column, texts::Language language) {
  std::string caption = CaptionOf(column, language);
  if (!column.unit.empty()) caption += " (" + std::string(column.unit) + ")";
  return caption;
}

// The accepted keys joined as "a, b, c", for messages that tell the user what a header may hold.
std::string KeysOf(const ShopTableShape& table) {
  std::string keys;
  for (const ShopColumn& column : table.columns) {
    if (!keys.empty()) keys += ", ";
    keys += column.key;
  }
  return keys;
}

}  // namespace

void AppendShopText(std::string& out, const Shop& shop, const std::string& file,
                    texts::Language language) {
  out += texts::Text(language, texts::Key::kShopLine,
                     {file.empty() ? texts::Text(language, texts::Key::kNoFile) : file}) +
         '\n';
  for (const ShopTableShape& table : ShopTables()) {
    const std::vector<ShopRow>& rows = shop.Rows(table.table);
    // A shop begins its measured deductions with its first test bend: until
    // then it lists as it did before it could hold them.
    if (rows.empty() && table.table == ShopTable::kMeasuredDeductions) continue;
    out += '\n';
    if (rows.empty()) {
      out += texts::Text(language, texts::Key::kTableEmpty, {CaptionOf(table, language)}) + '\n';
      continue;
    }
    out += CaptionOf(table, language);
    out += '\n';
    std::vector<SheetRow> sheet;
    // This reference is used up before the rows are pushed: the vector may then move its elements
    // and leave it dangling.
    SheetRow& heading = sheet.emplace_back();
    for (const ShopColumn& column : table.columns)
      heading.push_back(ColumnCaption(column, language));
    for (const ShopRow& row : rows) sheet.push_back(row);
    AppendAlignedRows(out, sheet);
  }
}

// A null `only` writes every table; otherwise the others are skipped. Each object names its table,
// so lines of different tables can follow one another.
void AppendShopJson(std::string& out, const Shop& shop, const ShopTableShape* only) {
  for (const ShopTableShape& table : ShopTables()) {
    if (only != nullptr && only->table != table.table) continue;
    for (const ShopRow& row : shop.Rows(table.table)) {
      out += "{\"table\":";
      AppendJsonString(out, table.key);
      for (std::size_t c = 0; c < table.columns.size(); ++c) {
        out += ',';
        AppendJsonString(out, table.columns[c].key);
        out += ':';
        // Cells go out as stored, without the number format the CSV form applies. Each row needs a
        // cell for every column of its table.
        AppendJsonString(out, row[c]);
      }
      out += "}\n";
    }
  }
}

// The header holds the column keys, not the captions, because ReadTableCsv recognises columns by
// key. Cells pass through ShownCell in the dialect's number format.
void AppendTableCsv(std::string& out, const Shop& shop, const ShopTableShape& table,
                    const CsvDialect& dialect) {
  const char separator = dialect.separator;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (c != 0) out += separator;
    AppendCsvField(out, table.columns[c].key, separator);
  }
  out += '\n';
  const NumberFormat numbers = dialect.Numbers();
  for (const ShopRow& row : shop.Rows(table.table)) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c != 0) out += separator;
      AppendCsvField(out, ShownCell(table.columns[c], row[c], numbers), separator);
    }
    out += '\n';
  }
}

// Gives either all the rows or one message, never part of a table: the rows read before a problem
// are dropped.
std::variant<std::vector<ShopRow>, std::string> ReadTableCsv(std::istream& in,
                                                             const ShopTableShape& table,
                                                             texts::Language language) {
  using texts::Key;
  const auto text = [language](Key key, std::initializer_list<std::string_view> arguments = {}) {
    return texts::Text(language, key, arguments);
  };
  const auto at_header = [&](std::string_view problem) {
    return text(Key::kAtHeaderLine, {"1", problem});
  };
  CsvReader reader(in);
  CsvRecord record;
  // Next gives false both at the end of the input and on a read error, so Error() has to tell an
  // empty file from an unreadable one.
  if (!reader.Next(record)) {
    if (reader.Error()) return text(Key::kReadError);
    return at_header(text(Key::kNoRows, {KeysOf(table)}));
  }
  std::vector<std::string_view> keys;
  for (const ShopColumn& column : table.columns) keys.push_back(column.key);
  const std::variant<BatchColumns, std::string> header =
      ReadBatchHeader(record, BatchKeys{keys, {}, table.columns.front().key}, language);
  if (const std::string* why = std::get_if<std::string>(&header)) return *why;
  const BatchColumns& columns = std::get<BatchColumns>(header);
  for (std::size_t i = 0; i < columns.roles.size(); ++i) {
    // A role below keys.size() is the index of a table column. Refusing the others here is what
    // keeps the lookups by role further down in range.
    if (columns.roles[i] >= keys.size()) {
      return at_header(
          text(Key::kUnknownColumn, {QuotedText(record.Field(i), language), KeysOf(table)}));
    }
  }
  // Checked once on the header, so that a required column left out is reported as such and not as
  // an empty cell on the first row.
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].required &&
        std::find(columns.roles.begin(), columns.roles.end(), c) == columns.roles.end()) {
      return at_header(text(Key::kMissingColumn, {QuotedText(table.columns[c].key, language)}));
    }
  }

  // The separator is known once the header has been read, and it settles how the numbers of the
  // rows are written.
  const NumberFormat numbers = CsvDialect::Separated(reader.Separator()).Numbers();
  std::vector<ShopRow> rows;
  while (reader.Next(record)) {
    const std::string line = std::to_string(record.Line());
    const auto at_cell = [&](std::string_view key, const Exception& e) {
      return text(Key::kAtLineColumn,
                  {line, QuotedText(key, language), e.MessageIn(language).text});
    };
    if (record.Fault() != CsvFault::kNone) {
      return text(Key::kAtLine, {line, CsvFaultText(record.Fault(), language)});
    }
    // A line whose fields are all empty, such as ";;;", is skipped. This comes before the count
    // check, so it may have any number of fields.
    bool blank = true;
    for (std::size_t i = 0; i < record.Size(); ++i) blank = blank && record.Field(i).empty();
    if (blank) continue;
    if (record.Size() != columns.roles.size()) {
      const std::string fields =
          texts::PluralText(language, Key::kFieldsForColumnsCount, record.Size(),
                            {std::to_string(record.Size()), std::to_string(columns.roles.size())});
      return text(Key::kAtLine, {line, fields});
    }
    // The row starts with one empty cell per table column, and each field goes to the cell its
    // role names. With the header "c;a" for a table of a, b, c the roles are 2 and 0: the first
    // field fills cell 2 and b stays empty.
    ShopRow& row = rows.emplace_back(table.columns.size());
    for (std::size_t i = 0; i < record.Size(); ++i) {
      const ShopColumn& column = table.columns[columns.roles[i]];
      // CheckedCell reports a refused value by throwing; the exception becomes a message naming
      // the line and the column.
      try {
        row[columns.roles[i]] = CheckedCell(column, std::string(record.Field(i)), numbers);
      } catch (const Exception& e) {
        return at_cell(column.key, e);
      }
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      if (table.columns[c].required && row[c].empty()) {
        try {
          // Called for its exception alone, whose message says what the empty cell should have
          // held; the result is dropped.
          CheckedCell(table.columns[c], "", numbers);
        } catch (const Exception& e) {
          return at_cell(table.columns[c].key, e);
        }
      }
    }
  }
  // The loop ends the same way at the end of the file and on a read error. Without this test a
  // file cut short by an error would pass for a complete table.
  if (reader.Error()) {
    return text(Key::kAtLine, {std::to_string(reader.ErrorLine()), text(Key::kReadError)});
  }
  return rows;
}

// Neither function captures anything, so the codec can outlive this call.
TableCsvCodec ShopTableCsvCodec() {
  TableCsvCodec codec;
  codec.read = [](const std::filesystem::path& path,
                  const ShopTableShape& table) -> std::variant<std::vector<ShopRow>, std::string> {
    // Binary mode hands the reader the file's bytes as they are, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "impossible d'ouvrir : " + ErrorReason(errno);
    return ReadTableCsv(in, table);
  };
  codec.write = [](const std::filesystem::path& path, const Shop& shop, const ShopTableShape& table,
                   const NumberFormat& format) -> std::optional<std::string> {
    std::string bytes;
    // A decimal comma calls for the semicolon as separator, so that 100,5 stays one cell; any
    // other format takes the comma. The whole table is built in memory before the file is written.
    AppendTableCsv(bytes, shop, table,
                   CsvDialect::Separated(format.decimal_separator == "," ? ';' : ','));
    // The path is passed on as UTF-8 bytes. In C++20 u8string gives char8_t characters, hence the
    // copy into a plain string.
    const std::u8string name = path.u8string();
    return WriteWholeFile(std::string(name.begin(), name.end()), bytes);
  };
  return codec;
}

}  // namespace cintrelle::cli
