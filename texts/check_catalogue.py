#!/usr/bin/env python3
"""Holds the translations to the French reference, as a test does: every
text of the program in every language, the same numbered arguments as the
French, a French text that changed marked fuzzy in every translation; then
msgfmt --check over each file, as translators' tools read them.

    check_catalogue.py po/fr.po po/en.po...

Prints each fault and ends with status 1 when there is any.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_catalogue import (PoError, PoFile, reference_problems,  # noqa: E402
                          translation_problems)


def msgfmt_problems(name):
    try:
        result = subprocess.run(["msgfmt", "--check", "-o", os.devnull, name],
                                capture_output=True, text=True)
    except FileNotFoundError:
        return ["msgfmt is not installed (Debian's gettext)"]
    if result.returncode == 0:
        return []
    return [f"msgfmt --check {name}: {line}" for line in result.stderr.splitlines()
            if "warning:" not in line]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        reference, *translations = (PoFile(name) for name in sys.argv[1:])
    except PoError as e:
        print(f"FAIL: {e}")
        return 1
    problems = reference_problems(reference)
    for translation in translations:
        problems += translation_problems(reference, translation)
    for name in sys.argv[1:]:
        problems += msgfmt_problems(name)
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems:
        return 1
    print(f"{len(reference.entries)} texts in {len(sys.argv) - 1} languages, "
          "every translation held to the French")
    return 0


sys.exit(main())
