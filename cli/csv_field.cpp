#include "cli/csv_field.h"

#include <algorithm>
#include <cstddef>

namespace cintrelle::cli {

namespace {

bool NeedsQuotes(std::string_view field, char separator) {
  for (const char c : field) {
    if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field, char separator) {
  const bool quoted = NeedsQuotes(field, separator);
  if (quoted) out += '"';
  for (std::size_t begin = 0; begin < field.size();) {
    const std::size_t end =
        std::min(field.find_first_of(std::string_view("\"\0", 2), begin), field.size());
    out += field.substr(begin, end - begin);
    if (end == field.size()) break;
    out += field[end] == '"' ? "\"\"" : "\xEF\xBF\xBD";
    begin = end + 1;
  }
  if (quoted) out += '"';
}

}  // namespace cintrelle::cli
