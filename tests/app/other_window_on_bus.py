# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text written by switch in the program shown on the virtual screen goes into
another real window chosen by switch (send_by_switch.py):
terminal: xterm running `cat > FILE`, which shows no field and is written into by keys;
"é" by switch, " là" typed, a line break by "retour": FILE must hold exactly the text.
qtfield: a Qt line field (line_edit_window); "é" by switch, " ça" typed: its text,
read on the accessibility bus, must be exactly the text.

Usage: other_window_on_bus.py terminal|qtfield WINDOW_ID PROGRAM_FOLDER [LINE_EDIT_WINDOW]
Exits 77 (skipped) without xterm.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from send_by_switch import out_of_the_way, send_by_switch
from switch_on_bus import FIND_SECONDS, Failure, text_of, wait_for, xdotool
from program_on_bus import first_object


def contents(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as typed:
        return typed.read()


def terminal(window, folder, scratch, _line_edit):
    if shutil.which("xterm") is None:
        print("send test: xterm is missing")
        return 77
    text = "\u00e9 l\u00e0\n"
    typed = os.path.join(scratch, "typed")
    with subprocess.Popen(["xterm", "-u8", "-T", "Terminal", "-e", "sh", "-c",
                           f"cat > '{typed}'"]) as other:
        try:
            out_of_the_way("--name", "^Terminal$")
            name = send_by_switch(window, folder,
                                  [["ligne 5", "\u00e9"], " l\u00e0", ["ligne 4", "retour"]],
                                  text, "terminal")
            wait_for(lambda: contents(typed) == text.encode(), 10,
                     f"the terminal got {contents(typed)!r}, not {text.encode()!r}")
        finally:
            other.terminate()
    return name, text


def field_on_bus():
    return first_object(lambda name: name == "line_edit_window",
                        lambda node: node.getRole() == pyatspi.ROLE_TEXT and
                        node.name == "Message")


def qtfield(window, folder, scratch, line_edit):
    text = "\u00e9 \u00e7a"
    with subprocess.Popen([line_edit, os.path.join(scratch, "field")]) as other:
        try:
            field = wait_for(field_on_bus, FIND_SECONDS, "the Qt field did not show on the bus")
            out_of_the_way("--name", "^Champ Qt$")
            # Focused, as the field a user last clicked in.
            xdotool("search", "--onlyvisible", "--name", "^Champ Qt$",
                    "mousemove", "--window", "%1", "150", "40", "click", "1")
            name = send_by_switch(window, folder, [["ligne 5", "\u00e9"], " \u00e7a"], text,
                                  "champ qt")
            wait_for(lambda: text_of(field) == text, 10,
                     f'the Qt field holds "{text_of(field)}", not "{text}"')
        finally:
            other.terminate()
    return name, text


def main():
    mode, window, folder = sys.argv[1:4]
    line_edit = sys.argv[4] if len(sys.argv) > 4 else None
    scratch = tempfile.mkdtemp()
    try:
        outcome = {"terminal": terminal, "qtfield": qtfield}[mode](window, folder, scratch,
                                                                    line_edit)
        if outcome == 77:
            return 77
    except Failure as failure:
        print(f"send test ({mode}): {failure}")
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    name, text = outcome
    print(f'send test ({mode}): {text!r} went into "{name}" exactly, the notepad is empty '
          "and the text is the last one sent")
    return 0


if __name__ == "__main__":
    sys.exit(main())
