# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a sentence by switch on the adaptive keyboard of the program shown on the
virtual screen ("Clavier par fréquence" and "Clavier adaptatif" ticked, the mask off),
as a user would: before each character it reads the keys on the accessibility bus,
finds the one named after the character and the row selector level with it, and
presses in the rest zone with xdotool as the scan box shows that row, then that key.
The notepad must then hold the sentence, and the keys must have moved between
characters.

Usage: adaptive_on_bus.py
"""

import sys

import pyatspi

from switch_on_bus import (Failure, find_application, press_on, rest_zone_centre,
                           text_boxes, text_of, wait_for)

SENTENCE = "le chat dort"
SELECTORS = [f"ligne {n}" for n in range(1, 6)]


def push_buttons(application):
    """The push buttons shown, by name, each with the top of its extents."""
    buttons = []
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if (node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and node.getState().contains(pyatspi.STATE_SHOWING)):
            top = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
            buttons.append((node.name, top))
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return buttons


def keys_by_row(application):
    """The names of the keys level with each row selector, as the bus shows them now."""
    buttons = push_buttons(application)
    rows = {name: top for name, top in buttons if name in SELECTORS}
    if len(rows) != len(SELECTORS):
        raise Failure(f"row selectors on the bus: {sorted(rows)}")
    keys = {selector: [] for selector in SELECTORS}
    for name, top in buttons:
        for selector, row_top in rows.items():
            if name not in SELECTORS and abs(top - row_top) <= 2:
                keys[selector].append(name)
    return keys


def main():
    try:
        application = find_application()
        scan_box, notepad = text_boxes(application)
        zone = rest_zone_centre()
        layouts = []
        for character in SENTENCE:
            written = text_of(notepad)
            name = "espace" if character == " " else character
            keys = keys_by_row(application)
            layouts.append(keys)
            # "ligne 4" holds the commands, its "espace" among them.
            row = next((selector for selector in SELECTORS
                        if selector != "ligne 4" and name in keys[selector]), "ligne 4")
            press_on(scan_box, zone, row)
            press_on(scan_box, zone, name)
            wait_for(lambda: text_of(notepad) == written + character, 5,
                     f'the notepad holds "{text_of(notepad)}", not "{written + character}"')
        moves = sum(1 for before, after in zip(layouts, layouts[1:])
                    if before["ligne 1"] != after["ligne 1"])
        if moves == 0:
            raise Failure('the keys of "ligne 1" never moved')
        first = sum(1 for keys, character in zip(layouts, SENTENCE)
                    if ("espace" if character == " " else character) in keys["ligne 1"])
        print(f'adaptive test: "{SENTENCE}" written, the keys of "ligne 1" laid out anew '
              f"{moves} times, {first} of its {len(SENTENCE)} characters on them")
    except Failure as failure:
        print(f"adaptive test: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
