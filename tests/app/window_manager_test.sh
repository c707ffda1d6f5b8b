#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under a real window manager on a virtual screen, used as a person
# would: the outer frame and its place, then "Quitter" with a clean and with a
# modified text. The program runs from a folder of its own, so its settings file is
# the test's.
# Usage: window_manager_test.sh PROGRAM_FOLDER
set -eu
built=$1
waiter=$(dirname "$0")/wait_for_window.sh

command -v openbox >/dev/null || { echo "window manager test: openbox is missing"; exit 1; }

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
xvfb-run -a -n 102 -s "-screen 0 1024x768x24" sh -eu -c '
built=$1
waiter=$2
folder=$(mktemp -d)
trap "rm -rf \"\$folder\"" EXIT
cp "$built/letrano" "$folder/"
cp -r "$built/Images" "$folder/"
openbox >/dev/null 2>&1 &
wm=$!
trap "kill $wm 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
sleep 1

fail() { echo "window manager test: $*"; kill "$pid" 2>/dev/null || true; exit 1; }

# Starts the program and waits for its window.
start() {
    "$folder/letrano" &
    pid=$!
    id=$(sh "$waiter") || fail "no window titled \"Letrano - Sans titre\""
    # The window manager decorates it and the program fits its frame.
    sleep 1
}

# "Fichier" is the first menu and "Quitter" its last item.
quit() {
    xdotool mousemove --window "$id" 25 10 click 1
    sleep 0.5
    xdotool key Up Return
}

boxes() { xdotool search --onlyvisible --name "^Confirmation\$" 2>/dev/null | wc -l; }

ended() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# The outer frame, decorations included, is 800 x 600 and centred on the screen.
start
extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed "s/.*= //; s/,//g")
set -- $extents
[ $# -eq 4 ] || fail "the window manager gave no frame extents"
left=$1 right=$2 top=$3 bottom=$4
info=$(xwininfo -id "$id")
x=$(echo "$info" | sed -n "s/.*Absolute upper-left X: *//p")
y=$(echo "$info" | sed -n "s/.*Absolute upper-left Y: *//p")
w=$(echo "$info" | sed -n "s/.*Width: *//p")
h=$(echo "$info" | sed -n "s/.*Height: *//p")
frame="$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))"
[ "$frame" = "800x600+112+84" ] || fail "outer frame $frame, not 800x600+112+84"

# "Quitter" on a clean text ends at once and writes no settings file.
quit
ended || fail "\"Quitter\" did not end the program"
[ "$(boxes)" -eq 0 ] || fail "a box was left open"
[ ! -e "$folder/letrano.INI" ] || fail "\"Quitter\" wrote the settings file"

# On a modified text it asks once; "Non" ends without writing anything.
start
xdotool mousemove --window "$id" 300 450 click 1
xdotool type "abc"
quit
for _ in $(seq 50); do
    [ "$(boxes)" -eq 1 ] && break
    sleep 0.1
done
[ "$(boxes)" -eq 1 ] || fail "\"Quitter\" on a modified text asked nothing"
xdotool key alt+n
sleep 1
[ "$(boxes)" -eq 0 ] || fail "\"Quitter\" asked a second time"
ended || fail "\"Quitter\" answered \"Non\" did not end the program"
[ ! -e "$folder/letrano.INI" ] || fail "\"Quitter\" wrote the settings file"
echo "window manager test: frame 800x600 centred; Quitter asks once and writes nothing"
' window-manager-test "$built" "$waiter"
