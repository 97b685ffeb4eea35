// The compiled catalogue, as texts/make_catalogue.py writes it from po/:
// constant tables, read by the lookup (catalogue.cpp) alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "texts/catalogue_keys.h"
#include "texts/language.h"

namespace cintrelle::texts::tables {

// Every text of every language, one after the other, and each text's place
// there: offsets rather than pointers, so that the loader has nothing to
// relocate at start-up.
extern const char kCharacters[];
struct Span {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

// A text's forms in one language: its one form first, or its plural forms
// in the order of the rule it is chosen by. A text not yet translated holds
// its French forms, chosen by the French rule.
struct Entry {
  std::array<Span, kFormCount> forms;
  Language plural_rule;
};

using Patterns = std::array<std::array<Entry, kKeyCount>, kLanguageCount>;
extern const Patterns kPatterns;

// The form the language's plural rule (its PO header's Plural-Forms) gives
// for n.
std::size_t PluralForm(Language language, std::uint64_t n);

}  // namespace cintrelle::texts::tables
