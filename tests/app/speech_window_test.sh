#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen with "Balayage auditif" on, speaking through a
# speech-dispatcher of the test's own: its configuration sends audio nowhere and has a
# generic output module that writes each text it is asked to say to a file, which must
# then hold "ligne 1" before "ligne 2". No sound card is needed.
# Exits 77 (skipped) when speech-dispatcher, its generic module or Qt's plugin for it
# is missing.
# Usage: speech_window_test.sh PROGRAM_FOLDER
set -eu
built=$1
waiter=$(dirname "$0")/wait_for_window.sh

command -v speech-dispatcher >/dev/null ||
    { echo "speech test: speech-dispatcher is not installed"; exit 77; }
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "speech test: speech-dispatcher's generic module is missing"; exit 77; }
ls /usr/lib/*/qt6/plugins/texttospeech/*speechd* >/dev/null 2>&1 ||
    { echo "speech test: Qt's speech-dispatcher plugin is missing"; exit 77; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "speech test: $tool is missing"; exit 1; }
done

scratch=$(mktemp -d)
daemon_pid_file=$scratch/run/speech-dispatcher/pid/speech-dispatcher.pid
cleanup() {
    [ -f "$daemon_pid_file" ] && kill "$(cat "$daemon_pid_file")" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/run" "$scratch/config/speech-dispatcher/modules" "$scratch/home" \
         "$scratch/program"
chmod 700 "$scratch/run"
said=$scratch/said.txt
cat >"$scratch/config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "fr"
Timeout 5
CONF
cat >"$scratch/config/speech-dispatcher/modules/recorder.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $said"
AddVoice "fr" "MALE1" "fr"
CONF
printf 'default_driver=null\n' >"$scratch/home/.libao"

cp "$built/letrano" "$scratch/program/"
cp -r "$built/Images" "$scratch/program/"
# Speed 20: a scan step every 500 ms.
printf '[Form]\r\nVitesse=20\r\nBalayageAuditif=1\r\n' >"$scratch/program/letrano.INI"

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
for _ in $(seq 300); do
    grep -qx "ligne 2" "$said" 2>/dev/null && break
    sleep 0.1
done
grep -qx "ligne 2" "$said" 2>/dev/null ||
    { echo "speech test: \"ligne 2\" was never said; said:"; cat "$said" 2>/dev/null; exit 1; }
first=$(grep -nx "ligne 1" "$said" | head -n 1 | cut -d: -f1)
second=$(grep -nx "ligne 2" "$said" | head -n 1 | cut -d: -f1)
[ -n "$first" ] && [ "$first" -lt "$second" ] ||
    { echo "speech test: not \"ligne 1\" then \"ligne 2\"; said:"; cat "$said"; exit 1; }
echo "speech test: said \"ligne 1\" then \"ligne 2\""
' speech-test "$scratch/program/letrano" "$waiter" "$said"
