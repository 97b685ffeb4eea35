#include "texts/catalogue.h"

#include <vector>

#include "texts/catalogue_tables.h"

namespace cintrelle::texts {
namespace {

const tables::Entry& EntryOf(Language language, Key key) {
  return tables::kPatterns[static_cast<std::size_t>(language)][static_cast<std::size_t>(key)];
}

std::vector<std::string_view> Views(std::span<const std::string> arguments) {
  return {arguments.begin(), arguments.end()};
}

// The patterns a list is built with, as CLDR's list patterns: two items; and
// of three or more, the first before the rest, one in the middle before the
// rest, the last two.
struct ListPatterns {
  Key pair, start, middle, end;
};
constexpr ListPatterns kAndList{Key::kListAndPair, Key::kListAndStart, Key::kListAndMiddle,
                                Key::kListAndEnd};
constexpr ListPatterns kOrList{Key::kListOrPair, Key::kListOrStart, Key::kListOrMiddle,
                               Key::kListOrEnd};

}  // namespace

std::string_view Pattern(Language language, Key key, std::uint64_t n) {
  const tables::Entry& entry = EntryOf(language, key);
  const bool plural = entry.forms[1].length != 0;
  const tables::Span span = entry.forms[plural ? tables::PluralForm(entry.plural_rule, n) : 0];
  return {tables::kCharacters + span.offset, span.length};
}

std::string Text(Language language, Key key, std::initializer_list<std::string_view> arguments) {
  return Fill(Pattern(language, key), arguments);
}

std::string Text(Language language, Key key, std::span<const std::string> arguments) {
  return Fill(Pattern(language, key), Views(arguments));
}

FilledText Text(Language language, Key key, std::span<const std::string> arguments,
                std::size_t tracked) {
  return Fill(Pattern(language, key), Views(arguments), tracked);
}

std::string PluralText(Language language, Key key, std::uint64_t count,
                       std::initializer_list<std::string_view> arguments) {
  return Fill(Pattern(language, key, count), arguments);
}

std::string ListText(Language language, ListKind kind, std::span<const std::string> items) {
  const ListPatterns& patterns = kind == ListKind::kAnd ? kAndList : kOrList;
  const std::size_t n = items.size();
  if (n == 0) return {};
  if (n == 1) return items[0];
  if (n == 2) return Text(language, patterns.pair, {items[0], items[1]});
  std::string list = Text(language, patterns.end, {items[n - 2], items[n - 1]});
  for (std::size_t i = n - 2; i-- > 1;) list = Text(language, patterns.middle, {items[i], list});
  return Text(language, patterns.start, {items[0], list});
}

}  // namespace cintrelle::texts
