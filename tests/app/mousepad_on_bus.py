# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text written in the program shown on the virtual screen goes into a real GTK 3
editor (mousepad) chosen by switch, as a user would do it: "é" by switch, the rest of
the text typed into the notepad, then presses in the rest zone on "vers", on the
editor's name on the page of destinations (the scan box shows each name whole), and on
"envoyer". The editor's text, read on the accessibility bus, must be exactly the text,
and the notepad must be empty.

Usage: mousepad_on_bus.py MODE WINDOW_ID
Exits 77 (skipped) without mousepad.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from switch_on_bus import (FIND_SECONDS, Failure, find_application, press_on,
                           rest_zone_centre, text_boxes, text_of, wait_for, xdotool)

TYPED = " \u0153 80 \u20ac, \u00ab oui \u00bb \u00e7a"
TEXT = "\u00e9" + TYPED


def editor_text():
    """The editor's text view on the bus, once it shows."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or "mousepad" not in (application.name or "").lower():
            continue
        stack = [application]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if (node.getRole() == pyatspi.ROLE_TEXT and
                    node.getState().contains(pyatspi.STATE_MULTI_LINE)):
                return node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def choose_editor(scan_box, zone):
    """On the page of destinations: "ligne 1", then its names until the editor's."""
    press_on(scan_box, zone, "ligne 1")
    shown = wait_for(lambda: text_of(scan_box) != "ligne 1" and text_of(scan_box),
                     FIND_SECONDS, '"ligne 1" showed nothing')
    while not shown.startswith("ligne"):
        if "mousepad" in shown.lower():
            press_on(scan_box, zone, shown)
            return shown
        wait_for(lambda: text_of(scan_box) != shown, 5, f'the scan stayed on "{shown}"')
        shown = text_of(scan_box)
    raise Failure('"ligne 1" of the page of destinations showed no Mousepad')


def main():
    if shutil.which("mousepad") is None:
        print("send test: mousepad is missing")
        return 77
    # Folders of its own: a session another run left would bring a question up first.
    home = tempfile.mkdtemp()
    folders = {name: os.path.join(home, name) for name in
               ["XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"]}
    editor = subprocess.Popen(["mousepad"], env={**os.environ, **folders})
    try:
        field = wait_for(editor_text, FIND_SECONDS, "mousepad showed no text on the bus")
        # Without a window manager the editor lies over the program's rest zone: out of
        # the way, its text stays on the bus.
        xdotool("search", "--onlyvisible", "--class", "mousepad", "windowmove", "%@", "1000", "740")
        application = find_application()
        scan_box, notepad = text_boxes(application)
        zone = rest_zone_centre()
        for entry in ["ligne 5", "\u00e9"]:
            press_on(scan_box, zone, entry)
        xdotool("mousemove", "--window", sys.argv[2], "300", "450", "click", "1")
        xdotool("type", "--delay", "50", TYPED)
        wait_for(lambda: text_of(notepad) == TEXT, 10,
                 f'the notepad holds "{text_of(notepad)}", not "{TEXT}"')
        for entry in ["ligne 4", "vers"]:
            press_on(scan_box, zone, entry)
        name = choose_editor(scan_box, zone)
        for entry in ["ligne 4", "envoyer"]:
            press_on(scan_box, zone, entry)
        wait_for(lambda: text_of(field) == TEXT, 10,
                 f'mousepad holds "{text_of(field)}", not "{TEXT}"')
        wait_for(lambda: text_of(notepad) == "", 5, "the notepad kept the text sent")
        print(f'send test: "{TEXT}" went into "{name}" exactly, and the notepad is empty')
    except Failure as failure:
        print(f"send test: {failure}")
        return 1
    finally:
        editor.terminate()
        editor.wait()
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
