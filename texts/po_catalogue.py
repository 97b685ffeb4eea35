"""The catalogue's PO files read as the program sees them: one entry per key
(its msgctxt), the French of po/fr.po as the reference (its msgid and
msgid_plural) and each other language's translation (its msgstr), with the
checks that every build and the catalogue's tests share.

A text's numbered arguments are Qt's: "%1" to "%99", one or two digits
after "%"; the entry carries the qt-format flag, so that msgfmt --check
holds each translation to the French arguments as well.
"""
import re

# The directives the program fills: "%" and one or two digits.
ARGUMENT = re.compile(r"%([0-9]{1,2})")
# What msgfmt reads as a Qt directive and the program would not fill alike.
UNSUPPORTED = re.compile(r"%(L[0-9]|0)")
KEY = re.compile(r"[A-Z][A-Za-z0-9]*\Z")
# A plural rule's C expression: only what gettext's rules are written with.
PLURAL_TOKEN = re.compile(r"\s*(n|[0-9]+|==|!=|<=|>=|&&|\|\||[-+*/%<>!?:()])")


class PoError(Exception):
    pass


class Entry:
    def __init__(self, line):
        self.line = line
        self.flags = set()
        self.context = None
        self.msgid = None
        self.msgid_plural = None
        self.msgstr = {}  # form index -> text; a singular entry's only form is 0
        self.obsolete = False

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags

    @property
    def plural(self):
        return self.msgid_plural is not None

    def french_forms(self):
        return [self.msgid, self.msgid_plural] if self.plural else [self.msgid]

    def translated_forms(self):
        return [self.msgstr.get(k, "") for k in range(len(self.msgstr))]


def unquote(text, name, line):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise PoError(f"{name}:{line}: a string must stand between double quotes")
    body, out, k = text[1:-1], [], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    while k < len(body):
        c = body[k]
        if c == "\\":
            if k + 1 >= len(body) or body[k + 1] not in escapes:
                raise PoError(f"{name}:{line}: unknown escape in {text}")
            out.append(escapes[body[k + 1]])
            k += 2
        elif c == '"':
            raise PoError(f"{name}:{line}: a double quote inside a string must be escaped")
        else:
            out.append(c)
            k += 1
    return "".join(out)


def read_entries(name):
    """The file's entries, obsolete ones (#~) marked, in the file's order."""
    with open(name, encoding="utf-8") as f:
        lines = f.read().split("\n")
    entries, entry, field = [], None, None

    def finish():
        nonlocal entry, field
        if entry is not None:
            if entry.msgid is None:
                raise PoError(f"{name}:{entry.line}: an entry without msgid")
            entries.append(entry)
        entry, field = None, None

    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
            if line.startswith("|"):
                continue
        if not line:
            finish()
            continue
        if line.startswith("#") and not obsolete:
            if entry is not None and entry.msgid is not None:
                finish()
            if entry is None:
                entry = Entry(number)
            if line.startswith("#,"):
                entry.flags.update(f.strip() for f in line[2:].split(",") if f.strip())
            continue
        keyword, _, rest = line.partition(" ")
        if keyword.startswith('"'):
            if field is None:
                raise PoError(f"{name}:{number}: a string that continues no field")
            setattr_field(entry, field, getattr_field(entry, field) + unquote(line, name, number))
            continue
        if keyword in ("msgctxt", "msgid") and entry is not None and entry.msgid is not None:
            finish()
        if entry is None:
            entry = Entry(number)
        entry.obsolete = entry.obsolete or obsolete
        match = re.fullmatch(r"msgstr\[([0-9])\]", keyword)
        if keyword in ("msgctxt", "msgid", "msgid_plural", "msgstr") or match:
            field = ("msgstr", int(match.group(1))) if match else keyword
            if field == "msgstr":
                field = ("msgstr", 0)
            elif field == "msgctxt":
                field = "context"
            setattr_field(entry, field, unquote(rest.strip(), name, number))
        else:
            raise PoError(f"{name}:{number}: unknown line: {raw}")
    finish()
    return entries


def getattr_field(entry, field):
    if isinstance(field, tuple):
        return entry.msgstr[field[1]]
    return getattr(entry, field)


def setattr_field(entry, field, value):
    if isinstance(field, tuple):
        entry.msgstr[field[1]] = value
    else:
        setattr(entry, field, value)


class PoFile:
    """A catalogue file: its header's language and plural rule, its entries by key."""

    def __init__(self, name):
        self.name = name
        entries = read_entries(name)
        header = [e for e in entries if e.msgid == "" and e.context is None]
        if len(header) != 1:
            raise PoError(f"{name}: a PO file has one header (msgid \"\")")
        fields = {}
        for line in header[0].msgstr.get(0, "").split("\n"):
            key, sep, value = line.partition(":")
            if sep:
                fields[key.strip()] = value.strip()
        self.language = fields.get("Language", "")
        if not self.language:
            raise PoError(f"{name}: the header names no Language")
        self.plural_count, self.plural_rule = parse_plural_forms(
            fields.get("Plural-Forms", ""), name)
        self.entries = {}
        for entry in entries:
            if entry is header[0] or entry.obsolete:
                continue
            if entry.context is None:
                raise PoError(f"{name}:{entry.line}: an entry without msgctxt, its key")
            if entry.context in self.entries:
                raise PoError(f"{name}:{entry.line}: the key {entry.context} stands twice")
            self.entries[entry.context] = entry


def parse_plural_forms(text, name):
    match = re.fullmatch(r"\s*nplurals\s*=\s*([0-9]+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*", text)
    if not match:
        raise PoError(f"{name}: the header's Plural-Forms is not nplurals=N; plural=EXPRESSION;")
    count, rule = int(match.group(1)), match.group(2)
    position = 0
    while position < len(rule):
        token = PLURAL_TOKEN.match(rule, position)
        if not token:
            raise PoError(f"{name}: the plural rule holds what a rule cannot: {rule[position:]}")
        position = token.end()
    if not 1 <= count <= 6:
        raise PoError(f"{name}: nplurals must be 1 to 6")
    return count, rule


def arguments(text):
    """The numbers of the arguments a text fills, as a set."""
    return {int(n) for n in ARGUMENT.findall(text)}


def pattern_problems(where, key, forms):
    """What makes the forms of a text unusable: a directive the program
    would not fill as msgfmt reads it, forms that fill different arguments."""
    problems = []
    if any(UNSUPPORTED.search(form) for form in forms):
        problems.append(f"{where}: {key}: \"%0\" and \"%L1\" are not arguments the program "
                        "fills")
    if any(arguments(form) != arguments(forms[0]) for form in forms):
        problems.append(f"{where}: {key}: its forms fill different arguments")
    return problems


def reference_problems(reference):
    """The French reference's own faults: keys, arguments, plural forms."""
    where = reference.name
    problems = []
    if reference.plural_count != 2:
        problems.append(f"{where}: the reference's msgid and msgid_plural are its two "
                        "forms: nplurals must be 2")
    for key, entry in reference.entries.items():
        if not KEY.match(key):
            problems.append(f"{where}: {key}: a key is a name in PascalCase (Key::k{key})")
        if not entry.msgid or (entry.plural and not entry.msgid_plural):
            problems.append(f"{where}: {key}: the French text is empty")
        forms = entry.french_forms()
        problems += pattern_problems(where, key, forms)
        numbers = arguments(forms[0])
        if numbers != set(range(1, len(numbers) + 1)):
            problems.append(f"{where}: {key}: its arguments are not numbered from %1 without a gap")
        if numbers and "qt-format" not in entry.flags:
            problems.append(f"{where}: {key}: a text with arguments carries the flag qt-format")
    return problems


def translation_problems(reference, translation):
    """What a translation gets wrong against the French: a text missing or
    left empty, numbered arguments other than the French ones, a French text
    changed with the translation not marked fuzzy, a form count other than the
    language's, a key the program does not have. A fuzzy entry is marked: the
    program shows its French until a translator confirms it."""
    where = translation.name
    problems = []
    for key, french in reference.entries.items():
        entry = translation.entries.get(key)
        if entry is None:
            problems.append(f"{where}: {key}: missing")
            continue
        if entry.plural != french.plural:
            problems.append(f"{where}: {key}: plural in one file and not in the other")
            continue
        if entry.fuzzy:
            continue
        forms = entry.translated_forms()
        if not any(forms):
            problems.append(f"{where}: {key}: not translated")
            continue
        if (entry.msgid, entry.msgid_plural) != (french.msgid, french.msgid_plural):
            problems.append(f"{where}: {key}: the French text changed and the translation "
                            "is not marked fuzzy")
        expected = translation.plural_count if french.plural else 1
        if len(forms) != expected or not all(forms):
            problems.append(f"{where}: {key}: {len([f for f in forms if f])} forms translated, "
                            f"the language has {expected}")
            continue
        problems += pattern_problems(where, key, forms)
        wanted = arguments(french.msgid)
        if arguments(forms[0]) != wanted:
            problems.append(f"{where}: {key}: fills {format_numbers(arguments(forms[0]))}, "
                            f"the French {format_numbers(wanted)}")
    for key in translation.entries:
        if key not in reference.entries:
            problems.append(f"{where}: {key}: no text of the program (not in {reference.name})")
    return problems


def format_numbers(numbers):
    return " ".join(f"%{n}" for n in sorted(numbers)) or "no argument"
