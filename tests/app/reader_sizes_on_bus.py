# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program drawn larger as a screen reader and the screen show it, with Orca
speaking through the test's speech recorder (reader_on_bus.py reads what it says):

- on each row selector, a screenshot of the screen: every key the bus says is showing
  is drawn with its edges exactly on its extents on the bus, and with no mask's silver
  in its margin; every key the bus says is not showing lies whole under the mask's
  silver. Each key is the size of its place at the first size, times the scale;
- as the scan runs, the reader says each entry it highlights, once, in the order shown;
- a press when the reader has said "ligne 2", then one when it has said "f", the row's
  fourth key, type "f": the reader goes on saying the row once the notepad has the focus.

Usage: reader_sizes_on_bus.py SAID_FILE taille200|fitted
"""

import subprocess
import sys
import time

import pyatspi

from reader_on_bus import said, step_name, watch_the_scan
from switch_on_bus import (FIND_SECONDS, Failure, find_application, find_named,
                           rest_zone_centre, text_of, wait_for, xdotool)

# A key's size at the first size, by its name: the letter keys and those like them are
# 33 x 25 pixels.
FIRST_SIZES = {"effacer": (57, 25), "retour": (41, 57), "majuscules minuscules": (89, 25),
               "espace": (313, 25), "verrou": (49, 25), "parcours": (81, 22)}
FIRST_SIZES.update({f"ligne {n}": (25, 25) for n in range(1, 6)})
CHARACTER_SIZE = (33, 25)
# The keys that only an option shows.
OPTIONAL_KEYS = {"lire", "envoyer", "vers", "phrases"}
KEY_COUNT = 59
# The panel around the keys, at first the keys' face, and the mask's colour.
PANEL = (191, 205, 219)
SILVER = (192, 192, 192)
# A visible key keeps this many pixels of the panel around it at the first size.
MARGIN = 3
ROW_SELECTORS = [f"ligne {n}" for n in range(1, 6)]
# A screenshot whose scan step ended while it was taken is taken again on the next turn.
SHOT_TRIES = 3
# The presses, each once the reader has said the entry.
PRESSES = ["ligne 2", "f"]


def keys_of(application):
    panel = find_named(application, "Clavier")
    keys = {}
    for index in range(panel.childCount):
        node = panel.getChildAtIndex(index)
        if node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON and \
                node.name not in OPTIONAL_KEYS:
            keys[node.name] = node
    if len(keys) != KEY_COUNT:
        raise Failure(f"{len(keys)} keys on the bus, not {KEY_COUNT}: {sorted(keys)}")
    return keys


def extents_of(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(node):
    node.clear_cache()
    return node.getState().contains(pyatspi.STATE_SHOWING)


def check_sizes(extents, mode):
    """The scale the keys are drawn at; each key's size is its first one times it."""
    # Told by the widest key, the nearest to the scale the window draws at.
    scale = extents["espace"][2] / FIRST_SIZES["espace"][0]
    if mode == "taille200" and scale != 2:
        raise Failure(f'"a" is {extents["a"][2]} pixels wide at 200 %')
    if mode == "fitted" and extents["a"][2] < 75:
        raise Failure(f'"a" is only {extents["a"][2]} pixels wide fitted to the screen')
    # Away from a whole scale, an edge may round to the pixel either side.
    slack = 0 if scale == int(scale) else 1.5
    for name, (_, _, width, height) in extents.items():
        first_width, first_height = FIRST_SIZES.get(name, CHARACTER_SIZE)
        if abs(width - first_width * scale) > slack or abs(height - first_height * scale) > slack:
            raise Failure(f'"{name}" is {width} x {height} pixels at {scale:.3f} times '
                          f"its first size, {first_width} x {first_height}")
    return scale


class Screen:
    """A screenshot of the root window, read pixel by pixel."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        fields = data.split(maxsplit=4)
        if fields[0] != b"P6":
            raise Failure("the screenshot is no PPM picture")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]

    def __call__(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])


def check_drawn(screen, name, box, scale):
    """A key showing: its outer edges on its extents, the panel just outside them, and no
    silver within its margin."""
    x, y, width, height = box
    right, bottom = x + width - 1, y + height - 1
    lit, shaded = screen(x, y), screen(right, bottom)
    edges = [screen(x, row) for row in range(y, bottom)] + \
        [screen(column, y) for column in range(x, right)]
    ends = [screen(column, bottom) for column in range(x, right + 1)] + \
        [screen(right, row) for row in range(y, bottom + 1)]
    if lit == PANEL or shaded == PANEL or set(edges) != {lit} or set(ends) != {shaded}:
        raise Failure(f'"{name}" is not drawn with its edges on its extents {box}')
    outside = [screen(x - 1, y - 1), screen(x - 1, y), screen(x, y - 1),
               screen(right + 1, bottom + 1), screen(right + 1, bottom), screen(right, bottom + 1)]
    if set(outside) != {PANEL}:
        raise Failure(f'"{name}" is drawn beyond its extents {box}: {outside}')
    kept = int(MARGIN * scale) - 1
    for row in range(y - kept, bottom + kept + 1):
        for column in range(x - kept, right + kept + 1):
            if screen(column, row) == SILVER:
                raise Failure(f'the mask covers "{name}" at {column},{row}, within its margin')


def check_hidden(screen, name, box):
    x, y, width, height = box
    for row in range(y, y + height):
        for column in range(x, x + width):
            if screen(column, row) != SILVER:
                raise Failure(f'"{name}" is said hidden but shows at {column},{row}: '
                              f"{screen(column, row)}")


def check_rows(scan_box, keys, extents, scale):
    """Each row selector's screenshot; the keys seen showing."""
    seen = set()
    for selector in ROW_SELECTORS:
        for _ in range(SHOT_TRIES):
            wait_for(lambda: text_of(scan_box) != selector, FIND_SECONDS,
                     f'the scan stayed on "{selector}"')
            wait_for(lambda: text_of(scan_box) == selector, FIND_SECONDS,
                     f'the scan never showed "{selector}"')
            shown = {name: showing(key) for name, key in keys.items()}
            screen = Screen()
            if text_of(scan_box) == selector:
                break
        else:
            raise Failure(f'the scan never stayed on "{selector}" for a screenshot')
        for name, box in extents.items():
            if shown[name]:
                check_drawn(screen, name, box, scale)
                seen.add(name)
            else:
                check_hidden(screen, name, box)
    unseen = sorted(set(keys) - seen)
    if unseen:
        raise Failure("never shown on any row: " + ", ".join(unseen))


def press_when_said(path, scan_box, notepad, zone):
    """A press as soon as the reader has said each entry in turn."""
    for entry in PRESSES:
        since = time.time()
        try:
            wait_for(lambda: any(step_name(line) == entry for line in said(path, since)),
                     FIND_SECONDS, "")
        except Failure:
            raise Failure(f'the reader never said "{entry}": it said {said(path, since)}, '
                          f"and before {said(path, 0, since)[-4:]}; the scan shows "
                          f'"{text_of(scan_box)}"') from None
        xdotool("mousemove", *zone, "click", "1")
    wait_for(lambda: text_of(notepad) == PRESSES[-1], 5,
             f'the presses after the reader said {PRESSES} typed "{text_of(notepad)}"')


def main(path, mode):
    try:
        application = find_application()
        scan_box = find_named(application, "Élément balayé, minuscules")
        notepad = find_named(application, "Texte")
        keys = keys_of(application)
        extents = {name: extents_of(key) for name, key in keys.items()}
        scale = check_sizes(extents, mode)
        check_rows(scan_box, keys, extents, scale)
        watched = time.time()
        try:
            steps = watch_the_scan(scan_box, path)
        except Failure as failure:
            raise Failure(f"{failure}, in all {said(path, watched)}") from None
        press_when_said(path, scan_box, notepad, rest_zone_centre())
    except Failure as failure:
        print(f"screen reader test ({mode}): {failure}")
        return 1
    print(f"screen reader test ({mode}): the {KEY_COUNT} keys at {scale:.3f} times their size "
          "lie on the screen where the bus says, the mask hiding exactly those said hidden; "
          "the reader said each step (" + ", ".join(steps) + ') and the presses on what it '
          f'said typed "{PRESSES[-1]}"')
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
