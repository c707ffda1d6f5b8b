# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text written in the program shown on the virtual screen is sent by switch to a
field whose text the bus cannot edit (key_field_window) in a window that no window
manager lists, so that no key can be typed into it either: the line under the notepad
must say "Texte copié : collez-le avec Ctrl+V", the notepad must keep the text, the
clipboard (read with xclip) must hold exactly it, and Ctrl+V in the field must paste it.

Usage: clipboard_on_bus.py clipboard WINDOW_ID PROGRAM_FOLDER KEY_FIELD_WINDOW
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from other_window_on_bus import contents
from send_by_switch import choose_destination, out_of_the_way
from switch_on_bus import (FIND_SECONDS, Failure, find_application, find_named, press_on,
                           rest_zone_centre, text_boxes, text_of, wait_for, xdotool)
from program_on_bus import first_object

TYPED = " \u0153 \u20ac \u00ab oui \u00bb"
TEXT = "\u00e9" + TYPED
COPIED = "Texte copi\u00e9 : collez-le avec Ctrl+V"


def field_on_bus():
    return first_object(lambda name: name == "key_field_window",
                        lambda node: node.getRole() == pyatspi.ROLE_TERMINAL and
                        node.name == "Saisie")


def clipboard():
    read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          timeout=10, check=False)
    return read.stdout.decode("utf-8", "replace") if read.returncode == 0 else None


def send_to_clipboard(window, key_field, scratch):
    pasted = os.path.join(scratch, "pasted")
    with subprocess.Popen([key_field, pasted]) as other:
        try:
            wait_for(field_on_bus, FIND_SECONDS, "the field without text did not show on the bus")
            out_of_the_way("--name", "^Champ sans texte$")
            application = find_application()
            scan_box, notepad = text_boxes(application)
            zone = rest_zone_centre()
            press_on(scan_box, zone, "ligne 5")
            press_on(scan_box, zone, "\u00e9")
            xdotool("mousemove", "--window", window, "300", "450", "click", "1")
            xdotool("type", "--delay", "50", TYPED)
            wait_for(lambda: text_of(notepad) == TEXT, 10,
                     f'the notepad holds "{text_of(notepad)}", not "{TEXT}"')
            for entry in ["ligne 4", "vers"]:
                press_on(scan_box, zone, entry)
            name = choose_destination(scan_box, zone, "saisie")
            for entry in ["ligne 4", "envoyer"]:
                press_on(scan_box, zone, entry)
            # The line is a label: a screen reader reads its text as its name.
            wait_for(lambda: find_named(application, COPIED), 5, f'the line never said "{COPIED}"')
            if text_of(notepad) != TEXT:
                raise Failure(f'the notepad holds "{text_of(notepad)}" after the copy, not "{TEXT}"')
            wait_for(lambda: clipboard() == TEXT, 5,
                     f'the clipboard holds {clipboard()!r}, not {TEXT!r}')
            xdotool("search", "--onlyvisible", "--name", "^Champ sans texte$",
                    "mousemove", "--window", "%1", "150", "40", "click", "1", "key", "ctrl+v")
            wait_for(lambda: contents(pasted) == TEXT.encode(), 10,
                     f"Ctrl+V pasted {contents(pasted)!r}, not {TEXT.encode()!r}")
        finally:
            other.terminate()
    return name


def main():
    if shutil.which("xclip") is None:
        print("clipboard test: xclip is missing")
        return 77
    window, key_field = sys.argv[2], sys.argv[4]
    scratch = tempfile.mkdtemp()
    try:
        name = send_to_clipboard(window, key_field, scratch)
    except Failure as failure:
        print(f"clipboard test: {failure}")
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f'clipboard test: "{TEXT}" sent to "{name}" went to the clipboard exactly, the '
          "notepad kept it, and Ctrl+V pasted it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
