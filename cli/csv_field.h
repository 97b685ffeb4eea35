// A field written as RFC 4180 has it: as it stands, or between double quotes
// (with its quotes doubled) when it holds the separator (a comma, or the
// semicolon of a French spreadsheet's file), a quote or a line break.
// A NUL byte, which many readers take for the end of the text, is written as
// U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace cintrelle::cli {

void AppendCsvField(std::string& out, std::string_view field, char separator = ',');

}  // namespace cintrelle::cli
