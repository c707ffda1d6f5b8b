# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text written in the program shown on the virtual screen goes into a real GTK 3
editor (mousepad) chosen by switch, as a user would do it: "é" by switch, the rest of
the text typed into the notepad, then presses in the rest zone on "vers", on the
editor's name on the page of destinations (the scan box shows each name whole), and on
"envoyer". The editor's text, read on the accessibility bus, must be exactly the text,
the notepad must be empty and the sent texts file must end with it.
mousepad_followed: then, a letter typed in the notepad, the line under it must name the
editor by its new title, which marks its text modified; and once the editor is closed,
say "La destination n'existe plus".

Usage: mousepad_on_bus.py mousepad|mousepad_followed WINDOW_ID PROGRAM_FOLDER
Exits 77 (skipped) without mousepad.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from send_by_switch import out_of_the_way, send_by_switch
from switch_on_bus import FIND_SECONDS, Failure, find_application, text_of, wait_for, xdotool
from program_on_bus import first_object

TYPED = " \u0153 80 \u20ac, \u00ab oui \u00bb \u00e7a"
TEXT = "\u00e9" + TYPED


def editor_text():
    """The editor's text view on the bus, once it shows."""
    return first_object(lambda name: "mousepad" in name.lower(),
                        lambda node: node.getRole() == pyatspi.ROLE_TEXT and
                        node.getState().contains(pyatspi.STATE_MULTI_LINE))


GONE = "La destination n'existe plus"


def editor_title():
    """The title of the editor's window on the bus."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and "mousepad" in (application.name or "").lower():
            return application.getChildAtIndex(0).name
    return None


def send_line():
    """The line under the notepad: a label, whose text a screen reader reads as its name."""
    stack = [find_application()]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRole() == pyatspi.ROLE_LABEL and (
                node.name.startswith("Vers : ") or node.name == GONE):
            return node.name
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def followed(window, editor):
    """The line names the editor by its new title, then says that it has gone."""
    title = wait_for(lambda: (editor_title() or "").startswith("*") and editor_title(), 10,
                     f'the editor\'s title "{editor_title()}" does not mark its text modified')
    xdotool("mousemove", "--window", window, "300", "450", "click", "1", "type", "x")
    wait_for(lambda: title in (send_line() or ""), 5,
             f'the line says "{send_line()}", not the editor\'s new title "{title}"')
    editor.terminate()
    editor.wait()
    wait_for(lambda: send_line() == GONE, 5,
             f'the line says "{send_line()}" once the editor is closed, not "{GONE}"')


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
        out_of_the_way("--class", "mousepad")
        name = send_by_switch(sys.argv[2], sys.argv[3], [["ligne 5", "\u00e9"], TYPED], TEXT,
                              "mousepad")
        wait_for(lambda: text_of(field) == TEXT, 10,
                 f'mousepad holds "{text_of(field)}", not "{TEXT}"')
        print(f'send test: "{TEXT}" went into "{name}" exactly, and the notepad is empty')
        if sys.argv[1] == "mousepad_followed":
            followed(sys.argv[2], editor)
            print("send test: the line followed the editor's new title, then said it had gone")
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
