#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen while its speech service never answers: a
# speech-dispatcher of the test's own (speech_recorder.sh), stopped with SIGSTOP, which
# takes the connection and says nothing back, given to the program by SPEECHD_ADDRESS.
# The window must show within five seconds and the Options menu open with the voice
# items greyed, the scan going on all along (stalled_speech_on_bus.py); then
# "term": with "Écho vocal" ticked, SIGTERM ends the program within two seconds;
# "close": with "Écho vocal" ticked, a window manager's close request does;
# "back": with no voice option, the service goes on (SIGCONT): the items come back,
# and "Écho vocal" ticked from the menu says a letter typed; SIGTERM ends the program;
# "later": with "Balayage auditif" ticked, the service answers at first and is stopped
# once it has said a step; SIGTERM ends the program.
# Each time the settings file is written at the end.
# Exits 77 (skipped) when speech-dispatcher, its generic module, Qt's plugin for it or
# the accessibility bus is missing.
# Usage: stalled_speech_window_test.sh PROGRAM_FOLDER CLOSER term|close|back|later
set -eu
built=$1
closer=$2
mode=$3
here=$(dirname "$0")
driver=$here/stalled_speech_on_bus.py

case $mode in
# Speed 20: a scan step every 500 ms.
term) settings="Vitesse=20\r\nEchoVocal=1\r\n" server=115 ;;
close) settings="Vitesse=20\r\nEchoVocal=1\r\n" server=116 ;;
back) settings="Vitesse=20\r\n" server=117 ;;
later) settings="Vitesse=20\r\nBalayageAuditif=1\r\n" server=118 ;;
*) echo "stalled speech test: no mode $mode"; exit 1 ;;
esac

. "$here/window_session.sh"
need_speech "stalled speech test"
need_bus "stalled speech test"
need_tools "stalled speech test" xvfb-run xdotool timeout

. "$here/speech_recorder.sh"
scratch=$(mktemp -d)
service_pid=$scratch/run/speech-dispatcher/pid/speech-dispatcher.pid
cleanup() {
    # A stopped process keeps its SIGTERM pending until it goes on.
    [ -f "$service_pid" ] && kill -CONT "$(cat "$service_pid")" 2>/dev/null || true
    speech_recorder_stop "$scratch"
    rm -rf "$scratch"
}
trap cleanup EXIT
said=$scratch/said.txt
speech_recorder "$scratch" "$said"
copy_program "$built" "$scratch/program" "$settings"

export XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home"
speech-dispatcher --spawn >/dev/null 2>&1 || true
socket=$scratch/run/speech-dispatcher/speechd.sock
for _ in $(seq 100); do
    [ -S "$socket" ] && [ -s "$service_pid" ] && break
    sleep 0.1
done
[ -S "$socket" ] && [ -s "$service_pid" ] ||
    { echo "stalled speech test: the test's speech-dispatcher did not start"; exit 1; }
service=$(cat "$service_pid")
[ "$mode" = later ] || kill -STOP "$service"

export SPEECHD_ADDRESS="unix_socket:$socket"
on_screen_with_bus "stalled speech test ($mode)" "$XDG_RUNTIME_DIR" $server '
folder=$1
closer=$2
mode=$3
driver=$4
service=$5
said=$6
"$folder/letrano" &
pid=$!
# A frozen window takes no SIGTERM: it is killed.
trap "kill -KILL $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
fail() { echo "stalled speech test ($mode): $*"; exit 1; }
id=$(timeout 5 sh "$here/wait_for_window.sh") || fail "no window within five seconds"
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first;
# -B: the drivers import each other, and leave no bytecode in the sources.
timeout 90 /usr/bin/python3 -B "$driver" "$mode" "$service" "$said" || exit 1
if [ "$mode" = close ]; then
    "$closer" "$id"
else
    kill -TERM "$pid"
fi
for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program was still there two seconds after its end was asked"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q "^Clavier=" "$folder/letrano.INI" || fail "the settings were not written at the end"
echo "stalled speech test ($mode): ended within two seconds, its settings written"
' "$scratch/program" "$closer" "$mode" "$driver" "$service" "$said"
