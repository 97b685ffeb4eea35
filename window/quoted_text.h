// A user's text quoted in a message on standard error: between the
// language's quotation marks (« » in French), on one line whatever it holds. Control characters
// show as U+FFFD, as in the window's error box, and a text longer than 60 characters keeps its
// first and last 30 around "…".
#pragma once

#include <string>
#include <string_view>

#include "texts/language.h"

namespace cintrelle {

std::string QuotedText(std::string_view text, texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
