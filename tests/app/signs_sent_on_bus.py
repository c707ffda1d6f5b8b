# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text of French signs written wholly by switch on the frequency keyboard, whose keys
carry "œ", "€", "«" and "»", goes into another real window chosen by switch
(send_by_switch.py): "«", "é", "œ", "€", "»", "Ç" (in capitals, by "verrou") and a
line break ("retour"):
mousepad: the GTK editor, written through the bus; its text, read on the bus, must be
exactly the text.
terminal: xterm running `cat > FILE`, typed into by keys; FILE must hold exactly the
text.

Usage: signs_sent_on_bus.py mousepad|terminal WINDOW_ID PROGRAM_FOLDER
Exits 77 (skipped) without the application.
"""

import os
import shutil
import subprocess
import sys
import tempfile

from mousepad_on_bus import editor_text
from other_window_on_bus import contents
from send_by_switch import out_of_the_way, press_shown, send_by_switch
from switch_on_bus import FIND_SECONDS, Failure, text_of, wait_for

TEXT = "\u00ab\u00e9 \u0153 \u20ac\u00bb \u00c7\n"


def capital_c_cedilla(zone):
    """"verrou" turns the keys to capitals, "maj/min" back, each in the box shown then."""
    for entry in ["ligne 4", "verrou", "ligne 1", "\u00c7", "ligne 4", "maj/min"]:
        press_shown(zone, entry)


# The presses that write it on the frequency keyboard: each entry after its row's selector.
PRESSES = [["ligne 1", "\u00ab", "ligne 3", "\u00e9", "ligne 1", "espace", "ligne 3", "\u0153"],
           ["ligne 1", "espace", "ligne 3", "\u20ac", "ligne 5", "\u00bb", "ligne 1", "espace"],
           capital_c_cedilla, ["ligne 4", "retour"]]


def mousepad(window, folder, scratch):
    if shutil.which("mousepad") is None:
        print("send test: mousepad is missing")
        return 77
    # Folders of its own: a session another run left would bring a question up first.
    folders = {name: os.path.join(scratch, name) for name in
               ["XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"]}
    with subprocess.Popen(["mousepad"], env={**os.environ, **folders}) as editor:
        try:
            field = wait_for(editor_text, FIND_SECONDS, "mousepad showed no text on the bus")
            out_of_the_way("--class", "mousepad")
            name = send_by_switch(window, folder, PRESSES, TEXT, "mousepad")
            wait_for(lambda: text_of(field) == TEXT, 10,
                     f"mousepad holds {text_of(field)!r}, not {TEXT!r}")
        finally:
            editor.terminate()
    return name


def terminal(window, folder, scratch):
    if shutil.which("xterm") is None:
        print("send test: xterm is missing")
        return 77
    typed = os.path.join(scratch, "typed")
    with subprocess.Popen(["xterm", "-u8", "-T", "Terminal", "-e", "sh", "-c",
                           f"cat > '{typed}'"]) as other:
        try:
            out_of_the_way("--name", "^Terminal$")
            name = send_by_switch(window, folder, PRESSES, TEXT, "terminal")
            wait_for(lambda: contents(typed) == TEXT.encode(), 10,
                     f"the terminal got {contents(typed)!r}, not {TEXT.encode()!r}")
        finally:
            other.terminate()
    return name


def main():
    mode, window, folder = sys.argv[1:4]
    scratch = tempfile.mkdtemp()
    try:
        name = {"mousepad": mousepad, "terminal": terminal}[mode](window, folder, scratch)
    except Failure as failure:
        print(f"send test ({mode} signs): {failure}")
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if name == 77:
        return 77
    print(f'send test ({mode} signs): {TEXT!r}, written by switch, went into "{name}" '
          "exactly, the notepad is empty and the text is the last one sent")
    return 0


if __name__ == "__main__":
    sys.exit(main())
