#!/usr/bin/env python3
"""Compiles the catalogue's PO files into the program: the keys as a C++ enum
(a key the code uses that po/fr.po lacks does not compile) and every
language's texts and plural rule as constant tables (nothing is read or
parsed at run time).

    make_catalogue.py KEYS_HEADER TABLES_SOURCE kFrench=po/fr.po kEnglish=po/en.po...

Each language is named by its enumerator in texts/language.h, in the enum's
order, the French reference first. A translation is used as gettext would
use it: not fuzzy, every form filled and its msgid the French one; else the
French text is shown. A translation that fills other arguments than the
French, or a reference that cannot serve, stops the build.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_catalogue import (PoError, PoFile, arguments, pattern_problems,  # noqa: E402
                          reference_problems)


def usable_forms(french, entry, plural_count):
    """The translation's forms when the program shows them, else None."""
    if entry is None or entry.fuzzy or entry.plural != french.plural:
        return None
    if (entry.msgid, entry.msgid_plural) != (french.msgid, french.msgid_plural):
        return None  # stale: gettext would not find it either
    forms = entry.translated_forms()
    if len(forms) != (plural_count if french.plural else 1) or not all(forms):
        return None
    return forms


def literal(text):
    """A C++ string literal of the UTF-8 text."""
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        elif c == "?":
            out.append("\\?")  # never a trigraph
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def comment_text(text):
    """The text on one comment line (a final backslash would continue it)."""
    return " ".join(text.split()).rstrip("\\")


def write_if_changed(name, text):
    """Leaves an unchanged file untouched, so that nothing is rebuilt for it."""
    try:
        with open(name, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(name)), exist_ok=True)
    with open(name + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(name + ".tmp", name)


def main():
    if len(sys.argv) < 4 or any("=" not in a for a in sys.argv[3:]):
        sys.exit(__doc__)
    keys_header, tables_source = sys.argv[1], sys.argv[2]
    languages = []
    try:
        for argument in sys.argv[3:]:
            enumerator, name = argument.split("=", 1)
            languages.append((enumerator, PoFile(name)))
    except PoError as e:
        sys.exit(f"make_catalogue.py: {e}")
    reference = languages[0][1]
    problems = reference_problems(reference)
    keys = list(reference.entries)

    tables = []
    for enumerator, po in languages:
        table = []
        for key in keys:
            french = reference.entries[key]
            forms = french.french_forms() if po is reference else usable_forms(
                french, po.entries.get(key), po.plural_count)
            # Shown in French, a text's plural form is chosen by the French rule.
            rule = enumerator
            if forms is None:
                forms, rule = french.french_forms(), languages[0][0]
            elif po is not reference:
                problems += pattern_problems(po.name, key, forms)
                if arguments(forms[0]) != arguments(french.msgid):
                    problems.append(f"{po.name}: {key}: fills other arguments than the French "
                                    f"\"{french.msgid}\"")
            table.append((forms, rule))
        tables.append((enumerator, po, table))
    if problems:
        sys.exit("make_catalogue.py: the catalogue cannot serve:\n  " + "\n  ".join(problems))

    form_count = max(2, *(po.plural_count for _, po in languages))
    sources = " and ".join("po/" + os.path.basename(po.name) for _, po in languages)

    header = [
        f"// The keys of the program's texts, one per entry of "
        f"po/{os.path.basename(reference.name)}:",
        "// made by texts/make_catalogue.py at build time: edit the PO files, not this.",
        "#pragma once", "", "#include <cstddef>", "#include <cstdint>", "",
        "namespace cintrelle::texts {", "",
        "enum class Key : std::uint16_t {",
    ]
    for key in keys:
        header.append(f"  k{key},  // {comment_text(reference.entries[key].msgid)}")
    header += [
        "};", "",
        f"inline constexpr std::size_t kKeyCount = {len(keys)};",
        "// The most forms a text takes in any language (its plurals).",
        f"inline constexpr std::size_t kFormCount = {form_count};", "",
        "}  // namespace cintrelle::texts", "",
    ]

    source = [
        f"// The program's texts in every language, from {sources}:",
        "// made by texts/make_catalogue.py at build time, edit the PO files.",
        '#include "texts/catalogue_tables.h"', "",
        "namespace cintrelle::texts::tables {", "",
        f"static_assert(kLanguageCount == {len(languages)});",
    ]
    for index, (enumerator, _, _) in enumerate(tables):
        source.append(
            f"static_assert(static_cast<std::size_t>(Language::{enumerator}) == {index});")
    # Each distinct text once, in the order first met.
    offsets, characters = {}, []
    size = 0
    for _, _, table in tables:
        for forms, _ in table:
            for form in forms:
                if form not in offsets:
                    offsets[form] = size
                    characters.append(form)
                    size += len(form.encode("utf-8"))
    if size >= 2**32:
        sys.exit("make_catalogue.py: the texts outgrow the tables' 32-bit offsets")
    source += ["", "constinit const char kCharacters[] ="]
    source += [f"    {literal(text)}" for text in characters]
    source[-1] += ";"

    def span(form):
        return f"{{{offsets[form]}, {len(form.encode('utf-8'))}}}"

    source += ["", "constinit const Patterns kPatterns = {{"]
    for enumerator, po, table in tables:
        source.append(f"    // {enumerator}: {po.language}")
        source.append("    {{")
        for key, (forms, rule) in zip(keys, table):
            source.append(f"        {{{{{{{', '.join(span(f) for f in forms)}}}}}, "
                          f"Language::{rule}}},  // {key}: {comment_text(forms[0])}")
        source.append("    }},")
    source += ["}};", ""]
    source += [
        "std::size_t PluralForm(Language language, std::uint64_t n) {",
        "  std::size_t form = 0;",
        "  switch (language) {",
    ]
    for enumerator, po, _ in tables:
        source += [
            f"    case Language::{enumerator}:  // {po.plural_rule}",
            f"      form = static_cast<std::size_t>({po.plural_rule});",
            f"      return form < {po.plural_count} ? form : 0;",
        ]
    source += ["  }", "  return form;", "}", "", "}  // namespace cintrelle::texts::tables", ""]

    write_if_changed(keys_header, "\n".join(header))
    write_if_changed(tables_source, "\n".join(source))


main()
