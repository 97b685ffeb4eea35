// The languages the program speaks, passed as a value to whatever puts a text
// into words: a window in English and a French export may live side by side.
// French is the reference every text is written in first; a text not yet
// translated is shown in French.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cintrelle::texts {

// In the order of the catalogue's tables (texts/CMakeLists.txt).
enum class Language : std::uint8_t { kFrench, kEnglish };
inline constexpr std::size_t kLanguageCount = 2;

}  // namespace cintrelle::texts
