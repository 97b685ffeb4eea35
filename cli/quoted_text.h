// A user's text quoted in a message: the window model's (window/quoted_text.h).
#pragma once

#include "window/quoted_text.h"

namespace cintrelle::cli {

using ::cintrelle::QuotedText;

}  // namespace cintrelle::cli
