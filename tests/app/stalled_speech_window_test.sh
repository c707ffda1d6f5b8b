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
waiter=$here/wait_for_window.sh

case $mode in
# Speed 20: a scan step every 500 ms.
term) settings="Vitesse=20\r\nEchoVocal=1\r\n" server=115 ;;
close) settings="Vitesse=20\r\nEchoVocal=1\r\n" server=116 ;;
back) settings="Vitesse=20\r\n" server=117 ;;
later) settings="Vitesse=20\r\nBalayageAuditif=1\r\n" server=118 ;;
*) echo "stalled speech test: no mode $mode"; exit 1 ;;
esac

command -v speech-dispatcher >/dev/null ||
    { echo "stalled speech test: speech-dispatcher is not installed"; exit 77; }
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "stalled speech test: speech-dispatcher's generic module is missing"; exit 77; }
ls /usr/lib/*/qt6/plugins/texttospeech/*speechd* >/dev/null 2>&1 ||
    { echo "stalled speech test: Qt's speech-dispatcher plugin is missing"; exit 77; }
for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "stalled speech test: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "stalled speech test: no bus, at-spi2-core is missing"; exit 77; }
for tool in xvfb-run xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "stalled speech test: $tool is missing"; exit 1; }
done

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
mkdir -p "$scratch/program"
cp "$built/letrano" "$scratch/program/"
cp -r "$built/Images" "$scratch/program/"
printf "[Form]\r\n$settings" >"$scratch/program/letrano.INI"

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

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
SPEECHD_ADDRESS="unix_socket:$socket" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
dbus-run-session -- xvfb-run -a -n $server -s "-screen 0 1024x768x24" sh -eu -c '
folder=$1
closer=$2
mode=$3
driver=$4
waiter=$5
service=$6
said=$7
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "stalled speech test ($mode): the accessibility bus did not start"
    exit 77
fi
"$folder/letrano" &
pid=$!
# A frozen window takes no SIGTERM: it is killed.
trap "kill -KILL $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
fail() { echo "stalled speech test ($mode): $*"; exit 1; }
id=$(timeout 5 sh "$waiter") || fail "no window within five seconds"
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
' stalled-speech-test "$scratch/program" "$closer" "$mode" "$driver" "$waiter" "$service" "$said"
