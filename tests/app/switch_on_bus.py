# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the switch of the program shown on the virtual screen, as a user would with
xdotool, and watches the result on the accessibility bus: the scan box (the read-only
line that shows the entry the scan is on) and the notepad (the multi-line text).

Usage: switch_on_bus.py keyboard|step|restpair|restbounce|signs WINDOW_ID

keyboard: with "Contacteur clavier" on, Space pressed in the notepad enters the row
highlighted, then types the letter highlighted; the notepad gets that letter and no
space.
step: with "Balayage pas à pas" on, the highlight stays put without a press, and each
right click on the window's bare surface moves it one entry.
restpair: two presses 0.2 s apart in the rest zone, the first late on "ligne 1", the
second once the scan has reached "a", enter the row and type "a": the window makes a
double-click of them, and the rest zone takes it as a press.
restbounce: the same with an anti-bounce time of 300 ms: the second press types
nothing.
signs: on the frequency keyboard, presses in the rest zone as each wanted entry is
shown: "ligne 5", its signs key, "ligne 1" and "@" on the page of signs, then "ligne 1"
and "e" once the letters are back; the notepad gets "@e".
"""

import subprocess
import sys
import time

import pyatspi

FIND_SECONDS = 30
POLL_SECONDS = 0.02
# Scanning at speed 20 would have shown six entries by then.
STILL_SECONDS = 3
# A point of the bare surface, below the notepad, in the window's coordinates.
BARE_SURFACE = ("400", "590")
LETTERS = "azertyuiopqsdfghjklmwxcvbn"


class Failure(Exception):
    pass


def wait_for(value, seconds, what):
    """The first true answer of `value` within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        answer = value()
        if answer:
            return answer
        time.sleep(POLL_SECONDS)
    raise Failure(what)


def report(name, outcome):
    """Prints `name` and what `outcome()` says it saw, or why it failed; the exit status."""
    try:
        print(f"{name}: " + outcome())
    except Failure as failure:
        print(f"{name}: {failure}")
        return 1
    return 0


def find_application():
    def letrano():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Letrano":
                return application
        return None

    return wait_for(letrano, FIND_SECONDS, 'no application "Letrano" on the bus')


def text_boxes(application):
    """The scan box and the notepad, as shown."""
    scan_box = notepad = None
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        states = node.getState()
        if node.getRole() == pyatspi.ROLE_TEXT and states.contains(pyatspi.STATE_SHOWING):
            if states.contains(pyatspi.STATE_MULTI_LINE):
                notepad = node
            elif states.contains(pyatspi.STATE_READ_ONLY):
                scan_box = node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    if scan_box is None or notepad is None:
        raise Failure("no scan box or no notepad on the bus")
    return scan_box, notepad


def text_of(node):
    return node.queryText().getText(0, -1)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def is_letter(text):
    return len(text) == 1 and text in LETTERS


def keyboard(scan_box, notepad, _window):
    wait_for(lambda: text_of(scan_box) == "ligne 1", FIND_SECONDS,
             'the scan never showed "ligne 1"')
    xdotool("key", "space")

    def shown_letter():
        shown = text_of(scan_box)
        return shown if is_letter(shown) else None

    letter = wait_for(shown_letter, FIND_SECONDS, "Space did not enter a row of letters")
    xdotool("key", "space")
    typed = wait_for(lambda: text_of(notepad), 5, "the second Space typed nothing")
    if not is_letter(typed):
        raise Failure(f'the notepad holds "{typed}" after Space on "{letter}", not one letter')
    time.sleep(0.5)
    if text_of(notepad) != typed:
        raise Failure(f'the notepad went on to "{text_of(notepad)}"')
    return f'Space entered a row and typed "{typed}"; the notepad got no space'


def stays(scan_box, seconds, what):
    shown = text_of(scan_box)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if text_of(scan_box) != shown:
            raise Failure(f'{what}: the scan moved from "{shown}" to "{text_of(scan_box)}"')
        time.sleep(POLL_SECONDS)


def right_clicks(window, count):
    for _ in range(count):
        xdotool("mousemove", "--window", window, *BARE_SURFACE, "click", "3")


def step(scan_box, _notepad, window):
    stays(scan_box, STILL_SECONDS, "without a press")
    # The scan starts on a blank entry and goes through another before "ligne 1".
    right_clicks(window, 2)
    wait_for(lambda: text_of(scan_box) == "ligne 1", 5, 'two right clicks did not reach "ligne 1"')
    right_clicks(window, 1)
    wait_for(lambda: text_of(scan_box) == "ligne 2", 5, 'a right click did not reach "ligne 2"')
    stays(scan_box, STILL_SECONDS, "after the clicks")
    return 'the highlight stayed put, and right clicks moved it to "ligne 1" then "ligne 2"'


def find_named(application, name):
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.name == name:
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    raise Failure(f'no "{name}" on the bus')


# A step lasts 0.5 s at speed 20: the first press comes 0.4 s into "ligne 1", the
# second 0.2 s later, within the desktop's double-click time, once "a" is shown.
FIRST_PRESS_SECONDS = 0.4
PAIR_SECONDS = 0.2
# A pair the scan's time did not fall between is tried again.
PAIR_TRIES = 3


def press_pair(scan_box, notepad, zone):
    """Whether the pair came as meant: the first press on "ligne 1", the second on "a"."""
    def ligne_1_begins():
        return text_of(scan_box) != "ligne 1"

    wait_for(ligne_1_begins, FIND_SECONDS, 'the scan stayed on "ligne 1"')
    wait_for(lambda: text_of(scan_box) == "ligne 1", FIND_SECONDS,
             'the scan never showed "ligne 1"')
    begun = time.monotonic()
    time.sleep(max(0.0, begun + FIRST_PRESS_SECONDS - time.monotonic()))
    if text_of(scan_box) != "ligne 1" or text_of(notepad):
        return False
    first = time.monotonic()
    xdotool("mousemove", *zone, "click", "1")
    time.sleep(max(0.0, first + PAIR_SECONDS - 0.03 - time.monotonic()))
    on_a = text_of(scan_box) == "a"
    time.sleep(max(0.0, first + PAIR_SECONDS - time.monotonic()))
    xdotool("click", "1")
    return on_a


def rest_pair(scan_box, notepad, window, expected):
    zone = rest_zone_centre()
    for _ in range(PAIR_TRIES):
        if press_pair(scan_box, notepad, zone):
            break
        # The row entered, if any, gives up after its keys; what was typed is erased.
        time.sleep(8)
        if text_of(notepad):
            raise Failure(f'a mistimed pair typed "{text_of(notepad)}"')
    else:
        raise Failure(f"the scan's steps never fell between two presses {PAIR_SECONDS} s apart")
    time.sleep(1)
    typed = text_of(notepad)
    if typed != expected:
        raise Failure(f'the notepad holds "{typed}" after the pair, not "{expected}"')
    return f'two presses {PAIR_SECONDS} s apart in the rest zone typed "{typed}"'


def rest_zone_centre():
    zone_node = find_named(find_application(), "Zone de repos")
    extents = zone_node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (str(extents.x + extents.width // 2), str(extents.y + extents.height // 2))


def press_on(scan_box, zone, entry):
    """A press at `zone` once the scan shows `entry`; returns when the scan has moved on."""
    wait_for(lambda: text_of(scan_box) == entry, FIND_SECONDS,
             f'the scan never showed "{entry}"')
    xdotool("mousemove", *zone, "click", "1")
    wait_for(lambda: text_of(scan_box) != entry, 5, f'the scan stayed on "{entry}"')


def signs(scan_box, notepad, _window):
    zone = rest_zone_centre()
    for entry in ["ligne 5", "signes", "ligne 1", "@", "ligne 1", "e"]:
        wait_for(lambda: text_of(scan_box) == entry, FIND_SECONDS,
                 f'the scan never showed "{entry}"')
        xdotool("mousemove", *zone, "click", "1")
        # The scan leaves the entry pressed before the next press is aimed.
        wait_for(lambda: text_of(scan_box) != entry, 5, f'the scan stayed on "{entry}"')
    wait_for(lambda: text_of(notepad) == "@e", 5,
             f'the notepad holds "{text_of(notepad)}", not "@e"')
    return 'the signs key brought "@" up for one sign, and "e" followed: "@e"'


def main():
    scenario = {"keyboard": keyboard, "step": step, "signs": signs,
                "restpair": lambda *a: rest_pair(*a, "a"),
                "restbounce": lambda *a: rest_pair(*a, "")}[sys.argv[1]]

    def outcome():
        scan_box, notepad = text_boxes(find_application())
        return scenario(scan_box, notepad, sys.argv[2])

    return report(f"switch test ({sys.argv[1]})", outcome)


if __name__ == "__main__":
    sys.exit(main())
