/*
 * Turns numbers and lists written in a file's dialect into the form with "." in numbers and ","
 * between items. ReadReal, called with the dialect's number format, decides what is a number, so a
 * text it rejects keeps its comma.
 */
#include "cli/csv_dialect.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "calc/errors.h"
#include "cli/list_text.h"

namespace cintrelle::cli {

namespace {

// ReadReal tells a bad text by throwing; its value is dropped here.
bool IsNumber(const std::string& text, const NumberFormat& numbers) {
  try {
    ReadReal(text, numbers);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

CsvDialect CsvDialect::Separated(char separator) {
  return separator == ';' ? CsvDialect{';', ','} : CsvDialect{};
}

std::string WithDecimalPoint(std::string_view text, const CsvDialect& dialect) {
  std::string written(text);
  if (text.find(dialect.decimal_separator) != std::string_view::npos &&
      dialect.decimal_separator != '.' && IsNumber(written, dialect.Numbers())) {
    std::replace(written.begin(), written.end(), dialect.decimal_separator, '.');
  }
  return written;
}

std::string ListWithDecimalPoint(std::string_view list, const CsvDialect& dialect) {
  if (dialect.separator == ',') return std::string(list);
  std::vector<std::string> items;
  SplitList(list, items, dialect.separator);
  std::string written;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With ";", "50;x,y" stops at its second item: the list goes back whole and the part already
    // built is dropped.
    const bool number = IsNumber(items[i], dialect.Numbers());
    // Its "," would part it in two.
    if (!number && items[i].find(',') != std::string::npos) return std::string(list);
    if (i != 0) written += ',';
    if (number) {
      std::replace(items[i].begin(), items[i].end(), dialect.decimal_separator, '.');
    }
    written += items[i];
  }
  return written;
}

}  // namespace cintrelle::cli
