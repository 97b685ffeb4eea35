/*
 * Splits the text into characters before cutting it, so the cut never falls inside one, then lets
 * the catalogue add the quotation marks.
 */
#include "window/quoted_text.h"

#include <cstddef>
#include <vector>

#include "calc/utf8.h"
#include "texts/catalogue.h"

namespace cintrelle {

namespace {

constexpr std::size_t kKept = 30;

}  // namespace

std::string QuotedText(std::string_view text, texts::Language language) {
  // The characters, each as it will be written.
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CodePointLength(text.substr(i));
    const auto byte = static_cast<unsigned char>(text[i]);
    // A zero length still steps over one byte; otherwise the loop would never end.
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      characters.emplace_back("\xEF\xBF\xBD");
      ++i;
    } else {
      characters.push_back(text.substr(i, length));
      i += length;
    }
  }
  std::string quoted;
  for (std::size_t c = 0; c < characters.size(); ++c) {
    // Of 61 characters, c jumps from 30 to 31 and one is dropped; 60 stay whole.
    if (characters.size() > 2 * kKept && c == kKept) {
      quoted += "…";
      c = characters.size() - kKept;
    }
    quoted += characters[c];
  }
  return texts::Text(language, texts::Key::kQuoted, {quoted});
}

}  // namespace cintrelle
