#!/usr/bin/python3
"""Reads the calculator's window through AT-SPI, as a screen reader does.

Run by run_atspi_test.sh with Debian's /usr/bin/python3 (python3-pyatspi),
on the accessibility bus of the session it sets up, while the program runs.

Checks, at start-up:
  - the window is a frame named with the window title;
  - each of the fifteen edit boxes is one text object, named with its caption
    and unit, and no other text object stands in the window;
  - the texts of the fields that start-up writes;
  - the deformation rate's description starts with the red-background warning
    (its background is red at start), the force's does not (it is not);
  - each spinner arrow is one push button with a "Press" action;
  - every named object but the arrows, in order, has the name and description
    that accessible_names.tsv gives, which the Windows window is held to too.
Then presses "Epaisseur suivante" through its action, waits until the
thickness changes and checks the fields the press rewrites. Then writes a
die through the Editable Text interface (setTextContents, as a screen reader
or a dictation tool does) and checks that the calculation uses it.
Last, opens Re's right-click menu with a click of the right button (xdotool),
reads its entries and its "Matériau" submenu from the entry that takes the
focus, opens "Abaque de pliage…" with the keyboard, reads the chart dialog's
buttons and every named object of it against accessible_names.tsv, and
closes it with "Fermer". Then opens "Développé" with Ctrl+D, reads
every named object of it against accessible_names.tsv, its rows and figures, writes a dimension through AT-SPI and reads the
figures follow, adds a row with Insert and closes the dialog with Escape.

Every fault found is listed; the exit status is 1 when there is any.
"""

import argparse
import os
import re
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"FAIL: pyatspi cannot be imported ({error}); Debian: python3-pyatspi", file=sys.stderr)
    sys.exit(1)

APPLICATION = "projet_cintrelle"  # the application name: the program file's name
TITLE = "CINTRELLE de CALCUL de PLIAGE"

# The fifteen edit boxes: caption and unit of each, as a screen reader says them.
FIELD_NAMES = [
    "Epaisseur (mm)",
    "Angle du pli (d°)",
    "Longueur pliée (mm)",
    "Vés recommandés (mm)",
    "Vé choisi (mm)",
    "Rayon interieur Ri (mm)",
    "FORCE de PLIAGE (Tonnes)",
    "Bord minimum b (mm)",
    "DeltaL (mm)",
    "PROFONDEUR DE PLIAGE (mm)",
    "Correction angulaire (mm.d°)",
    "Taux de déformation (%)",
    "Reduction de l'épaisseur (%)",
    "Re (N/mm²)",
    "A% (%)",
]

THICKNESS = "Epaisseur (mm)"
FORCE = "FORCE de PLIAGE (Tonnes)"
DEFORMATION = "Taux de déformation (%)"
RED_WARNING = "Fond rouge"

# Start-up: thickness 1, first die 6, and what the recalculation gives for them.
AT_START = {
    THICKNESS: "1",
    "Vé choisi (mm)": "6",
    "Vés recommandés (mm)": "6 - 8",
    "Rayon interieur Ri (mm)": "1",
    FORCE: "9",
    DEFORMATION: "33",
}

# One press on the thickness spinner's upper arrow: thickness 1.2, for which
# the dies 8 and 10 are recommended and the last of them chosen.
AFTER_NEXT_THICKNESS = {
    THICKNESS: "1.2",
    "Vé choisi (mm)": "10",
    "Vés recommandés (mm)": "8 - 10",
    "Rayon interieur Ri (mm)": "1.6",
    FORCE: "8",
}

# Die 16 written through AT-SPI at thickness 1.2: its radius, and
# F = 235 x 0.25 x 1.44 / 16 = 5.29 t.
DIE = "Vé choisi (mm)"
AFTER_SETTING_DIE = {
    DIE: "16",
    "Rayon interieur Ri (mm)": "2.6",
    FORCE: "5",
}

ARROWS = ["Epaisseur suivante", "Epaisseur précédente", "Vé suivant", "Vé précédent"]

# Re's right-click menu: Qt's entries, then the calculator's, the window's
# language among them.
RE = "Re (N/mm²)"
MENU_ENTRIES = ["Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
                "Tout sélectionner", "Langue", "Matériau", "Copier les résultats",
                "Abaque de pliage…", "Développé…", "Contrôle de charge…", "Atelier…"]
MATERIALS = "Matériau"
FIRST_MATERIAL = "S235JR — Re 235, A 24 %"
MATERIAL_COUNT = 12
MATERIAL_FORM = re.compile(r"^\S.* — Re \d+, A \d+ %$")
CHART_ENTRY = "Abaque de pliage…"
LAST_ENTRY = "Atelier…"
FLAT_LENGTH_TITLE = "Développé"
CHART_TITLE = "Abaque de pliage"
CHART_BUTTONS = ["Imprimer…", "Enregistrer en PDF…", "Fermer"]
LOAD_CHECK_TITLE = "Contrôle de charge"
LOAD_CHECK_CHOICES = ["Presse", "Matrice", "Poinçon", "Matériau"]
LOAD_CHECK_BUTTONS = ["Copier", "Fermer"]
RM_BOX = "Rm saisie"
SHOP_TITLE = "Atelier"
SHOP_TABLES = ["Presses", "Matrices", "Poinçons", "Matériaux"]
SHOP_BUTTONS = ["Ajouter une ligne", "Supprimer la ligne", "Importer…", "Exporter…", "Fermer"]
PRESSED_ARROW = "Epaisseur suivante"
PRESS = "Press"

# The names and descriptions both platforms give each window, by its title.
NAMES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessible_names.tsv")

EDIT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
MAX_OBJECTS = 2000  # a window of some seventy controls; guards against a cyclic tree


class Faults:
    def __init__(self):
        self.found = []

    def add(self, message):
        self.found.append(message)
        print(f"FAULT: {message}", file=sys.stderr)

    def fatal(self, message):
        self.add(message)
        self.finish()

    def finish(self):
        if self.found:
            print(f"FAIL: {len(self.found)} accessibility fault(s)", file=sys.stderr)
            sys.exit(1)
        print("OK: names, texts, descriptions, the thickness press, a text set through "
              "AT-SPI, the right-click menu, the chart dialog and the développé read as expected")
        sys.exit(0)


def children(accessible):
    result = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def safe_name(accessible):
    try:
        return accessible.name
    except Exception:  # an application that left the bus meanwhile
        return None


def find_window(wait, faults):
    """The application and its window titled TITLE, waiting at most `wait` seconds."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + wait
    seen = []
    while True:
        seen = []
        for application in children(desktop):
            name = safe_name(application)
            seen.append(name)
            if name != APPLICATION:
                continue
            windows = [w for w in children(application) if safe_name(w) == TITLE]
            if windows:
                if len(windows) > 1:
                    faults.add(f"{len(windows)} windows named {TITLE!r}, expected one")
                return application, windows[0]
        if time.monotonic() >= deadline:
            faults.fatal(
                f"no application {APPLICATION!r} with a window named {TITLE!r} on the AT-SPI "
                f"desktop within {wait} s; applications seen: {seen}"
            )
        time.sleep(0.2)


def descendants(root, faults):
    found = []
    pending = [root]
    while pending:
        accessible = pending.pop()
        found.append(accessible)
        if len(found) > MAX_OBJECTS:
            faults.fatal(f"more than {MAX_OBJECTS} objects under the window: is the tree cyclic?")
        pending.extend(reversed(children(accessible)))
    return found[1:]


def by_name(objects, names, kind, faults):
    """Each of `names` found exactly once among `objects`: name -> object."""
    found = {}
    for accessible in objects:
        found.setdefault(accessible.name, []).append(accessible)
    result = {}
    for name in names:
        count = len(found.get(name, []))
        if count == 1:
            result[name] = found[name][0]
        else:
            faults.add(f"{kind} named {name!r}: found {count}, expected exactly one")
    return result, found


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def check_texts(fields, expected, when, faults):
    for name, want in expected.items():
        if name not in fields:
            continue  # already reported missing
        got = text_of(fields[name])
        if got != want:
            faults.add(f"{when}: field {name!r} reads {got!r}, expected {want!r}")


def press_action(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == PRESS:
            return action, i
    names = [action.getName(i) for i in range(action.nActions)]
    return None, names


def entry_name(accessible):
    """A menu entry's name without its shortcut ("Annuler\tCtrl+Z" reads "Annuler")."""
    return (safe_name(accessible) or "").split("\t")[0]


def await_object(find, wait, what, faults):
    """The first object `find` returns, waiting at most `wait` seconds."""
    deadline = time.monotonic() + wait
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() >= deadline:
            faults.fatal(f"never saw {what} within {wait} s")
        time.sleep(0.2)


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def click(accessible, button):
    """A click of the mouse button in the middle of the object, as the user's."""
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", str(button)], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def windows_shown():
    """How many of the program's windows are on screen (a menu is one)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", APPLICATION],
                           capture_output=True, text=True, check=False)
    return len(found.stdout.split())


class FocusWatch:
    """The objects that take the focus, as AT-SPI reports them to a screen reader."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def latest(self, role):
        self.pump()
        for accessible in reversed(self.focused):
            try:
                if accessible.getRole() == role:
                    return accessible
            except Exception:
                continue
        return None


def expected_names(title):
    """The lines of NAMES_FILE under [title]: a name, a tab, a description."""
    lines, current = [], None
    with open(NAMES_FILE, encoding="utf-8") as names:
        for line in names.read().split("\n"):
            if line.startswith("#") or not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
            elif current == title:
                lines.append(line)
    return lines


def announced_name(accessible):
    """The name a screen reader announces: a combo box's is its label's (Qt
    names it by its current text, which is its value), as Windows names it."""
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        labels = labelled_by(accessible)
        if labels:
            return " ".join(labels)
    return safe_name(accessible)


def check_names(objects, title, faults, leave_out=()):
    """Every named object on screen, in order, as NAMES_FILE has it for the window
    `title`: a control hidden until it applies is left out, as Windows leaves it."""
    seen = [f"{announced_name(a)}\t{a.description}" for a in objects
            if announced_name(a) and a.getRole() not in leave_out and showing(a)]
    expected = expected_names(title)
    if seen == expected:
        return
    for i, (got, want) in enumerate(zip(seen + [None] * len(expected), expected + [None] * len(seen))):
        if got != want:
            faults.add(f"{title!r}: named object {i + 1} reads {got!r}, {NAMES_FILE} has {want!r}")
            break
    # The whole list as read, so that a changed window's section can be checked line by line.
    print(f"[{title}] as read:", file=sys.stderr)
    for line in seen:
        print(line, file=sys.stderr)


def check_menu_and_chart(application, fields, wait, faults):
    if RE not in fields:
        faults.fatal(f"cannot open the right-click menu of {RE!r}: see above")
    watch = FocusWatch()
    shown_before = windows_shown()
    click(fields[RE], 3)
    await_object(lambda: True if windows_shown() > shown_before else None, wait,
                 f"the right-click menu of {RE!r} on screen", faults)
    # A popup menu is not among the application's windows: a screen reader
    # meets it through its entries as they take the focus. From the top the
    # menu wraps to its last entry.
    keys("Up")
    item = await_object(lambda: watch.latest(pyatspi.ROLE_MENU_ITEM), wait,
                        f"an entry of the right-click menu of {RE!r} taking the focus", faults)
    menu = item.parent
    entries = [e for e in children(menu) if entry_name(e)]
    names = [entry_name(e) for e in entries]
    print("menu:", names)
    if names != MENU_ENTRIES:
        faults.add(f"the right-click menu of {RE!r} reads {names}, expected {MENU_ENTRIES}")
    if entry_name(item) != LAST_ENTRY:
        faults.add(f"the menu's last entry reads {entry_name(item)!r}, "
                   f"expected {LAST_ENTRY!r}")
    materials = [e for e in entries if entry_name(e) == MATERIALS]
    submenus = children(materials[0]) if materials else []
    labels = [entry_name(e) for e in children(submenus[0])] if submenus else []
    labels = [label for label in labels if label]
    print("materials:", labels)
    if len(labels) != MATERIAL_COUNT or labels[:1] != [FIRST_MATERIAL] or \
            not all(MATERIAL_FORM.match(label) for label in labels):
        faults.add(f"the {MATERIALS!r} submenu reads {labels}: expected {MATERIAL_COUNT} "
                   f"entries like {FIRST_MATERIAL!r}, that one first")

    keys("Up", "Up", "Up")  # "Abaque de pliage…"
    keys("Return")

    def chart_dialog():
        for child in children(application):
            if safe_name(child) == CHART_TITLE and showing(child):
                return child
        return None

    dialog = await_object(chart_dialog, wait, f"a window named {CHART_TITLE!r}", faults)
    if dialog.getRole() != pyatspi.ROLE_DIALOG:
        faults.add(f"the chart {CHART_TITLE!r} has role {dialog.getRoleName()!r}, expected 'dialog'")
    buttons = [a for a in descendants(dialog, faults) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    names = [safe_name(b) for b in buttons]
    print("chart buttons:", names)
    if names != CHART_BUTTONS:
        faults.add(f"the chart's buttons read {names}, expected {CHART_BUTTONS}")
    check_names(descendants(dialog, faults), CHART_TITLE, faults,
                leave_out=(pyatspi.ROLE_LIST_ITEM,))
    close = [b for b in buttons if safe_name(b) == "Fermer"]
    if close:
        action, index = press_action(close[0])
        if action is None or not action.doAction(index):
            faults.add("the chart's 'Fermer' button could not be pressed")
        await_object(lambda: None if chart_dialog() else True, wait, "the chart closed", faults)


def labelled_by(accessible):
    """The names of the labels that name an object (a combo box is named by its label)."""
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [safe_name(relation.getTarget(i)) for i in range(relation.getNTargets())]
    return names


def check_flat_length(application, fields, wait, faults):
    """Le développé: Ctrl+D from the window, its rows and figures read and written."""
    # The focus back in the window after the chart, as the user's click puts it.
    click(fields[RE], 1)
    keys("ctrl+d")

    def dialog():
        for child in children(application):
            if safe_name(child) == FLAT_LENGTH_TITLE and showing(child):
                return child
        return None

    found = await_object(dialog, wait, f"a window named {FLAT_LENGTH_TITLE!r}", faults)
    if found.getRole() != pyatspi.ROLE_DIALOG:
        faults.add(f"{FLAT_LENGTH_TITLE!r} has role {found.getRoleName()!r}, expected 'dialog'")
    check_names(descendants(found, faults), FLAT_LENGTH_TITLE, faults,
                leave_out=(pyatspi.ROLE_LIST_ITEM,))

    def read():
        objects = descendants(found, faults)
        texts = {safe_name(a): a for a in objects if a.getRole() in EDIT_ROLES}
        labels = [safe_name(a) or "" for a in objects if a.getRole() == pyatspi.ROLE_LABEL]
        combos = [a for a in objects if a.getRole() == pyatspi.ROLE_COMBO_BOX]
        return texts, labels, combos

    texts, labels, combos = read()
    print("développé boxes:", {name: text_of(box) for name, box in texts.items()})
    expected = {"Cote 1 (mm)": "50", "Angle du pli 1 (d°)": text_of(fields["Angle du pli (d°)"]),
                "Cote 2 (mm)": "50"}
    for name, want in expected.items():
        if name not in texts:
            faults.add(f"no text object named {name!r} in {FLAT_LENGTH_TITLE!r}")
        elif text_of(texts[name]) != want:
            faults.add(f"{name!r} reads {text_of(texts[name])!r}, expected {want!r}")
    # The part's material, then each bend's direction.
    senses = [labelled_by(c) for c in combos]
    if senses != [["Matériau"], ["Sens du pli 1"]]:
        faults.add(f"the combo boxes are labelled {senses}, "
                   "expected [['Matériau'], ['Sens du pli 1']]")
    # The bend's DeltaL is the window's own, for the same thickness, die and angle.
    deltal = f"DeltaL du pli 1 : {text_of(fields['DeltaL (mm)'])} mm"
    if deltal not in labels:
        faults.add(f"no label {deltal!r} among {labels}")
    if not any(label.startswith("Développé : ") and label.endswith(" mm") for label in labels):
        faults.add(f"no label 'Développé : … mm' among {labels}")

    def total():
        return next((label for label in read()[1] if label.startswith("Développé : ")), None)

    before = total()
    if "Cote 2 (mm)" in texts:
        texts["Cote 2 (mm)"].queryEditableText().setTextContents("150")
        await_object(lambda: True if total() not in (None, before) else None, wait,
                     "the flat length following a dimension written through AT-SPI", faults)
        texts["Cote 2 (mm)"].queryEditableText().setTextContents("0")
        message = "La cote 2 doit être supérieure à 0 mm."
        await_object(lambda: True if message in read()[1] else None, wait,
                     f"the label {message!r}", faults)
        if total() != "Développé : pas de résultat":
            faults.add(f"with a failing dimension the total reads {total()!r}")
    keys("Insert")
    await_object(lambda: True if "Cote 3 (mm)" in read()[0] else None, wait,
                 "a third dimension after Insert", faults)
    print("développé after Insert:", sorted(name for name in read()[0]))
    keys("Escape")
    await_object(lambda: None if dialog() else True, wait, f"{FLAT_LENGTH_TITLE!r} closed", faults)


def named_dialog(application, title):
    for child in children(application):
        if safe_name(child) == title and showing(child):
            return child
    return None


def check_load_check(application, fields, wait, faults):
    """The load check: Ctrl+K from the window, without a shop file, its choices and Rm named."""
    click(fields[RE], 1)
    keys("ctrl+k")
    found = await_object(lambda: named_dialog(application, LOAD_CHECK_TITLE), wait,
                         f"a window named {LOAD_CHECK_TITLE!r}", faults)
    if found.getRole() != pyatspi.ROLE_DIALOG:
        faults.add(f"{LOAD_CHECK_TITLE!r} has role {found.getRoleName()!r}, expected 'dialog'")

    def read():
        objects = descendants(found, faults)
        texts = {safe_name(a): a for a in objects if a.getRole() in EDIT_ROLES}
        labels = [safe_name(a) or "" for a in objects if a.getRole() == pyatspi.ROLE_LABEL]
        # A combo box is read by its label and its choice.
        combos = [labelled_by(a) for a in objects if a.getRole() == pyatspi.ROLE_COMBO_BOX]
        buttons = [safe_name(a) for a in objects if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        return texts, labels, combos, buttons

    texts, labels, combos, buttons = read()
    print("load check:", combos, sorted(texts), buttons)
    if combos != [[name] for name in LOAD_CHECK_CHOICES]:
        faults.add(f"the load check's choices are named {combos}, expected {LOAD_CHECK_CHOICES}")
    if buttons != LOAD_CHECK_BUTTONS:
        faults.add(f"the load check's buttons read {buttons}, expected {LOAD_CHECK_BUTTONS}")
    if not any(label.startswith("Aucun atelier (") for label in labels):
        faults.add(f"no label saying there is no shop file among {labels}")
    if RM_BOX not in texts:
        faults.add(f"no text object named {RM_BOX!r} in {LOAD_CHECK_TITLE!r}")
    else:
        texts[RM_BOX].queryEditableText().setTextContents("450")
        await_object(lambda: True if "450" in read()[1] else None, wait,
                     "the Rm typed through AT-SPI among the figures", faults)
        if "Verdict : inconnu" not in read()[1]:
            faults.add(f"no label 'Verdict : inconnu' among {read()[1]}")
    keys("Escape")
    await_object(lambda: None if named_dialog(application, LOAD_CHECK_TITLE) else True, wait,
                 f"{LOAD_CHECK_TITLE!r} closed", faults)


def check_shop_editor(application, fields, wait, faults):
    """L'atelier: Ctrl+Shift+K from the window, its tables and buttons named."""
    click(fields[RE], 1)
    keys("ctrl+shift+k")
    found = await_object(lambda: named_dialog(application, SHOP_TITLE), wait,
                         f"a window named {SHOP_TITLE!r}", faults)
    objects = descendants(found, faults)
    tabs = [safe_name(a) for a in objects if a.getRole() == pyatspi.ROLE_PAGE_TAB]
    tables = [safe_name(a) for a in objects if a.getRole() == pyatspi.ROLE_TABLE]
    # The tab bar's own scroll arrows come first.
    buttons = [safe_name(a) for a in objects if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    buttons = buttons[-len(SHOP_BUTTONS):]
    print("shop:", tabs, tables, buttons)
    if tabs != SHOP_TABLES:
        faults.add(f"the shop's tabs read {tabs}, expected {SHOP_TABLES}")
    if not tables or tables[0] != SHOP_TABLES[0]:
        faults.add(f"the shop's table shown is named {tables}, expected {SHOP_TABLES[0]!r}")
    if buttons != SHOP_BUTTONS:
        faults.add(f"the shop's buttons read {buttons}, expected {SHOP_BUTTONS}")
    keys("Escape")
    await_object(lambda: None if named_dialog(application, SHOP_TITLE) else True, wait,
                 f"{SHOP_TITLE!r} closed", faults)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wait", type=float, default=20,
                        help="seconds any awaited state may take (default 20)")
    wait = parser.parse_args().wait
    faults = Faults()

    application, window = find_window(wait, faults)
    role = window.getRoleName()
    if window.getRole() != pyatspi.ROLE_FRAME:
        faults.add(f"the window {TITLE!r} has role {role!r}, expected 'frame' "
                   "(the role a screen reader takes for an application's window)")

    objects = descendants(window, faults)
    check_names(objects, TITLE, faults, leave_out=(pyatspi.ROLE_PUSH_BUTTON,))

    # The edit boxes.
    edits = [a for a in objects if a.getRole() in EDIT_ROLES]
    fields, all_edits = by_name(edits, FIELD_NAMES, "text object", faults)
    for name, same in all_edits.items():
        if name not in FIELD_NAMES:
            faults.add(f"unexpected text object named {name!r} ({len(same)} of them); "
                       "every edit box should carry one of the fifteen field names")
    for name, field in list(fields.items()):
        try:
            field.queryText()
        except NotImplementedError:
            faults.add(f"field {name!r} has no Text interface: its text cannot be read")
            del fields[name]
    print("fields:", {name: text_of(field) for name, field in fields.items()})
    check_texts(fields, AT_START, "at start", faults)

    if DEFORMATION in fields:
        description = fields[DEFORMATION].description
        if not description.startswith(RED_WARNING):
            faults.add(f"at start: the description of {DEFORMATION!r} is {description!r}, "
                       f"expected it to start with {RED_WARNING!r} (its background is red)")
    if FORCE in fields:
        description = fields[FORCE].description
        if description.startswith(RED_WARNING):
            faults.add(f"at start: the description of {FORCE!r} is {description!r}, "
                       f"a red-background warning on a force below 50 tonnes")

    # The spinner arrows.
    buttons = [a for a in objects if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    arrows, _ = by_name(buttons, ARROWS, "push button", faults)
    presses = {}
    for name, button in arrows.items():
        try:
            action, index = press_action(button)
        except NotImplementedError:
            faults.add(f"push button {name!r} has no Action interface")
            continue
        if action is None:
            faults.add(f"push button {name!r} has no {PRESS!r} action (it has {index})")
        else:
            presses[name] = (action, index)

    # One press on the thickness spinner's upper arrow.
    if PRESSED_ARROW not in presses or THICKNESS not in fields:
        faults.fatal(f"cannot press {PRESSED_ARROW!r} and read {THICKNESS!r}: see above")
    before = text_of(fields[THICKNESS])
    action, index = presses[PRESSED_ARROW]
    if not action.doAction(index):
        faults.fatal(f"the {PRESS!r} action of {PRESSED_ARROW!r} reported failure")
    # The press is delivered through the program's event loop; its handler
    # rewrites every field at once, so the thickness changing means it ran.
    deadline = time.monotonic() + wait
    while text_of(fields[THICKNESS]) == before:
        if time.monotonic() >= deadline:
            faults.fatal(f"after pressing {PRESSED_ARROW!r}: {THICKNESS!r} still reads "
                         f"{before!r} after {wait} s")
        time.sleep(0.1)
    print("after the press:", {name: text_of(field) for name, field in fields.items()})
    check_texts(fields, AFTER_NEXT_THICKNESS, f"after pressing {PRESSED_ARROW!r}", faults)

    # A text set through the accessibility interface is a user's edit.
    if DIE not in fields:
        faults.fatal(f"cannot write {DIE!r}: see above")
    radius = fields["Rayon interieur Ri (mm)"]
    if not fields[DIE].queryEditableText().setTextContents(AFTER_SETTING_DIE[DIE]):
        faults.fatal(f"setTextContents on {DIE!r} reported failure")
    deadline = time.monotonic() + wait
    while text_of(radius) != AFTER_SETTING_DIE["Rayon interieur Ri (mm)"]:
        if time.monotonic() >= deadline:
            faults.add(f"after setting {DIE!r} to '16' through AT-SPI: the radius still reads "
                       f"{text_of(radius)!r} after {wait} s: the calculation did not use it")
            break
        time.sleep(0.1)
    check_texts(fields, AFTER_SETTING_DIE, "after setting the die through AT-SPI", faults)

    check_menu_and_chart(application, fields, wait, faults)
    check_flat_length(application, fields, wait, faults)
    check_load_check(application, fields, wait, faults)
    check_shop_editor(application, fields, wait, faults)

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
