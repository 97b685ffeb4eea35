#!/usr/bin/python3
"""The flat blank's DXF read back by a real DXF reader, ezdxf.

    flat_blank_dxf_check.py PROGRAM

Run with Debian's /usr/bin/python3 (python3-ezdxf). For parts drawn at
random (CINTRELLE_RANDOM_SEED, 20 by default), the real program writes
"developpe --format dxf" and "--format json"; ezdxf reads the DXF back and
its audit finds nothing; the blank is one closed outline, the flat length
along X from 0 by the bent length along Y, the only line work outside the
bend layers; bend i is one line across it on PLI_HAUT or PLI_BAS as its
direction says, at x_i = (c1 + ... + ci) + (d1 + ... + d(i-1)) + di / 2,
each bend's deduction d worked out here again from the window's formula,
in doubles (within a millionth of a millimetre); the flat length cut to
tenths is the json's; each figure is written in the fewest digits that read
back to its double.
"""
import math
import os
import random
import re
import subprocess
import sys
import tempfile
import json
from decimal import Decimal, ROUND_DOWN

import ezdxf

TABLE_DIES = [6, 8, 10, 12, 16, 20, 25, 32, 40, 50]
THICKNESSES = ["0.8", "1", "1.5", "2", "2.5", "3", "4", "5", "6"]
MATERIALS = ["", "S235JR", "DC04", "S355JR"]
TOLERANCE = 1e-6  # mm


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def deduction(die, thickness, radius, angle):
    """The window's bend deduction D (calc/bend_formulas.h); the window's
    DeltaL is -D."""
    k = (die * 0.016 / thickness + 0.22) * thickness
    a = abs(angle)
    arc = (radius + k) * math.pi * (90 - a / 2) / 90
    if a >= 90:
        return 2 * (radius + thickness) / math.tan(math.radians(a / 2)) - arc
    return 2 * (radius + thickness) - arc


def cut_to_tenths(value):
    text = str(Decimal(value).quantize(Decimal("0.1"), rounding=ROUND_DOWN))
    text = text.rstrip("0").rstrip(".") if "." in text else text
    return "0" if text in ("-0", "") else text


def significant_digits(text):
    return len(text.replace("-", "").replace(".", "").lstrip("0")) or 1


def check_figures(path):
    """Every real of the file in the fewest digits that read back to it."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    for code, value in zip(lines[0::2], lines[1::2]):
        if code.strip() and 10 <= int(code) <= 59:
            text = value.decode("ascii")
            if "e" in text.lower():
                fail(f"{path}: {text} is not in fixed notation")
            shortest = repr(float(text))
            if shortest.endswith(".0"):
                shortest = shortest[:-2]
            if significant_digits(text) > significant_digits(shortest.split("e")[0]):
                fail(f"{path}: {text} has more digits than {shortest}")


def random_part(draw):
    flanges = draw.randint(2, 8)
    part = {
        "thickness": draw.choice(THICKNESSES),
        "die": str(draw.choice(TABLE_DIES)),
        "dimensions": [str(draw.randint(30, 800)) + draw.choice(["", ".5", ".25", ".125"])
                       for _ in range(flanges)],
        "angles": [draw.choice([str(draw.randint(1, 180)), "90", "135", "45.5", "179.9"])
                   for _ in range(flanges - 1)],
        "directions": [draw.choice("hb") for _ in range(flanges - 1)],
        "length": str(draw.randint(10, 3000)) + draw.choice(["", ".75"]),
        "reference": "P%d-%s" % (draw.randint(1, 999), draw.choice(["A", "é", "Œ"])),
        "material": draw.choice(MATERIALS),
    }
    return part


def main():
    if len(sys.argv) != 2:
        fail("usage: flat_blank_dxf_check.py PROGRAM")
    program = sys.argv[1]
    seed = int(os.environ.get("CINTRELLE_RANDOM_SEED", "20"))
    draw = random.Random(seed)
    checked = 0
    with tempfile.TemporaryDirectory() as folder:
        for n in range(60):
            part = random_part(draw)
            words = [program, "developpe", "--epaisseur", part["thickness"], "--ve", part["die"],
                     "--cotes", ",".join(part["dimensions"]),
                     "--angles", ",".join(part["angles"]),
                     "--sens", ",".join(part["directions"])]
            if part["material"]:
                words += ["--materiau", part["material"]]
            figures = subprocess.run(words + ["--format", "json"], capture_output=True, text=True)
            if figures.returncode != 0:
                continue  # a flange shorter than its bends may be refused
            result = json.loads(figures.stdout)
            path = os.path.join(folder, "part%d.dxf" % n)
            blank = subprocess.run(words + ["--format", "dxf", "--longueur", part["length"],
                                            "--reference", part["reference"], "-o", path],
                                   capture_output=True, text=True)
            if blank.returncode != 0 or blank.stdout:
                fail(f"{words}: status {blank.returncode}, {blank.stderr}")
            check_part(path, part, result)
            check_figures(path)
            checked += 1
    if checked < 40:
        fail(f"only {checked} parts worked out")
    print(f"OK: {checked} flat blanks read back by ezdxf {ezdxf.__version__} (seed {seed})")


def check_part(path, part, result):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors or auditor.has_fixes:
        fail(f"{path}: ezdxf's audit: {auditor.errors} {auditor.fixes}")
    if doc.dxfversion != "AC1009":
        fail(f"{path}: DXF version {doc.dxfversion}")
    msp = doc.modelspace()
    width = float(part["length"])

    outlines = [e for e in msp if e.dxf.layer == "CONTOUR"]
    if len(outlines) != 1 or outlines[0].dxftype() != "POLYLINE" or not outlines[0].is_closed:
        fail(f"{path}: the outline is {[e.dxftype() for e in outlines]}")
    points = [(p.x, p.y) for p in outlines[0].points()]
    length = points[1][0]
    if points != [(0, 0), (length, 0), (length, width), (0, width)]:
        fail(f"{path}: the outline is {points}, not 0..L x 0..{width}")
    if cut_to_tenths(length) != result["developpe"]:
        fail(f"{path}: the outline is {length} long, the développé {result['developpe']}")

    thickness = float(part["thickness"])
    die = int(part["die"])
    radius = float(result["rayon"])
    dimensions = [float(c) for c in part["dimensions"]]
    deltas = [-deduction(die, thickness, radius, float(a)) for a in part["angles"]]
    if abs(sum(dimensions) + sum(deltas) - length) > TOLERANCE:
        fail(f"{path}: the outline is {length} long, the part {sum(dimensions) + sum(deltas)}")

    line_work = {"LINE", "POLYLINE", "LWPOLYLINE", "ARC", "CIRCLE", "SPLINE", "ELLIPSE"}
    others = [e for e in msp if e.dxftype() in line_work and e.dxf.layer not in
              ("CONTOUR", "PLI_HAUT", "PLI_BAS")]
    if others:
        fail(f"{path}: line work outside the outline and the bends: {others}")
    lines = sorted((e for e in msp if e.dxftype() == "LINE"), key=lambda e: e.dxf.start.x)
    if len(lines) != len(deltas):
        fail(f"{path}: {len(lines)} bend lines for {len(deltas)} bends")
    edge = dimensions[0]
    texts = [e for e in msp if e.dxftype() == "TEXT"]
    for i, line in enumerate(lines):
        expected_x = edge + deltas[i] / 2
        start, end = line.dxf.start, line.dxf.end
        if abs(start.x - expected_x) > TOLERANCE or start.x != end.x or \
                (start.y, end.y) != (0, width):
            fail(f"{path}: bend {i + 1} from {start} to {end}, not at x = {expected_x}")
        layer = "PLI_HAUT" if part["directions"][i] == "h" else "PLI_BAS"
        if line.dxf.layer != layer:
            fail(f"{path}: bend {i + 1} on {line.dxf.layer}, not {layer}")
        words = "vers le haut" if layer == "PLI_HAUT" else "vers le bas"
        angle = repr(float(part["angles"][i])).removesuffix(".0")
        label = f"Pli {i + 1} : {angle}° {words}"
        if not any(t.dxf.layer == layer and t.dxf.text == label for t in texts):
            fail(f"{path}: no text {label!r} on {layer}")
        edge += deltas[i] + dimensions[i + 1]

    titles = [ezdxf.decode_dxf_unicode(t.dxf.text) for t in texts if t.dxf.layer == "TITRE"]
    expected = [part["reference"]] + ([part["material"]] if part["material"] else [])
    expected += [f"épaisseur {part['thickness']} mm",
                 f"développé {repr(length).removesuffix('.0')} mm"]
    if titles != [" ; ".join(expected)]:
        fail(f"{path}: the title is {titles}, not {' ; '.join(expected)!r}")


if __name__ == "__main__":
    main()
