# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the application "Letrano" on the accessibility bus and checks that its word
strip shows a push button "mots" and one push button named by each word offered.

Usage: strip_buttons_on_bus.py 'words "Je" "Jamais" ...' (the scenario driver's line,
in Windows-1252 as the driver prints it)
"""

import os
import shlex
import sys
import time

import pyatspi

WAIT_SECONDS = 30


def offered(words_line):
    return shlex.split(words_line)[1:]


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == name:
            return application
    return None


def shown_push_buttons(application):
    """Names of the push buttons a user can see, in tree order."""
    names = []
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        states = node.getState()
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and states.contains(pyatspi.STATE_SHOWING):
            names.append(node.name)
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return names


def main():
    expected = ["mots"] + offered(os.fsencode(sys.argv[1]).decode("cp1252"))
    deadline = time.monotonic() + WAIT_SECONDS
    missing = expected
    buttons = []
    while time.monotonic() < deadline:
        application = find_application("Letrano")
        if application is not None:
            buttons = shown_push_buttons(application)
            missing = [word for word in expected if word not in buttons]
            if not missing:
                print("accessibility test: push buttons " + ", ".join(expected))
                return 0
        time.sleep(0.5)
    print("accessibility test: no push button named " + ", ".join(missing) +
          "; shown push buttons: " + ", ".join(buttons))
    return 1


if __name__ == "__main__":
    sys.exit(main())
