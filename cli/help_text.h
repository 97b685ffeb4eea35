// What --help prints, in French: every command and option, the keys of the
// results and the exit statuses. The manual page says the same at length.
#pragma once

#include <string_view>

namespace cintrelle::cli {

std::string_view HelpText();

}  // namespace cintrelle::cli
