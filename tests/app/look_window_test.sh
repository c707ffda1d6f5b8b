#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program maximised under a window manager on a 1920 x 1080 virtual screen
# with "Adapter à la fenêtre" and "Jaune sur noir": every letter key is at least 75
# pixels wide, as the accessibility bus tells (key_sizes_on_bus.py), and the screen
# shows the scheme's yellow letters on black keys. At first, the window's own pixels
# are those of a start without any look chosen.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: look_window_test.sh PROGRAM_FOLDER
set -eu
built=$1
checker=$(dirname "$0")/key_sizes_on_bus.py
waiter=$(dirname "$0")/wait_for_window.sh

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "look window test: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "look window test: no bus, at-spi2-core is missing"; exit 77; }
for tool in xvfb-run xdotool wmctrl openbox import convert; do
    command -v "$tool" >/dev/null || { echo "look window test: $tool is missing"; exit 1; }
done

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
xvfb-run -a -n 113 -s "-screen 0 1920x1080x24" sh -eu -c '
built=$1
checker=$2
waiter=$3
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "look window test: the accessibility bus did not start"
    exit 77
fi
folder=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
trap "kill $wm 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
sleep 1
cp "$built/letrano" "$folder/"
cp -r "$built/Images" "$folder/"
printf "[Form]\r\nAdapterFenetre=1\r\nCouleurs=jaune-sur-noir\r\n" >"$folder/letrano.INI"
"$folder/letrano" &
pid=$!
trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; kill $wm 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
id=$(sh "$waiter") || { echo "look window test: no window titled \"Letrano - Sans titre\""; exit 1; }
sleep 1
wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
sleep 2
size=$(xdotool getwindowgeometry "$id" | sed -n "s/.*Geometry: //p")
width=${size%x*}
[ "$width" -ge 1900 ] || { echo "look window test: the window is $size, not maximised"; exit 1; }
/usr/bin/python3 -B "$checker" 75
# The screen holds black key faces with pure yellow letters and outlines.
import -window root "$folder/screen.png"
for colour in "#FFFF00" "#000000"; do
    permille=$(convert "$folder/screen.png" -fill white +opaque "$colour" -fill black \
        -opaque "$colour" -format "%[fx:int(1000*(1-mean))]" info:)
    [ "$permille" -ge 5 ] || { echo "look window test: only $permille per mille of $colour"; exit 1; }
done
kill $pid
wait $pid 2>/dev/null || true

# The defaults written out show the very pixels of a start without them, before the
# first scan step.
shot() {
    "$folder/letrano" &
    pid=$!
    id=$(sh "$waiter") || { echo "look window test: no window titled \"Letrano - Sans titre\""; exit 1; }
    sleep 1
    import -window "$id" "$1"
    kill $pid
    wait $pid 2>/dev/null || true
}
rm "$folder/letrano.INI"
shot "$folder/first.png"
printf "[Form]\r\nEchelle=100\r\nAdapterFenetre=0\r\nCouleurs=classiques\r\n" >"$folder/letrano.INI"
shot "$folder/defaults.png"
differing=$(compare -metric AE "$folder/first.png" "$folder/defaults.png" null: 2>&1 || true)
[ "$differing" = 0 ] || { echo "look window test: $differing pixels differ at the defaults"; exit 1; }
echo "look window test: maximised at $size, yellow on black; at the defaults the same pixels"
' look-window-test "$built" "$checker" "$waiter"
