# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca with the preferences of PREFERENCES_FOLDER, as "orca -u PREFERENCES_FOLDER"
does, in the session the test made for it, beside any other Orca of the same user.

Orca's own launcher looks for every process named "orca" the user runs on the machine,
whatever its display and session: with --replace it kills them, without it refuses to
start. Tests on other virtual screens, run at the same time, start readers of their own;
this one keeps the interpreter's name, so their launchers leave it alone too.

Usage: start_reader.py PREFERENCES_FOLDER
"""

import sys

from orca import orca


def main(folder):
    manager = orca.getSettingsManager()
    if not manager:
        print("screen reader test: Orca has no settings manager")
        return 1
    manager.activate(folder, {})
    # Where Orca finds the user's own scripts, as its launcher puts it.
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
