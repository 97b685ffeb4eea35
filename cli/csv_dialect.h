// The two ways a CSV file is written: "," between cells and "." in numbers,
// as RFC 4180 and this program write it; or ";" between cells and "," in
// numbers, as a spreadsheet saves a CSV in a French session. A list in a
// cell separates its items as cells are ("50,100,50", "50;100,5;50").
//
// A batch is written back in its file's dialect, so that the file opens in
// the spreadsheet it came from; json numbers always have ".".
#pragma once

#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace cintrelle::cli {

struct CsvDialect {
  char separator = ',';
  char decimal_separator = '.';

  // The dialect of a file whose cells the separator parts.
  static CsvDialect Separated(char separator);
  NumberFormat Numbers() const { return NumberFormat{std::string(1, decimal_separator)}; }
};

// A number as the dialect writes it ("2,5"), with "." as json writes it; any
// other text as it stands.
std::string WithDecimalPoint(std::string_view text, const CsvDialect& dialect);
// A list of the dialect ("50;100,5;50") as the "," dialect writes it
// ("50,100.5,50"), its numbers with "."; as it stands when an item that is no
// number holds a ",".
std::string ListWithDecimalPoint(std::string_view list, const CsvDialect& dialect);

}  // namespace cintrelle::cli
