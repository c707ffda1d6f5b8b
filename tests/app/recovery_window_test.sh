#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen, ended from outside after a letter typed by
# switch and a word typed in the notepad: "kill", SIGKILL as a crash or a power cut
# does; "term", SIGTERM as the system and a desktop logout do, after which it must end
# within two seconds. The next start must show the same text, read on the
# accessibility bus, and say that it was given back; a third start after a clean
# "Quitter" must show nothing again. The program runs from a folder of its own, so
# its journal is the test's.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: recovery_window_test.sh PROGRAM_FOLDER kill|term
set -eu
built=$1
mode=$2
here=$(dirname "$0")
driver=$here/recovery_on_bus.py
case $mode in
kill) signal=KILL server=108 ;;
term) signal=TERM server=109 ;;
*) echo "recovery test: no mode $mode"; exit 1 ;;
esac

. "$here/window_session.sh"
window_test_on_bus "recovery test" $server '
built=$1
signal=$2
driver=$3
folder=$(mktemp -d)
export RECOVERY_NOTE="$folder/typed"
pid=
trap "[ -n \"\$pid\" ] && kill -9 \$pid 2>/dev/null && wait \$pid 2>/dev/null; rm -rf \"\$folder\"" EXIT
# Speed 20: a scan step every 500 ms.
copy_program "$built" "$folder" "Vitesse=20\r\n"

"$folder/letrano" & pid=$!
/usr/bin/python3 "$driver" write
kill -$signal $pid
if [ "$signal" = TERM ]; then
    for _ in $(seq 20); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && { echo "recovery test: still running 2 s after SIGTERM"; exit 1; }
fi
wait $pid 2>/dev/null || true
[ -s "$folder/letrano.JOURNAL" ] || { echo "recovery test: no journal left"; exit 1; }

"$folder/letrano" & pid=$!
/usr/bin/python3 "$driver" check
wait $pid || { echo "recovery test: \"Quitter\" did not end the program cleanly"; exit 1; }
pid=
[ -e "$folder/letrano.JOURNAL" ] && { echo "recovery test: the journal outlived a clean end"; exit 1; }

"$folder/letrano" & pid=$!
/usr/bin/python3 "$driver" empty
kill $pid
wait $pid || true
pid=
' "$built" "$signal" "$driver"
