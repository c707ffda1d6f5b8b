#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a screen reader sees it on the accessibility bus: with
# "Prédiction de mots" ticked in its settings and "j" typed in the notepad, the word
# strip's keys are push buttons named by the words it offers, and its selector is
# named "mots". The words expected are those the scenario driver offers for "j".
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: accessibility_test.sh PROGRAM_FOLDER REPLAY
set -eu
built=$1
replay=$2
checker=$(dirname "$0")/strip_buttons_on_bus.py
waiter=$(dirname "$0")/wait_for_window.sh

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "accessibility test: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "accessibility test: no bus, at-spi2-core is missing"; exit 77; }
command -v xvfb-run >/dev/null || { echo "accessibility test: xvfb-run is missing"; exit 1; }

words=$(printf 'menu Prdictiondemots1\ntext "j"\nwords\n' | "$replay")
case $words in
"words "*) ;;
*) echo "accessibility test: the driver offered no words: $words"; exit 1 ;;
esac

# A runtime folder of its own: the accessibility bus keeps its socket there, and without
# it every session shares one in the home folder, where another's bus may answer.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
xvfb-run -a -n 103 -s "-screen 0 1024x768x24" sh -eu -c '
built=$1
checker=$2
words=$3
waiter=$4
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "accessibility test: the accessibility bus did not start"
    exit 77
fi
folder=$(mktemp -d)
trap "rm -rf \"\$folder\"" EXIT
cp "$built/letrano" "$folder/"
cp -r "$built/Images" "$folder/"
printf "[Form]\r\nPredictionMots=1\r\n" >"$folder/letrano.INI"
"$folder/letrano" &
pid=$!
trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
id=$(sh "$waiter") || { echo "accessibility test: no window titled \"Letrano - Sans titre\""; exit 1; }
# Words come once a word is begun: "j" typed in the notepad.
xdotool mousemove --window "$id" 300 450 click 1
xdotool type "j"
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first.
/usr/bin/python3 "$checker" "$words"
' accessibility-test "$built" "$checker" "$words" "$waiter"
