# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's keyboard on the accessibility bus as a screen reader does:

- the keys of the first row, the commands and the row selectors are push buttons named
  as a reader says them, and so are the toolbar's buttons; the notepad is a text named
  "Texte", the speed bar a slider named "Balayage";
- as the scan runs, each key it highlights becomes the reader's focus, and it is the entry
  the scan box shows at that moment;
- while the mask is shown, only the row of the selector the scan is on shows through: the
  keys of the other rows are not showing;
- the keyboard focus stays in the scan box all the while.

Usage: keys_on_bus.py
"""

import sys

import pyatspi
from gi.repository import GLib

from program_on_bus import Failure, find_application, tree

WATCH_SECONDS = 20
# Distinct keys the reader's focus must reach.
HIGHLIGHTS = 4

FIRST_ROW = ["a", "z", "e", "r", "t", "y", "u", "i", "o", "p", "accent circonflexe", "dollar"]
COMMANDS = ["effacer", "retour", "majuscules minuscules", "espace", "verrou", "parcours"]
SELECTORS = [f"ligne {n}" for n in range(1, 6)]
TOOLBAR = ["Ouvrir", "Enregistrer", "Imprimer", "Aide"]
SCAN_BOX = "Élément balayé, minuscules"
ROLES = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_TEXT: "text",
         pyatspi.ROLE_SLIDER: "slider"}
# A key of each row, by the selector of its row.
ROW_KEYS = {"ligne 1": "a", "ligne 2": "q", "ligne 3": "w", "ligne 4": "espace", "ligne 5": "é"}


def named(nodes, role, name):
    for node in nodes:
        if node.getRole() == role and node.name == name:
            return node
    raise Failure(f'no {ROLES[role]} named "{name}"')


def state_of(node):
    # The client's cache only follows the events it listens to: ask the program.
    node.clear_cache()
    return node.getState()


def text_of(node):
    return node.queryText().getText(0, -1)


class Watch:
    """Follows the reader's focus as the scan moves it."""

    def __init__(self, scan_box, row_keys):
        self.scan_box = scan_box
        self.row_keys = row_keys
        self.reached = []
        self.failure = None

    def focus_changed(self, event):
        try:
            self.check(event)
        except Exception as failure:  # the listener must not swallow it
            self.failure = failure
            pyatspi.Registry.stop()

    def check(self, event):
        if event.detail1 != 1 or event.source.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return
        key = event.source.name
        shown = text_of(self.scan_box)
        if key != shown:
            raise Failure(f'the reader\'s focus went to "{key}" while the scan box shows "{shown}"')
        if not state_of(event.source).contains(pyatspi.STATE_FOCUSED):
            raise Failure(f'"{key}" got the reader\'s focus but does not say it is focused')
        if key in ROW_KEYS:
            for selector, probe in ROW_KEYS.items():
                visible = state_of(self.row_keys[probe]).contains(pyatspi.STATE_SHOWING)
                if visible != (selector == key):
                    state = "shows" if visible else "is hidden"
                    raise Failure(f'on "{key}" under the mask, "{probe}" {state}')
        if key not in self.reached:
            self.reached.append(key)
        if len(self.reached) >= HIGHLIGHTS:
            pyatspi.Registry.stop()


def watch_the_scan(nodes):
    scan_box = named(nodes, pyatspi.ROLE_TEXT, SCAN_BOX)
    row_keys = {probe: named(nodes, pyatspi.ROLE_PUSH_BUTTON, probe) for probe in ROW_KEYS.values()}
    watch = Watch(scan_box, row_keys)
    pyatspi.Registry.registerEventListener(watch.focus_changed, "object:state-changed:focused")
    GLib.timeout_add_seconds(WATCH_SECONDS, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    if watch.failure is not None:
        raise watch.failure
    if len(watch.reached) < HIGHLIGHTS:
        raise Failure("the reader's focus reached only " + ", ".join(watch.reached or ["nothing"]))
    if not state_of(scan_box).contains(pyatspi.STATE_FOCUSED):
        raise Failure("the scan box lost the keyboard focus")
    return watch.reached


def main():
    try:
        nodes = tree(find_application())
        for name in FIRST_ROW + COMMANDS + SELECTORS + TOOLBAR:
            named(nodes, pyatspi.ROLE_PUSH_BUTTON, name)
        named(nodes, pyatspi.ROLE_TEXT, "Texte")
        named(nodes, pyatspi.ROLE_SLIDER, "Balayage")
        reached = watch_the_scan(nodes)
    except Failure as failure:
        print(f"keyboard accessibility test: {failure}")
        return 1
    print("keyboard accessibility test: keys, toolbar, notepad and speed bar named; "
          "the reader's focus followed the scan through " + ", ".join(reached) +
          " with the mask showing only the row entered")
    return 0


if __name__ == "__main__":
    sys.exit(main())
