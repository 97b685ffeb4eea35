// What --help prints, in the language asked: every command and option, the
// keys of the results and the exit statuses. The manual page says the same
// at length.
#pragma once

#include <string>

#include "texts/language.h"

namespace cintrelle::cli {

std::string HelpText(texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
