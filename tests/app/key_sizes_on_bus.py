# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the size of the program's letter keys on the accessibility bus, as a screen
reader or a screen magnifier finds them, and checks each is at least LEAST pixels wide.

Usage: key_sizes_on_bus.py LEAST
"""

import sys

import pyatspi

from program_on_bus import Failure, find_application, tree

LETTERS = list("azertyuiopqsdfghjklmwxcvbn")


def letter_keys(application):
    """The push buttons named after a letter, by their name."""
    return {node.name: node for node in tree(application)
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in LETTERS}


def main():
    least = int(sys.argv[1])
    try:
        keys = letter_keys(find_application())
        missing = [letter for letter in LETTERS if letter not in keys]
        if missing:
            raise Failure("no key named " + ", ".join(missing))
        widths = {}
        for letter, key in keys.items():
            extents = key.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            widths[letter] = extents.width
        narrow = {letter: width for letter, width in widths.items() if width < least}
        if narrow:
            raise Failure(f"keys narrower than {least} pixels: " +
                          ", ".join(f"{letter} {width}" for letter, width in sorted(narrow.items())))
    except Failure as failure:
        print(f"key sizes: {failure}")
        return 1
    print(f"key sizes: the 26 letter keys are {min(widths.values())} to "
          f"{max(widths.values())} pixels wide")
    return 0


if __name__ == "__main__":
    sys.exit(main())
