# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on Wayland, in a compositor whose screen is a window of the virtual X
screen, so that a click there reaches the program as the compositor's own pointer:
a text written wholly by switch (presses in the rest zone) is sent by switch to mousepad,
on Wayland too, chosen with "vers" (send_by_switch.py). The editor's text, read on the
accessibility bus, must be exactly the text.

The program is started here once the editor shows on the bus, so that its window is
the one the compositor shows.

Usage: wayland_send_on_bus.py PROGRAM_FOLDER
"""

import os
import subprocess
import sys

from mousepad_on_bus import editor_text
from send_by_switch import send_by_switch
from switch_on_bus import FIND_SECONDS, Failure, text_of, wait_for

TEXT = "\u00e9 \u00e7a"
PRESSES = [["ligne 5", "\u00e9", "ligne 4", "espace", "ligne 5", "\u00e7", "ligne 1", "a"]]


def main():
    folder = sys.argv[1]
    on_wayland = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    on_wayland["QT_QPA_PLATFORM"] = "wayland"
    program = None
    try:
        field = wait_for(editor_text, FIND_SECONDS, "mousepad showed no text on the bus")
        program = subprocess.Popen([os.path.join(folder, "letrano")], env=on_wayland)
        name = send_by_switch(None, folder, PRESSES, TEXT, "mousepad")
        wait_for(lambda: text_of(field) == TEXT, 10,
                 f'mousepad holds "{text_of(field)}", not "{TEXT}"')
    except Failure as failure:
        print(f"wayland send test: {failure}")
        return 1
    finally:
        if program:
            program.terminate()
            program.wait()
    print(f'wayland send test: "{TEXT}", written by switch, went into "{name}" exactly, '
          "the notepad is empty and the text is the last one sent")
    return 0


if __name__ == "__main__":
    sys.exit(main())
