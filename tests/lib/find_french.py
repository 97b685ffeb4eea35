#!/usr/bin/env python3
"""Prints the first line of standard input that still reads French, with what
gave it away, and fails; silent and successful when every line reads as
English. The marks and the words are those of tests/support/french_words.h,
which the C++ tests use: one list for both."""
import pathlib
import re
import sys

HEADER = pathlib.Path(__file__).resolve().parents[1] / 'support' / 'french_words.h'


def lists():
    text = HEADER.read_text(encoding='utf-8')
    marks = re.search(r'kMarks = \{(.*?)\};', text, re.S).group(1)
    words = re.search(r'kWords = \{(.*?)\};', text, re.S).group(1)
    return re.findall(r'"([^"]*)"', marks), set(re.findall(r'"([^"]*)"', words))


def french_in(line, marks, words):
    for mark in marks:
        if mark in line:
            return mark
    for word in re.findall(r'[A-Za-z]+', line):
        if word.lower() in words:
            return word
    return None


def main():
    marks, words = lists()
    allowed = set(sys.argv[1:])  # lines that may stay as they are ("Français")
    for line in sys.stdin.read().splitlines():
        if line.strip() in allowed:
            continue
        found = french_in(line, marks, words)
        if found:
            print(f'{line!r} reads French: {found}')
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
