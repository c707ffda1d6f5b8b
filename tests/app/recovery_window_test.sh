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
driver=$(dirname "$0")/recovery_on_bus.py
case $mode in
kill) signal=KILL server=108 ;;
term) signal=TERM server=109 ;;
*) echo "recovery test: no mode $mode"; exit 1 ;;
esac

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "recovery test: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "recovery test: no bus, at-spi2-core is missing"; exit 77; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "recovery test: $tool is missing"; exit 1; }
done

# A runtime folder of its own: the accessibility bus keeps its socket there, and without
# it every session shares one in the home folder, where another's bus may answer.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
xvfb-run -a -n $server -s "-screen 0 1024x768x24" sh -eu -c '
built=$1
signal=$2
driver=$3
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "recovery test: the accessibility bus did not start"
    exit 77
fi
folder=$(mktemp -d)
export RECOVERY_NOTE="$folder/typed"
pid=
trap "[ -n \"\$pid\" ] && kill -9 \$pid 2>/dev/null && wait \$pid 2>/dev/null; rm -rf \"\$folder\"" EXIT
cp "$built/letrano" "$folder/"
cp -r "$built/Images" "$folder/"
# Speed 20: a scan step every 500 ms.
printf "[Form]\r\nVitesse=20\r\n" >"$folder/letrano.INI"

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
' recovery-test "$built" "$signal" "$driver"
