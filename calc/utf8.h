// UTF-8 as the calculator reads it: the well-formed sequences only.
#pragma once

#include <cstddef>
#include <string_view>

namespace cintrelle {

// Length in bytes of the UTF-8 code point that starts `text`; 0 when the text
// does not start with a well-formed one (no overlong form, no surrogate, none
// beyond U+10FFFF).
std::size_t CodePointLength(std::string_view text);

}  // namespace cintrelle
