#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ready phrases in the real window on a virtual screen, worked by switch presses in the
# rest zone as the scan box read on the accessibility bus shows each entry
# (phrases_on_bus.py). "say": at the default settings with "Phrases" and "Dire les
# phrases" ticked, the user answers "Oui", which the test's own speech-dispatcher
# (speech_recorder.sh) must hear, in at most 4 presses. "keep": a sentence kept by
# "garder" is offered again after the program is killed and after it ends cleanly.
# Exits 77 (skipped) when no accessibility bus can be started, or for "say" when
# speech-dispatcher, its generic module or Qt's plugin for it is missing.
# Usage: phrases_window_test.sh PROGRAM_FOLDER say|keep
set -eu
built=$1
mode=$2
here=$(dirname "$0")

. "$here/window_session.sh"
need_bus "phrases test"
need_tools "phrases test" xvfb-run xdotool
case $mode in
say)
    need_speech "phrases test"
    settings='Phrases=1\r\nDirePhrases=1\r\n' server=141 ;;
# Speed 20: a scan step every 500 ms. The test's own phrases: one group, whose page
# shows a third phrase without turning.
keep) settings='Vitesse=20\r\nPhrases=1\r\n' server=142 ;;
*) echo "phrases test: no mode $mode"; exit 1 ;;
esac

. "$here/speech_recorder.sh"
scratch=$(mktemp -d)
cleanup() {
    speech_recorder_stop "$scratch"
    rm -rf "$scratch"
}
trap cleanup EXIT
said=$scratch/said.txt
speech_recorder "$scratch" "$said"
copy_program "$built" "$scratch/program" "$settings"
[ "$mode" = keep ] && printf '[R\303\251ponses]\nOui\nNon\n' >"$scratch/program/letrano.PHRASES"

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config HOME=$scratch/home \
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
dbus-run-session -- xvfb-run -a -n $server -s "-screen 0 1024x768x24" sh -eu -c '
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "phrases test: the accessibility bus did not start"
    exit 77
fi
# The Debian interpreter, which python3-pyatspi serves; -B: no bytecode in the sources.
/usr/bin/python3 -B "$1/phrases_on_bus.py" "$2" "$3/letrano" "$4"
' phrases-test "$here" "$mode" "$scratch/program" "$said"
