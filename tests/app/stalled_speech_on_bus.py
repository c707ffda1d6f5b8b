# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the Options menu of the program shown on the virtual screen while its speech
service is stopped, as a user would with xdotool, and watches the window on the
accessibility bus: the scan box must go on stepping, and the voice items ("Balayage
auditif", "Écho vocal", "Lire le texte") must be greyed. Every question asked of the
window goes through its own thread: a frozen window answers none.

Usage: stalled_speech_on_bus.py term|close|back|later SERVICE_PID SAID_FILE

back: then the service goes on; the voice items must come back in a menu opened again,
and "Écho vocal" ticked from it must say a letter typed in the notepad.
later: the service answers at first, and is stopped here once it has said something.
"""

import os
import signal
import sys
import time

import pyatspi
from gi.repository import GLib

from switch_on_bus import Failure, find_application, report, text_boxes, text_of, wait_for, xdotool

VOICE_ITEMS = ("Balayage auditif", "Écho vocal", "Lire le texte")
# At speed 20 the scan steps every 0.5 s.
STEP_SECONDS = 2
# A service that has not answered for about a second counts as absent.
GREYED_SECONDS = 4
# One that answers again is asked again within a few seconds.
BACK_SECONDS = 20
# The letter typed once "Écho vocal" is ticked, and what the voice says of it.
TYPED = "s"


def menu_items(application):
    """The menu bar's titles and every menu item, by name."""
    items = {}
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM):
            items.setdefault(node.name, node)
        if node.getRole() != pyatspi.ROLE_TEXT:
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    missing = [name for name in ("Options", *VOICE_ITEMS) if name not in items]
    if missing:
        raise Failure(f"no {', '.join(missing)} in the menus on the bus")
    return items


def click_on(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2), "click", "1")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def greyed(items):
    return all(not items[name].getState().contains(pyatspi.STATE_SENSITIVE)
               for name in VOICE_ITEMS)


def scan_moves(scan_box, what):
    shown = text_of(scan_box)
    wait_for(lambda: text_of(scan_box) != shown, STEP_SECONDS,
             f'{what}: the scan stayed on "{shown}"')


def open_options(items):
    click_on(items["Options"])
    wait_for(lambda: all(showing(items[name]) for name in VOICE_ITEMS), 5,
             "the Options menu did not open")


def close_menu(items):
    xdotool("key", "Escape")
    wait_for(lambda: not showing(items[VOICE_ITEMS[0]]), 5, "the Options menu did not close")


def heard(path):
    try:
        with open(path, encoding="utf-8") as said:
            return [line.rstrip("\n").split(" ", 1)[-1] for line in said]
    except FileNotFoundError:
        return []


def voice_comes_back(items, notepad, service, path):
    os.kill(service, signal.SIGCONT)
    deadline = time.monotonic() + BACK_SECONDS
    while True:
        open_options(items)
        if not greyed(items):
            break
        if time.monotonic() > deadline:
            raise Failure(f"the voice items stayed greyed {BACK_SECONDS} s after the service "
                          "went on")
        close_menu(items)
        time.sleep(1)
    click_on(items["Écho vocal"])
    click_on(notepad)
    xdotool("type", TYPED)
    wait_for(lambda: TYPED in heard(path), 5,
             f'"{TYPED}" typed with "Écho vocal" ticked was never said; said: {heard(path)}')
    return f'the items came back once the service went on, and "{TYPED}" typed was said'


def stalled(mode, service, path):
    """What the window did while the service did not answer."""
    try:
        if mode == "later":
            wait_for(lambda: heard(path), 10, "the voice said nothing while the service answered")
            os.kill(service, signal.SIGSTOP)
        application = find_application()
        scan_box, notepad = text_boxes(application)
        scan_moves(scan_box, "at the start")
        items = menu_items(application)
        open_options(items)
        wait_for(lambda: greyed(items), GREYED_SECONDS,
                 "the voice items were not greyed while the service did not answer")
        scan_moves(scan_box, "with the Options menu open")
        close_menu(items)
        scan_moves(scan_box, "after the menu closed")
        outcome = "the scan went on, the menu opened with the voice items greyed"
        if mode == "back":
            outcome += "; " + voice_comes_back(items, notepad, service, path)
        return outcome
    except GLib.Error as error:
        raise Failure(f"the window did not answer: {error.message}") from None


def main():
    mode, service, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    return report(f"stalled speech test ({mode})", lambda: stalled(mode, service, path))


if __name__ == "__main__":
    sys.exit(main())
