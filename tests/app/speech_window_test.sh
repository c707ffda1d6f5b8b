#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen with "Balayage auditif" on, speaking through a
# speech-dispatcher of the test's own (speech_recorder.sh) that writes each text it is
# asked to say to a file, which must then hold "ligne 1" before "ligne 2".
# Exits 77 (skipped) when speech-dispatcher, its generic module or Qt's plugin for it
# is missing.
# Usage: speech_window_test.sh PROGRAM_FOLDER
set -eu
built=$1
here=$(dirname "$0")
waiter=$here/wait_for_window.sh

. "$here/window_session.sh"
need_speech "speech test"
need_tools "speech test" xvfb-run xdotool

. "$here/speech_recorder.sh"
scratch=$(mktemp -d)
cleanup() {
    speech_recorder_stop "$scratch"
    rm -rf "$scratch"
}
trap cleanup EXIT
said=$scratch/said.txt
speech_recorder "$scratch" "$said"
# Speed 20: a scan step every 500 ms.
copy_program "$built" "$scratch/program" 'Vitesse=20\r\nBalayageAuditif=1\r\n'

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config HOME=$scratch/home \
xvfb-run -a -n 110 -s "-screen 0 1024x768x24" sh -eu -c '
program=$1
waiter=$2
said=$3
"$program" &
pid=$!
trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
sh "$waiter" >/dev/null || { echo "speech test: no window titled \"Letrano - Sans titre\""; exit 1; }
# The texts said, without the times they were asked for.
heard() { cut -d" " -f2- "$said" 2>/dev/null; }
for _ in $(seq 300); do
    heard | grep -qx "ligne 2" && break
    sleep 0.1
done
heard | grep -qx "ligne 2" ||
    { echo "speech test: \"ligne 2\" was never said; said:"; heard; exit 1; }
first=$(heard | grep -nx "ligne 1" | head -n 1 | cut -d: -f1)
second=$(heard | grep -nx "ligne 2" | head -n 1 | cut -d: -f1)
[ -n "$first" ] && [ "$first" -lt "$second" ] ||
    { echo "speech test: not \"ligne 1\" then \"ligne 2\"; said:"; heard; exit 1; }
echo "speech test: said \"ligne 1\" then \"ligne 2\""
' speech-test "$scratch/program/letrano" "$waiter" "$said"
