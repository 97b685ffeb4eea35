// The program's texts, looked up by key in a language: po/fr.po is the
// reference (every key, its French), each other language a PO file beside
// it, all compiled into the program at build time (texts/make_catalogue.py).
// A key the catalogue lacks does not compile.
//
// Arguments fill the text's numbered places (texts/fill.h); plural forms and
// lists are the catalogue's own patterns, never grammar in code.
//   Text(kFrench, Key::kNotAReal, {"x"})         -> "'x' n'est pas une valeur..."
//   Text(kEnglish, Key::kNotAReal, {"x"})        -> "'x' is not a valid floating..."
//   PluralText(kFrench, Key::kDimensionCount, 1, {"1"})  -> "1 cote"
//   PluralText(kEnglish, Key::kDimensionCount, 0, {"0"}) -> "0 dimensions"
//   ListText(kFrench, ListKind::kAnd, {"a", "b", "c"})   -> "a, b et c"
//   ListText(kEnglish, ListKind::kOr, {"a", "b", "c"})   -> "a, b, or c"
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/catalogue_keys.h"
#include "texts/fill.h"
#include "texts/language.h"

namespace cintrelle::texts {

// The text as the catalogue writes it, its markers unfilled: a plural
// text's form for n (the first form for any other text).
std::string_view Pattern(Language language, Key key, std::uint64_t n = 1);

std::string Text(Language language, Key key,
                 std::initializer_list<std::string_view> arguments = {});
std::string Text(Language language, Key key, std::span<const std::string> arguments);
// The text, and where argument number `tracked` landed first.
FilledText Text(Language language, Key key, std::span<const std::string> arguments,
                std::size_t tracked);

// A plural text's form for `count`, by the language's rule. The count's own
// text is one of the arguments, written by the caller.
std::string PluralText(Language language, Key key, std::uint64_t count,
                       std::initializer_list<std::string_view> arguments);

// "a", "a et b", "a, b et c": items that all hold, or one of which is asked
// for; no item, an empty text.
enum class ListKind : std::uint8_t { kAnd, kOr };
std::string ListText(Language language, ListKind kind, std::span<const std::string> items);

}  // namespace cintrelle::texts
