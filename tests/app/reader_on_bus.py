# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Watches what Orca says of the program on the virtual screen, from the file where the
test's speech-dispatcher writes each text with its time, while the scan box shows the
entries on the accessibility bus:

- as the scan runs, the reader says the name of each entry the scan highlights, once,
  in the order shown, as a notification ("notification ligne 1."), and nothing else of
  the keys;
- the presses that type "az" in the rest zone make it say nothing of the keyboard
  ("Clavier", a key as a button);
- then Left in the notepad is read from the notepad: the reader says "z", the letter the
  caret moved before; "Where am I" (keypad Enter) says the notepad's text, and "current
  line" (keypad 8) reads its line, "az", while the scan goes on.

Usage: reader_on_bus.py SAID_FILE
"""

import re
import sys
import time


from switch_on_bus import (POLL_SECONDS, Failure, find_application, find_named, press_on,
                           rest_zone_centre, text_of, wait_for, xdotool)

# Twelve steps at speed 20.
WATCH_SECONDS = 6
# The reader says a step within this time of the highlight; the steps are 0.5 s apart.
SPEECH_SECONDS = 0.2
LATE_SPEECH_SECONDS = 5
CARET_SECONDS = 2
# "notification ligne 1." in French and in English.
NOTICE = re.compile(r"^notification\s+(.*?)\.?$")
# What the reader says of the keyboard when its focus goes there.
KEYBOARD_WORDS = re.compile(r"Clavier|\b(bouton|push button|button)\b")
# Orca's "Where am I" and "current line" in its desktop layout, with Num Lock off.
READER_COMMANDS = [("KP_Enter", "Where am I"), ("KP_Up", "current line")]


def said(path, since, until=float("inf")):
    """What the reader was asked to say between the two times, in order."""
    lines = []
    with open(path, encoding="utf-8", errors="replace") as file:
        for line in file:
            stamp, _, text = line.rstrip("\n").partition(" ")
            try:
                moment = float(stamp)
            except ValueError:
                continue
            if since <= moment <= until:
                lines.append(text.strip())
    return lines


def step_name(text):
    """The key a line names, or None for what is not a step (a letter, the notepad)."""
    found = NOTICE.match(text)
    return found.group(1) if found else None


def not_steps(lines):
    return [line for line in lines if step_name(line) is None]


def heard(path, shown):
    """The steps the reader said from the second entry shown on."""
    # The first entry may have been said before the watch began.
    spoken = [step_name(line) for line in said(path, shown[1][0] - SPEECH_SECONDS)]
    spoken = [name for name in spoken if name is not None]
    # On a loaded machine the first entry may be said late, inside the margin.
    if len(spoken) > 1 and spoken[0] == shown[0][1] and spoken[0] != shown[1][1]:
        spoken = spoken[1:]
    return spoken


def watch_the_scan(scan_box, path):
    """The entries shown during the watch, each with the time it came, blanks left out."""
    shown = []
    begun = time.time()
    while time.time() < begun + WATCH_SECONDS:
        entry = text_of(scan_box)
        if entry and (not shown or shown[-1][1] != entry):
            shown.append((time.time(), entry))
        time.sleep(POLL_SECONDS)
    expected = [entry for _, entry in shown[1:]]
    # What the reader says reaches the file a little after the highlight, later on a
    # loaded machine: the watch waits for it, up to a few seconds.
    heard_by = time.time() + LATE_SPEECH_SECONDS
    while True:
        time.sleep(SPEECH_SECONDS)
        spoken = heard(path, shown)
        if spoken[:len(expected)] == expected or time.time() > heard_by:
            break
    if spoken[:len(expected)] != expected:
        raise Failure(f"the scan showed {expected}; the reader said {spoken}")
    return expected


def main(path):
    try:
        application = find_application()
        scan_box = find_named(application, "Élément balayé, minuscules")
        notepad = find_named(application, "Texte")
        zone = rest_zone_centre()
        steps = watch_the_scan(scan_box, path)
        typing = time.time()
        for entry in ["ligne 1", "a", "ligne 1", "z"]:
            press_on(scan_box, zone, entry)
        wait_for(lambda: text_of(notepad) == "az", 5,
                 f'the notepad holds "{text_of(notepad)}", not "az"')
        time.sleep(SPEECH_SECONDS)
        keyboard = [line for line in not_steps(said(path, typing)) if KEYBOARD_WORDS.search(line)]
        if keyboard:
            raise Failure(f"the presses made the reader speak of the keyboard: {keyboard}")
        moved = time.time()
        xdotool("key", "Left")
        try:
            wait_for(lambda: "z" in said(path, moved), CARET_SECONDS, "")
        except Failure:
            heard = said(path, moved)
            raise Failure(f'Left in the notepad was not read: the reader said {heard}') from None
        for key, command in READER_COMMANDS:
            asked = time.time()
            xdotool("key", key)
            try:
                wait_for(lambda: any("az" in line for line in not_steps(said(path, asked))),
                         CARET_SECONDS, "")
            except Failure:
                heard = said(path, asked)
                raise Failure(f'"{command}" did not read the notepad: the reader said {heard}') \
                    from None
            time.sleep(SPEECH_SECONDS)
            spoken = [line for line in not_steps(said(path, asked)) if KEYBOARD_WORDS.search(line)]
            if spoken:
                raise Failure(f'"{command}" read the keyboard: {spoken}')
    except Failure as failure:
        print(f"screen reader test: {failure}")
        return 1
    print("screen reader test: the reader said each step once (" + ", ".join(steps) +
          '), nothing of the keyboard at a press, read "z" from the notepad as its caret '
          'moved, and "Where am I" and "current line" read the notepad')
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
