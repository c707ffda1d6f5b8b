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
here=$(dirname "$0")
checker=$here/strip_buttons_on_bus.py

. "$here/window_session.sh"
need_bus "accessibility test"
need_tools "accessibility test" xvfb-run

words=$(printf 'menu Prdictiondemots1\ntext "j"\nwords\n' | "$replay")
case $words in
"words "*) ;;
*) echo "accessibility test: the driver offered no words: $words"; exit 1 ;;
esac

own_runtime
on_screen_with_bus "accessibility test" "$runtime" 103 '
built=$1
checker=$2
words=$3
folder=$(mktemp -d)
trap "rm -rf \"\$folder\"" EXIT
copy_program "$built" "$folder" "PredictionMots=1\r\n"
"$folder/letrano" &
pid=$!
trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
id=$(sh "$here/wait_for_window.sh") || { echo "accessibility test: no window titled \"Letrano - Sans titre\""; exit 1; }
# Words come once a word is begun: "j" typed in the notepad.
xdotool mousemove --window "$id" 300 450 click 1
xdotool type "j"
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first.
/usr/bin/python3 "$checker" "$words"
' "$built" "$checker" "$words"
