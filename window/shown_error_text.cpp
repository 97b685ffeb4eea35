#include "window/shown_error_text.h"

#include <string_view>
#include <vector>

#include "calc/utf8.h"

namespace cintrelle {

namespace {

constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;
constexpr char32_t kLeftToRightMark = 0x200E;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEllipsis = 0x2026;
// A quoted text longer than this may break anywhere, not only at blanks.
constexpr std::size_t kLongRun = 40;

// The code points of a UTF-8 text; a byte that starts no well-formed one
// stands for U+FFFD.
std::u32string Decoded(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CodePointLength(text.substr(i));
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    char32_t c = length == 1   ? byte(0)
                 : length == 2 ? byte(0) & 0x1Fu
                 : length == 3 ? byte(0) & 0x0Fu
                               : byte(0) & 0x07u;
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(k) & 0x3Fu);
    out += c;
    i += length;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Control characters, and anything that could end the isolated run or start
// another direction (bidirectional embeddings, overrides and isolates, line
// and paragraph separators).
bool Hidden(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool direction = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  return control || direction || c == 0x2028 || c == 0x2029;
}

}  // namespace

bool ShowsEveryCharacter(char32_t /*character*/) { return true; }

std::size_t QuotedCharacters(const ErrorText& text) {
  return Decoded(std::string_view(text.text).substr(text.quoted_begin, text.quoted_length)).size();
}

std::string ShownErrorText(const ErrorText& text, const ShowsCharacter& shows, std::size_t kept) {
  if (text.quoted_length == 0) return text.text;
  const std::string_view all(text.text);
  const std::u32string quoted = Decoded(all.substr(text.quoted_begin, text.quoted_length));

  // The run as the box's font can show it.
  const bool replacement = shows(kReplacement);
  std::vector<std::string> run;
  run.reserve(quoted.size() + 1);
  for (const char32_t c : quoted) {
    std::string shown;
    if (!Hidden(c)) {
      Append(shown, c);
    } else if (replacement) {
      Append(shown, kReplacement);
    } else {
      shown = "?";
    }
    run.push_back(std::move(shown));
  }
  if (kept < run.size()) {
    const std::size_t tail = kept / 2;
    std::string ellipsis;
    if (shows(kEllipsis)) {
      Append(ellipsis, kEllipsis);
    } else {
      ellipsis = "...";
    }
    run.erase(run.begin() + static_cast<std::ptrdiff_t>(kept - tail),
              run.end() - static_cast<std::ptrdiff_t>(tail));
    run.insert(run.end() - static_cast<std::ptrdiff_t>(tail), std::move(ellipsis));
  }

  std::string breaking;
  if (run.size() > kLongRun && shows(kZeroWidthSpace)) Append(breaking, kZeroWidthSpace);
  std::string isolate_begin;
  std::string isolate_end;
  if (shows(kFirstStrongIsolate) && shows(kPopDirectionalIsolate)) {
    Append(isolate_begin, kFirstStrongIsolate);
    Append(isolate_end, kPopDirectionalIsolate);
  } else if (shows(kLeftToRightMark)) {
    // Without isolates, a left-to-right mark on either side still keeps a
    // right-to-left text from drawing the sentence's quotes into its run.
    Append(isolate_begin, kLeftToRightMark);
    Append(isolate_end, kLeftToRightMark);
  }

  std::string out(all.substr(0, text.quoted_begin));
  out += isolate_begin;
  for (const std::string& c : run) {
    out += c;
    out += breaking;
  }
  out += isolate_end;
  out += all.substr(text.quoted_begin + text.quoted_length);
  return out;
}

std::string FittedErrorText(const ErrorText& text, const ShowsCharacter& shows,
                            const std::function<bool(const std::string&)>& fits) {
  std::size_t kept = QuotedCharacters(text);
  std::string shown = ShownErrorText(text, shows);
  while (kept > 0 && !fits(shown)) {
    kept /= 2;
    shown = ShownErrorText(text, shows, kept);
  }
  return shown;
}

}  // namespace cintrelle
