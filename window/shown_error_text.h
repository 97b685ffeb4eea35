// What the error box shows of its message, on every platform. The user's
// own text, quoted in it, is set apart as an isolated run (U+2068 … U+2069),
// so that a right-to-left mark in it cannot turn the French message around;
// its control characters, and anything that could end the run or start
// another direction, show as U+FFFD, a black diamond with a question mark
// (the control pictures of U+2400 are too small in the window's font to
// tell from a digit). A run longer than 40 characters may break anywhere
// (a zero-width space after each character). A box too large for the screen
// cuts the quoted text in its middle, around "…".
//
// The box's font may not show the characters the rule adds (under wine,
// GDI draws the isolates as empty boxes, "□x□"): each is asked of the box
// first, and one its font does not show is replaced (the isolates by a
// left-to-right mark on either side, U+FFFD by "?", as Windows writes a
// character its code page lacks, "…" by "...") or left out (the marks, the
// zero-width spaces).
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "window/application.h"

namespace cintrelle {

// Whether the box's font shows a character as Unicode means it: a format
// character (an isolate, the zero-width space) as nothing, any other as its
// own glyph.
using ShowsCharacter = std::function<bool(char32_t)>;

// A box whose font shows every character as meant.
bool ShowsEveryCharacter(char32_t character);

inline constexpr std::size_t kWholeQuotedText = std::numeric_limits<std::size_t>::max();

// The text the box shows (UTF-8), with at most `kept` characters of the
// quoted text: its first and last halves around "…".
std::string ShownErrorText(const ErrorText& text, const ShowsCharacter& shows,
                           std::size_t kept = kWholeQuotedText);

// The characters of the quoted text.
std::size_t QuotedCharacters(const ErrorText& text);

// The longest text that the box takes: the whole one, or the quoted text
// halved until `fits` says yes of it, or none of it is left.
std::string FittedErrorText(const ErrorText& text, const ShowsCharacter& shows,
                            const std::function<bool(const std::string&)>& fits);

}  // namespace cintrelle
