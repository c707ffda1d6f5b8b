# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a sentence by switch in the program shown on the virtual screen, with
"Lettres probables" ticked, as a user would: each character from the strip of probable
letters when the strip, read on the accessibility bus, offers it, else from its row of
the keyboard; every press in the rest zone with xdotool as the wanted entry shows in
the scan box. The notepad must then hold the sentence, and the strip must have given
some of it.

Usage: letters_on_bus.py
"""

import sys
import time

import pyatspi

from switch_on_bus import (Failure, find_application, find_named, press_on, rest_zone_centre,
                           text_boxes, text_of, wait_for)

SENTENCE = "le chat dort"
# The first keyboard's rows in small letters; the space is "espace" of "ligne 4".
ROWS = {
    "ligne 1": "azertyuiop",
    "ligne 2": "qsdfghjklm",
    "ligne 3": "wxcvbn",
}


def offered_letters(strip):
    """The letters the strip shows, as a screen reader names them."""
    names = []
    for i in range(strip.childCount):
        key = strip.getChildAtIndex(i)
        if key is None or key.name == "lettres":
            continue
        if key.getState().contains(pyatspi.STATE_SHOWING):
            names.append(" " if key.name == "espace" else key.name)
    return names


def main():
    try:
        application = find_application()
        scan_box, notepad = text_boxes(application)
        strip = find_named(application, "Lettres probables")
        zone = rest_zone_centre()
        from_strip = 0
        for character in SENTENCE:
            written = text_of(notepad)
            if character in offered_letters(strip):
                press_on(scan_box, zone, "lettres")
                # The scan box names the space, as the key of its own does.
                press_on(scan_box, zone, "espace" if character == " " else character)
                from_strip += 1
            elif character == " ":
                press_on(scan_box, zone, "ligne 4")
                press_on(scan_box, zone, "espace")
            else:
                row = next(name for name, keys in ROWS.items() if character in keys)
                press_on(scan_box, zone, row)
                press_on(scan_box, zone, character)
            wait_for(lambda: text_of(notepad) == written + character, 5,
                     f'the notepad holds "{text_of(notepad)}", not "{written + character}"')
        if from_strip == 0:
            raise Failure("the strip gave none of the sentence")
        print(f'letters test: "{SENTENCE}" written, {from_strip} of its '
              f"{len(SENTENCE)} characters from the strip")
    except Failure as failure:
        print(f"letters test: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
