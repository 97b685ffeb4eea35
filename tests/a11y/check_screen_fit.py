#!/usr/bin/python3
"""Checks that the calculator's window and its chart fit a small screen whole.

Run by tests/e2e/small_screen_test.sh with Debian's /usr/bin/python3
(python3-pyatspi), on the accessibility bus of the session it sets up, while
the program runs on a private X server of the size given.

Checks, read through AT-SPI as a screen reader does, and on screenshots:
  - every control of the window that shows (edit boxes, captions, spinner
    arrows) lies inside the screen, with a size;
  - the last letter of each edit box's text lies inside its box;
  - the screenshot has no block of the button face outside the edit boxes
    and the arrows (a caption or a part of the picture left unpainted), and
    each arrow button has its dark arrow;
  - minimised and restored, the window shows the very same pixels;
  - the chart "Abaque de pliage", opened with Ctrl+P, lies inside the screen
    with its page and its buttons "Imprimer…", "Enregistrer en PDF…" and
    "Fermer"; "Fermer" closes it.

Screenshots are written to the folder given, named after the screen.
Every fault found is listed; the exit status is 1 when there is any.
"""

import argparse
import math
import re
import subprocess
import sys
import time

from check_fields import (ARROWS, CHART_BUTTONS, CHART_TITLE, EDIT_ROLES, FIELD_NAMES,
                          Faults, await_object, by_name, children, descendants, find_window,
                          keys, press_action, safe_name, showing, text_of)

import pyatspi

# The Windows style's button face: the canvas under the picture, the arrow
# buttons and the inner edge of the edit boxes' sunken frames.
BUTTON_FACE = (212, 208, 200)
PREVIEW = "Aperçu de l'abaque de pliage"
# The picture is narrower than the window by this many window pixels (or
# fewer, shrunk): a strip of the button face along the right edge.
RIGHT_STRIP = 4
# An arrow is drawn in the text colour: black.
DARKEST = 40


class ScreenFaults(Faults):
    def finish(self):
        if self.found:
            print(f"FAIL: {len(self.found)} fault(s) on the small screen", file=sys.stderr)
            sys.exit(1)
        print("OK: the window and the chart lie whole on the screen")
        sys.exit(0)


class Shot:
    """A screenshot of the whole screen, read back pixel by pixel."""

    def __init__(self, path):
        subprocess.run(["import", "-window", "root", "-depth", "8", path], check=True)
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        # P6, width, height, maximum, then the pixels after one blank.
        fields = data.split(maxsplit=4)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4][-3 * self.width * self.height:]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, box, masked):
        """The pixels of `box`, without those of the boxes `masked`."""
        x0, y0, width, height = box
        return [self.at(x, y) for y in range(y0, y0 + height) for x in range(x0, x0 + width)
                if not any(inside((x, y, 1, 1), m) for m in masked)]


# Screen pixels per unit of the AT-SPI extents: Qt gives them in its own
# logical pixels, which QT_SCALE_FACTOR makes larger than the screen's.
ratio = 1.0


def to_screen(box):
    x, y, width, height = box
    left, top = math.floor(x * ratio), math.floor(y * ratio)
    return (left, top, math.ceil((x + width) * ratio) - left,
            math.ceil((y + height) * ratio) - top)


def extents(accessible):
    return to_screen(tuple(accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))


def inside(box, outer):
    x, y, width, height = box
    ox, oy, owidth, oheight = outer
    return ox <= x and oy <= y and x + width <= ox + owidth and y + height <= oy + oheight


def describe(accessible):
    return f"{accessible.getRoleName()} {safe_name(accessible)!r}"


def check_inside_screen(objects, screen, what, faults):
    for accessible in objects:
        box = extents(accessible)
        if box[2] <= 0 or box[3] <= 0:
            faults.add(f"{what}: {describe(accessible)} has no size: {box}")
        elif not inside(box, screen):
            faults.add(f"{what}: {describe(accessible)} at {box} runs off the screen {screen}")


def check_whole_texts(fields, faults):
    for name, field in fields.items():
        text = text_of(field)
        if not text:
            continue
        last = to_screen(tuple(field.queryText().getCharacterExtents(len(text) - 1,
                                                                      pyatspi.DESKTOP_COORDS)))
        if not inside(last, extents(field)):
            faults.add(f"the last letter of {name!r} ({text!r}) at {last} is out of its "
                       f"box {extents(field)}: the text is not shown whole")


def check_pixels(shot, window, boxes, arrows, when, faults):
    """No button face outside the boxes and arrows; a dark arrow in each arrow button."""
    x0, y0, width, height = window
    x1 = min(x0 + width - math.ceil(RIGHT_STRIP * ratio), shot.width)
    y1 = min(y0 + height, shot.height)
    stray = []
    for y in range(max(y0, 0), y1):
        for x in range(max(x0, 0), x1):
            if shot.at(x, y) != BUTTON_FACE:
                continue
            if not any(inside((x, y, 1, 1), box) for box in boxes):
                stray.append((x, y))
    if stray:
        faults.add(f"{when}: {len(stray)} pixels of the button face outside the edit boxes and "
                   f"arrows (unpainted blocks), the first at {stray[0]}")
    for name, box in arrows.items():
        x, y, w, h = box
        if not any(min(shot.at(i, j)) < DARKEST and max(shot.at(i, j)) < DARKEST
                   for j in range(y, y + h) for i in range(x, x + w)):
            faults.add(f"{when}: the arrow button {name!r} at {box} shows no arrow")


def check_chart_pixels(shot, parts, buttons, faults):
    """Each button drawn with its caption; the page whole inside its preview."""
    for button in buttons:
        x, y, w, h = extents(button)
        seen = {shot.at(i, j) for j in range(y, min(y + h, shot.height))
                for i in range(x, min(x + w, shot.width))}
        if BUTTON_FACE not in seen or not any(max(p) < DARKEST for p in seen):
            faults.add(f"the chart's button {safe_name(button)!r} at {(x, y, w, h)} is not drawn "
                       "with its face and caption")
    previews = [a for a in parts if safe_name(a) == PREVIEW]
    if len(previews) != 1:
        faults.add(f"{len(previews)} objects named {PREVIEW!r} in the chart, expected one")
        return
    x, y, w, h = extents(previews[0])
    edge = [(i, j) for i in range(x, x + w) for j in (y, y + h - 1)] + \
           [(i, j) for j in range(y, y + h) for i in (x, x + w - 1)]
    white = [p for p in edge if p[0] < shot.width and p[1] < shot.height and
             shot.at(*p) == (255, 255, 255)]
    if white:
        faults.add(f"the chart's page reaches the edge of its preview at {(x, y, w, h)}, "
                   f"at {white[0]}: it is cut")


def window_id():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                            "^CINTRELLE de CALCUL de PLIAGE$"], capture_output=True, text=True,
                           check=False).stdout.split()
    return found[0] if found else None


def screen_place(wid):
    """The window's client area in screen pixels, as the X server has it."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True,
                          check=True).stdout
    return tuple(int(re.search(rf"^\s*{field}:\s+(-?\d+)$", info, re.MULTILINE).group(1))
                 for field in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                               "Height"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--width", type=int, required=True)
    parser.add_argument("--height", type=int, required=True)
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    parser.add_argument("--name", required=True, help="the screenshots' first name")
    parser.add_argument("--wait", type=float, default=20)
    arguments = parser.parse_args()
    wait = arguments.wait
    screen = (0, 0, arguments.width, arguments.height)
    shots = f"{arguments.shots}/{arguments.name}"
    faults = ScreenFaults()

    application, window = find_window(wait, faults)
    wid = window_id()
    if wid is None:
        faults.fatal("no window of the program on screen")
    global ratio
    ratio = screen_place(wid)[2] / window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[2]
    print(f"{ratio:.3f} screen pixels per window pixel")
    objects = [a for a in descendants(window, faults) if showing(a)]
    check_inside_screen([window] + objects, screen, "the window", faults)
    edits = [a for a in objects if a.getRole() in EDIT_ROLES]
    fields, _ = by_name(edits, FIELD_NAMES, "text object", faults)
    buttons = [a for a in objects if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    arrow_buttons, _ = by_name(buttons, ARROWS, "push button", faults)
    labels = [a for a in objects if a.getRole() == pyatspi.ROLE_LABEL and
              (safe_name(a) or "").strip()]
    print(f"{len(fields)} edit boxes, {len(arrow_buttons)} arrows, {len(labels)} captions")
    check_whole_texts(fields, faults)

    arrows = {name: extents(button) for name, button in arrow_buttons.items()}
    boxes = [extents(field) for field in fields.values()] + list(arrows.values())
    frame = screen_place(wid)
    before = Shot(f"{shots}-window.png")
    check_pixels(before, frame, boxes, arrows, "at start", faults)

    # Minimised, then restored.
    # Each waits until the window manager has done it.
    subprocess.run(["timeout", str(wait), "xdotool", "windowminimize", "--sync", wid], check=True)
    subprocess.run(["timeout", str(wait), "xdotool", "windowactivate", "--sync", wid], check=True)
    time.sleep(1)  # the window manager maps it, then the program paints it
    after = Shot(f"{shots}-restored.png")
    check_pixels(after, screen_place(wid), boxes, arrows, "minimised and restored", faults)
    # The text cursor blinks in the box that has the focus.
    focused = [extents(f) for f in fields.values()
               if f.getState().contains(pyatspi.STATE_FOCUSED)]
    if screen_place(wid) != frame or after.region(frame, focused) != before.region(frame, focused):
        faults.add(f"minimised and restored, the window at {screen_place(wid)} does not show the "
                   f"pixels it showed at {frame} before")

    # The chart.
    keys("ctrl+p")

    def chart_dialog():
        for child in children(application):
            if safe_name(child) == CHART_TITLE and showing(child):
                return child
        return None

    dialog = await_object(chart_dialog, wait, f"a window named {CHART_TITLE!r}", faults)
    time.sleep(1)  # placed by the window manager
    parts = [a for a in descendants(dialog, faults) if showing(a)]
    check_inside_screen([dialog] + parts, screen, "the chart", faults)
    chart_buttons = [a for a in parts if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    names = [safe_name(b) for b in chart_buttons]
    if names != CHART_BUTTONS:
        faults.add(f"the chart's buttons read {names}, expected {CHART_BUTTONS}")
    check_chart_pixels(Shot(f"{shots}-chart.png"), parts, chart_buttons, faults)
    close = [b for b in chart_buttons if safe_name(b) == "Fermer"]
    if close:
        action, index = press_action(close[0])
        if action is None or not action.doAction(index):
            faults.add("the chart's 'Fermer' button could not be pressed")
        await_object(lambda: None if chart_dialog() else True, wait, "the chart closed", faults)

    faults.finish()


if __name__ == "__main__":
    try:
        main()
    except SystemExit:
        raise
    except Exception as error:  # a D-Bus error or timeout: the program stopped answering
        print(f"FAIL: reading the window through AT-SPI failed: {type(error).__name__}: {error}",
              file=sys.stderr)
        sys.exit(1)
