#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's keyboard as a screen reader finds it on the accessibility bus
# (keys_on_bus.py), scanning at speed 20, a step every 500 ms.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: keyboard_accessibility_test.sh PROGRAM_FOLDER
set -eu
built=$1
here=$(dirname "$0")
checker=$here/keys_on_bus.py

. "$here/window_session.sh"
window_test_on_bus "keyboard accessibility test" 111 '
built=$1
checker=$2
folder=$(mktemp -d)
trap "rm -rf \"\$folder\"" EXIT
copy_program "$built" "$folder" "Vitesse=20\r\n"
"$folder/letrano" &
pid=$!
trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
id=$(sh "$here/wait_for_window.sh") || { echo "keyboard accessibility test: no window titled \"Letrano - Sans titre\""; exit 1; }
# The window takes the keyboard, as a user'"'"'s desktop gives it: the scan box has the focus.
xdotool windowfocus --sync "$id"
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first.
/usr/bin/python3 -B "$checker"
' "$built" "$checker"
