# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the text of another application's first editable text field on the
accessibility bus, as a screen reader does, and checks it is exactly the expected one.

Usage: text_on_bus.py APPLICATION EXPECTED_FILE
Exits 1, showing both texts, when the field does not hold it within ten seconds.
"""

import sys
import time

import pyatspi

from program_on_bus import first_object

WAIT_SECONDS = 10
POLL_SECONDS = 0.1
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PARAGRAPH)


def field_of(application_name):
    return first_object(lambda name: name == application_name,
                        lambda node: node.getRole() in TEXT_ROLES and
                        node.getState().contains(pyatspi.STATE_EDITABLE))


def main():
    application_name, expected_file = sys.argv[1], sys.argv[2]
    with open(expected_file, encoding="utf-8") as expected_text:
        expected = expected_text.read()
    text = None
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        field = field_of(application_name)
        if field is not None:
            text = field.queryText().getText(0, -1)
            if text == expected:
                return 0
        time.sleep(POLL_SECONDS)
    print(f"text on bus: {application_name} holds {text!r}, not {expected!r}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
