# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""With "Écrire dans les autres applications" ticked, works the switch of the program
shown on the virtual screen as a user would (presses in the rest zone as each wanted
entry shows in the scan box): writes "é", then presses "envoyer", which the scan reaches
after "parcours". No other application is open, so the send must fail: the line
under the notepad, read on the bus, says why (no destination, or no accessibility bus
where the window has no desktop side to write through), and the text stays in the
notepad. "vers" after "envoyer" must be reached too, and the scan must go
back to "ligne 1" after it.

Usage: send_on_bus.py
"""

import sys

from switch_on_bus import (Failure, find_application, find_named, press_on, rest_zone_centre,
                           text_boxes, text_of, wait_for)

WHY = ["Aucune destination : cliquez dans le champ où écrire, ou choisissez-le avec « vers »",
       "Le bus d'accessibilité ne répond pas"]


def main():
    try:
        application = find_application()
        scan_box, notepad = text_boxes(application)
        zone = rest_zone_centre()
        for entry in ["ligne 5", "é", "ligne 4", "envoyer"]:
            press_on(scan_box, zone, entry)
        # The line is a label: a screen reader reads its text as its name.
        wait_for(lambda: any(named(application, why) for why in WHY), 5,
                 "no line under the notepad says why nothing was sent")
        if text_of(notepad) != "é":
            raise Failure(f'the notepad holds "{text_of(notepad)}" after a failed send')
        # After "envoyer" the scan starts again at the rest blank: "vers" is reached from
        # the command row again, and the scan then goes back to the row selectors.
        press_on(scan_box, zone, "ligne 4")
        for entry in ["parcours", "envoyer", "vers", "ligne 1"]:
            wait_for(lambda: text_of(scan_box) == entry, 30, f'the scan never showed "{entry}"')
        print('send test: "envoyer" reached by switch kept "é" and the line said why')
    except Failure as failure:
        print(f"send test: {failure}")
        return 1
    return 0


def named(application, name):
    try:
        return find_named(application, name)
    except Failure:
        return None


if __name__ == "__main__":
    sys.exit(main())
