#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on a virtual screen, finds its window by its title and
# size, lets it scan for a few seconds, then closes it as a window manager would.
# Usage: real_window_test.sh PROGRAM CLOSER
set -eu
program=$1
closer=$2
waiter=$(dirname "$0")/wait_for_window.sh

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
xvfb-run -a -n 101 -s "-screen 0 1024x768x24" sh -eu -c '
program=$1
closer=$2
waiter=$3
"$program" &
pid=$!
fail() { echo "real window: $*"; kill "$pid" 2>/dev/null || true; exit 1; }

id=$(sh "$waiter") || fail "no window titled \"Letrano - Sans titre\""
size=$(xdotool getwindowgeometry "$id" | sed -n "s/.*Geometry: //p")
[ "$size" = "800x600" ] || fail "window size $size, not 800x600"

# Scanning for a few seconds: the program must still be there.
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the program ended while scanning"

"$closer" "$id"
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the window did not close on a close request"
wait "$pid" || fail "the program ended with an error"
echo "real window: shown 800x600 as \"Letrano - Sans titre\", scanned, closed"
' real-window "$program" "$closer" "$waiter"
