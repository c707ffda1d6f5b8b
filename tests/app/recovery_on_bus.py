# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's notepad across an unclean end, watched on the accessibility bus.

Usage: recovery_on_bus.py write|check|empty

write: types a letter by switch (two presses in the rest zone) and then a word in the
notepad, and waits for both to show.
check: the notepad holds what "write" typed, the title says that it was given back,
and the modified text is then dropped with "Quitter" answered "Non".
empty: a start after that clean end shows an empty notepad.
"""

import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import switch_on_bus as bus  # noqa: E402

WORD = " bonjour"
TITLE_GIVEN_BACK = "Letrano - Sans titre - Texte retrouvé après un arrêt imprévu"


def window_id(title):
    def found():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                capture_output=True, text=True)
        ids = result.stdout.split()
        return ids[0] if ids else None

    return bus.wait_for(found, bus.FIND_SECONDS, f'no window titled "{title}"')


def rest_zone_point(application):
    zone = bus.find_named(application, "Zone de repos")
    extents = zone.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return str(extents.x + extents.width // 2), str(extents.y + extents.height // 2)


def click_named(application, name):
    def shown():
        try:
            node = bus.find_named(application, name)
        except bus.Failure:
            return None
        return node if node.getState().contains(pyatspi.STATE_SHOWING) else None

    node = bus.wait_for(shown, 10, f'no "{name}" shown')
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    bus.xdotool("mousemove", str(extents.x + extents.width // 2),
                str(extents.y + extents.height // 2), "click", "1")


def write():
    window_id("Letrano - Sans titre")
    application = bus.find_application()
    scan_box, notepad = bus.text_boxes(application)
    zone = rest_zone_point(application)
    bus.wait_for(lambda: bus.text_of(scan_box) == "ligne 1", bus.FIND_SECONDS,
                 'the scan never showed "ligne 1"')
    bus.xdotool("mousemove", *zone, "click", "1")
    bus.wait_for(lambda: bus.is_letter(bus.text_of(scan_box)), bus.FIND_SECONDS,
                 "the press did not enter a row of letters")
    bus.xdotool("click", "1")
    letter = bus.wait_for(lambda: bus.text_of(notepad), 5, "the second press typed nothing")
    # The notepad has the focus after a key typed by switch.
    bus.xdotool("type", "--delay", "20", WORD)
    bus.wait_for(lambda: bus.text_of(notepad) == letter + WORD, 5,
                 f'the notepad does not show "{letter + WORD}"')
    # The journal reaches the disk within a second of the change.
    time.sleep(1.5)
    with open(os.path.join(os.environ["RECOVERY_NOTE"]), "w", encoding="utf-8") as note:
        note.write(letter + WORD)
    return f'typed "{letter + WORD}"'


def check():
    with open(os.environ["RECOVERY_NOTE"], encoding="utf-8") as note:
        expected = note.read()
    window = window_id(TITLE_GIVEN_BACK)
    _scan_box, notepad = bus.text_boxes(bus.find_application())
    shown = bus.text_of(notepad)
    if shown != expected:
        raise bus.Failure(f'the notepad shows "{shown}" after the new start, not "{expected}"')
    # "Quitter" asks about the modified text; "Non" drops it. Clicked as a user would:
    # a call over the bus would wait on the modal box it opens.
    application = bus.find_application()
    click_named(application, "Fichier")
    click_named(application, "Quitter")
    click_named(application, "Non")
    return f'"{expected}" given back, the title saying so'


def empty():
    window_id("Letrano - Sans titre")
    _scan_box, notepad = bus.text_boxes(bus.find_application())
    time.sleep(1)
    if bus.text_of(notepad):
        raise bus.Failure(f'a start after a clean end shows "{bus.text_of(notepad)}"')
    return "a start after the clean end shows an empty notepad"


def main():
    step = {"write": write, "check": check, "empty": empty}[sys.argv[1]]
    try:
        print(f"recovery test ({sys.argv[1]}): " + step())
    except bus.Failure as failure:
        print(f"recovery test ({sys.argv[1]}): {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
