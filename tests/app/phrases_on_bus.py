#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ready phrases chosen by switch in the real window: presses in the rest zone as the
scan box, read on the accessibility bus, shows each wanted entry.

Usage: phrases_on_bus.py say PROGRAM SAID_FILE
       phrases_on_bus.py keep PROGRAM

say: at the settings the program was given ("Phrases" and "Dire les phrases" ticked),
"phrases", "Réponses", then "Oui"; the test's speech-dispatcher must hear "Oui" and the
notepad stay empty. Prints the presses, the scan steps and the time it took.
keep: "Ouvrez la porte" typed in the notepad, kept by "garder"; the program killed with
SIGKILL and started again offers it on the page, and so after an ending by SIGTERM.
"""

import os
import signal
import subprocess
import sys
import time

import pyatspi

from switch_on_bus import (FIND_SECONDS, Failure, find_named, report, text_boxes, text_of,
                           wait_for, xdotool)


def start(program):
    """The program started afresh, and its application once it is on the bus."""
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def ours():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Letrano":
                try:
                    if application.get_process_id() == process.pid:
                        return application
                except Exception:
                    continue
        return None

    application = wait_for(ours, FIND_SECONDS, 'no application "Letrano" of the new program')
    return process, application


def zone_of(application):
    node = find_named(application, "Zone de repos")
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (str(extents.x + extents.width // 2), str(extents.y + extents.height // 2))


class Switch:
    """Presses in the rest zone, counting them and the scan steps seen."""

    def __init__(self, application):
        self.scan_box, self.notepad = text_boxes(application)
        self.zone = zone_of(application)
        self.presses = 0
        self.steps = 0
        self.last = text_of(self.scan_box)

    def watch(self):
        shown = text_of(self.scan_box)
        if shown != self.last:
            self.steps += 1
            self.last = shown
        return shown

    def press_on(self, entry, seconds=FIND_SECONDS):
        wait_for(lambda: self.watch() == entry, seconds, f'the scan never showed "{entry}"')
        xdotool("mousemove", *self.zone, "click", "1")
        self.presses += 1


def said_lines(path):
    try:
        with open(path, encoding="utf-8") as said:
            return [line.rstrip("\n").split(" ", 1)[1] for line in said if " " in line]
    except FileNotFoundError:
        return []


def say(program, said_file):
    process, application = start(program)
    try:
        switch = Switch(application)
        switch.press_on("phrases")
        shown = time.monotonic()
        for entry in ["Réponses", "Oui"]:
            switch.press_on(entry)
        wait_for(lambda: "Oui" in said_lines(said_file), 10,
                 f'"Oui" was never said; said: {said_lines(said_file)}')
        heard = time.monotonic() - shown
        if text_of(switch.notepad):
            raise Failure(f'the notepad holds "{text_of(switch.notepad)}": the phrase was typed')
        if switch.presses > 4:
            raise Failure(f'"Oui" took {switch.presses} presses')
        return (f'"Oui" said in {switch.presses} presses, {switch.steps} scan steps '
                f'from the first highlight, heard {heard:.1f} s after "phrases" lit up')
    finally:
        process.terminate()
        process.wait()


def offers(program, phrase):
    """Whether the page of the program started afresh shows `phrase`."""
    process, application = start(program)
    try:
        switch = Switch(application)
        switch.press_on("phrases")
        wait_for(lambda: switch.watch() == phrase, FIND_SECONDS,
                 f'the page never offered "{phrase}"')
    finally:
        process.terminate()
        process.wait()


def keep(program):
    folder = os.path.dirname(program)
    phrase = "Ouvrez la porte"
    process, application = start(program)
    switch = Switch(application)
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Letrano"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    # The carer types the sentence; the user keeps it.
    xdotool("mousemove", "--window", window, "300", "450", "click", "1")
    xdotool("type", "--delay", "20", phrase)
    wait_for(lambda: text_of(switch.notepad) == phrase, 10,
             f'the notepad holds "{text_of(switch.notepad)}"')
    switch.press_on("phrases")
    switch.press_on("garder")
    path = os.path.join(folder, "letrano.PHRASES")

    def kept():
        try:
            with open(path, encoding="utf-8") as phrases:
                return phrase in phrases.read().splitlines()
        except FileNotFoundError:
            return False

    wait_for(kept, 10, f'"{phrase}" is not in letrano.PHRASES')
    if os.stat(path).st_mode & 0o777 != 0o600:
        raise Failure("letrano.PHRASES may be read by others")
    process.send_signal(signal.SIGKILL)
    process.wait()
    offers(program, phrase)
    offers(program, phrase)
    return f'"{phrase}" kept by "garder", offered after a kill and after a restart'


def main():
    mode = sys.argv[1]
    if mode == "say":
        return report("phrases test (say)", lambda: say(sys.argv[2], sys.argv[3]))
    return report("phrases test (keep)", lambda: keep(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
