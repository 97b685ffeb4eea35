#!/usr/bin/env python3
"""Checks that a batch's output lost no row: read on standard input, csv or
json, it holds one row per part, in order, each with the reference its part
had (R1, R2..., the hostile batch's), or that reference first when a quote
left open there took the rest of its line.

    check_batch_rows.py csv|json COUNT <output
"""
import csv
import json
import sys


def main():
    form, count = sys.argv[1], int(sys.argv[2])
    text = sys.stdin.buffer.read().decode("utf-8")
    if form == "csv":
        rows = list(csv.reader(text.splitlines(keepends=True)))
        column = rows[0].index("ref")
        references = [row[column] for row in rows[1:]]
    else:
        references = [json.loads(line)["ref"] for line in text.splitlines()]
    if len(references) != count:
        sys.exit(f"{len(references)} rows out for {count} parts")
    for n, reference in enumerate(references, 1):
        if reference != f"R{n}" and not reference.startswith(f"R{n},"):
            sys.exit(f"row {n} is part {reference[:40]!r}")


main()
