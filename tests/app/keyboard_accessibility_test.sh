#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's keyboard as a screen reader finds it on the accessibility bus
# (keys_on_bus.py), scanning at speed 20, a step every 500 ms.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: keyboard_accessibility_test.sh PROGRAM_FOLDER
set -eu
built=$1
checker=$(dirname "$0")/keys_on_bus.py
waiter=$(dirname "$0")/wait_for_window.sh

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "keyboard accessibility test: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "keyboard accessibility test: no bus, at-spi2-core is missing"; exit 77; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "keyboard accessibility test: $tool is missing"; exit 1; }
done

# A runtime folder of its own: the accessibility bus keeps its socket there, and without
# it every session shares one in the home folder, where another's bus may answer.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
xvfb-run -a -n 111 -s "-screen 0 1024x768x24" sh -eu -c '
built=$1
checker=$2
waiter=$3
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "keyboard accessibility test: the accessibility bus did not start"
    exit 77
fi
folder=$(mktemp -d)
trap "rm -rf \"\$folder\"" EXIT
cp "$built/letrano" "$folder/"
cp -r "$built/Images" "$folder/"
printf "[Form]\r\nVitesse=20\r\n" >"$folder/letrano.INI"
"$folder/letrano" &
pid=$!
trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
id=$(sh "$waiter") || { echo "keyboard accessibility test: no window titled \"Letrano - Sans titre\""; exit 1; }
# The window takes the keyboard, as a user'"'"'s desktop gives it: the scan box has the focus.
xdotool windowfocus --sync "$id"
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first.
/usr/bin/python3 "$checker"
' keyboard-accessibility-test "$built" "$checker" "$waiter"
