#!/usr/bin/env python3
"""The catalogue's checks on the real PO files and on copies of them with
one fault each: a text missing from a language, numbered arguments that
differ from the French, a French text changed without its translation
marked fuzzy; and what the build makes of each (texts/make_catalogue.py)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "texts", "check_catalogue.py")
MAKE = os.path.join(ROOT, "texts", "make_catalogue.py")


def entry_pattern(key):
    """The whole entry of a key: its comments, msgctxt and strings."""
    return re.compile(r"(?:#[^\n]*\n)*msgctxt \"" + key + r"\"\n(?:[^\n]+\n)*")


class Catalogue:
    """Copies of po/fr.po and po/en.po in a folder of their own."""

    def __init__(self, folder):
        self.fr = os.path.join(folder, "fr.po")
        self.en = os.path.join(folder, "en.po")
        self.folder = folder
        shutil.copy(os.path.join(ROOT, "po", "fr.po"), self.fr)
        shutil.copy(os.path.join(ROOT, "po", "en.po"), self.en)

    def edit(self, name, old, new, regex=False):
        with open(name, encoding="utf-8") as f:
            text = f.read()
        edited = re.sub(old, new, text, count=1) if regex else text.replace(old, new, 1)
        assert edited != text, f"the fixture's edit found nothing to change: {old}"
        with open(name, "w", encoding="utf-8") as f:
            f.write(edited)

    def check(self):
        return subprocess.run([sys.executable, CHECK, self.fr, self.en],
                              capture_output=True, text=True)

    def build(self):
        keys = os.path.join(self.folder, "keys.h")
        tables = os.path.join(self.folder, "tables.cpp")
        result = subprocess.run([sys.executable, MAKE, keys, tables, "kFrench=" + self.fr,
                                 "kEnglish=" + self.en], capture_output=True, text=True)
        if result.returncode != 0:
            return result, None
        with open(tables, encoding="utf-8") as f:
            return result, f.read()


def english_row(tables, key):
    """The English table's line for a key, which ends with its first form."""
    english = tables[tables.index("// kEnglish"):]
    return next(line for line in english.splitlines() if f"// {key}: " in line)


class CatalogueChecks(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.po = Catalogue(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def assertFails(self, *messages):
        result = self.po.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        for message in messages:
            self.assertIn(message, result.stdout)

    def test_the_real_catalogue_passes(self):
        result = self.po.check()
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(self.po.build()[0].returncode, 0)

    def test_a_text_missing_from_a_language(self):
        self.po.edit(self.po.en, entry_pattern("ThicknessNotPositive"), "", regex=True)
        self.assertFails("en.po: ThicknessNotPositive: missing")
        # Built all the same, shown in French.
        _, tables = self.po.build()
        self.assertIn("ThicknessNotPositive: L'épaisseur doit être supérieure à 0 mm",
                      english_row(tables, "ThicknessNotPositive"))

    def test_a_text_left_untranslated(self):
        self.po.edit(self.po.en, 'msgstr "Floating point overflow"', 'msgstr ""')
        self.assertFails("en.po: Overflow: not translated")

    def test_a_plural_form_missing(self):
        self.po.edit(self.po.en, 'msgstr[1] "%1 dimensions"\n', "")
        self.assertFails("en.po: DimensionCount: 1 forms translated, the language has 2")

    def test_arguments_other_than_the_french(self):
        self.po.edit(self.po.en, "msgstr \"'%1' is not a valid floating point value\"",
                     "msgstr \"'%2' is not a valid floating point value\"")
        self.assertFails("en.po: NotAReal: fills %2, the French %1", "msgfmt --check")
        result, _ = self.po.build()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("NotAReal: fills other arguments than the French", result.stderr)

    def test_an_argument_dropped(self):
        self.po.edit(self.po.en, "msgstr \"'%1' is not a valid integer value\"",
                     "msgstr \"This is not a valid integer value\"")
        self.assertFails("en.po: NotAnInteger: fills no argument, the French %1")
        self.assertNotEqual(self.po.build()[0].returncode, 0)

    def test_a_french_text_changed_without_its_translation_marked(self):
        self.po.edit(self.po.fr, 'msgid "Débordement en virgule flottante"',
                     'msgid "Dépassement de capacité en virgule flottante"')
        self.assertFails("en.po: Overflow: the French text changed and the translation is not "
                         "marked fuzzy")
        # The stale translation is not shown: it says what the French no
        # longer says.
        _, tables = self.po.build()
        self.assertIn("Dépassement de capacité", english_row(tables, "Overflow"))

    def test_msgmerge_marks_a_changed_text_fuzzy(self):
        self.po.edit(self.po.fr, 'msgid "Débordement en virgule flottante"',
                     'msgid "Dépassement de capacité en virgule flottante"')
        subprocess.run(["msgmerge", "--quiet", "--previous", "--update", "--backup=none",
                        self.po.en, self.po.fr], check=True)
        with open(self.po.en, encoding="utf-8") as f:
            self.assertIn('#, fuzzy\n#| msgctxt "Overflow"\n#| msgid "Débordement', f.read())
        result = self.po.check()
        self.assertEqual(result.returncode, 0, result.stdout)
        _, tables = self.po.build()
        self.assertIn("Dépassement de capacité", english_row(tables, "Overflow"))

    def test_a_key_the_program_does_not_have(self):
        with open(self.po.en, "a", encoding="utf-8") as f:
            f.write('\nmsgctxt "Gone"\nmsgid "Parti"\nmsgstr "Gone"\n')
        self.assertFails("en.po: Gone: no text of the program")

    def test_reference_faults_stop_the_build(self):
        cases = [
            ('msgctxt "Overflow"', 'msgctxt "overflow"', "overflow: a key is a name in PascalCase"),
            ('msgid "%1 et %2"', 'msgid "%1 et %3"', "ListAndPair: its arguments are not numbered"),
            ('#, qt-format\nmsgctxt "NotAReal"', 'msgctxt "NotAReal"',
             "NotAReal: a text with arguments carries the flag qt-format"),
            ('msgctxt "Overflow"', 'msgctxt "DivisionByZero"',
             "the key DivisionByZero stands twice"),
            ('msgid "%1 cote"', 'msgid "%L1 cote"', "DimensionCount: \"%0\" and \"%L1\""),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                po = Catalogue(tempfile.mkdtemp(dir=self.tmp.name))
                po.edit(po.fr, old, new)
                result, _ = po.build()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
