// A field written as RFC 4180 has it: as it stands, or between double quotes
// (with its quotes doubled) when it holds a comma, a quote or a line break.
#pragma once

#include <string>
#include <string_view>

namespace cintrelle::cli {

void AppendCsvField(std::string& out, std::string_view field);

}  // namespace cintrelle::cli
