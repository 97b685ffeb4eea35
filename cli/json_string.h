// A text written as a JSON string: quoted, with the quote, the backslash and
// every control character escaped, and each byte that is not part of
// well-formed UTF-8, and the NUL byte, written as U+FFFD, so that the output is always valid
// JSON in UTF-8 whatever bytes a box held.
#pragma once

#include <string>
#include <string_view>

namespace cintrelle::cli {

void AppendJsonString(std::string& out, std::string_view text);

}  // namespace cintrelle::cli
