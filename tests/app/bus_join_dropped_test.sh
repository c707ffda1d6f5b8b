#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's destinations dropped while they are still joining the accessibility bus,
# its registry stopped (SIGSTOP), on a virtual screen with a session bus of the test's
# own: the registry goes on, and the join ends; then an application of the test's own
# says all along that one of its objects took the focus. Nothing may handle these
# events for the destinations dropped (a program that handles one asks the application
# for its bus), and destinations_probe must end well when told to.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: bus_join_dropped_test.sh PROBE
set -eu
probe=$1
here=$(dirname "$0")

. "$here/window_session.sh"
need_bus "dropped join test"
need_tools "dropped join test" xvfb-run timeout
own_runtime
mkdir "$runtime/home"

HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config XDG_RUNTIME_DIR=$runtime \
dbus-run-session -- xvfb-run -a -n 147 -s "-screen 0 1024x768x24" sh -eu -c '
here=$1
probe=$2
fail() { echo "dropped join test: $*"; cat "$XDG_RUNTIME_DIR/errors" 2>/dev/null || true; exit 1; }
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "dropped join test: the accessibility bus did not start"
    exit 77
fi
# The registry of this session, started by a question to it.
/usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"
registry=
for candidate in $(pgrep -f at-spi2-registryd || true); do
    grep -qz "^XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR\$" "/proc/$candidate/environ" 2>/dev/null &&
        registry=$candidate
done
[ -n "$registry" ] || fail "the registry was not found"
kill -STOP "$registry"
mkfifo "$XDG_RUNTIME_DIR/commands"
"$probe" <"$XDG_RUNTIME_DIR/commands" >"$XDG_RUNTIME_DIR/answers" 2>"$XDG_RUNTIME_DIR/errors" &
pid=$!
events=
trap "kill -CONT $registry 2>/dev/null || true; kill -KILL \$events $pid 2>/dev/null || true" EXIT
exec 3>"$XDG_RUNTIME_DIR/commands"
# said ANSWER: whether the probe has answered ANSWER, within ten seconds.
said() {
    for _ in $(seq 100); do
        grep -qx "$1" "$XDG_RUNTIME_DIR/answers" && return 0
        sleep 0.1
    done
    return 1
}
printf "drop\n" >&3
said dropped || fail "no answer to drop"
kill -CONT "$registry"
# The registry answers the join at once; a second is left for it to end.
sleep 1
/usr/bin/python3 "$here/events_on_bus.py" "$XDG_RUNTIME_DIR/asked" >"$XDG_RUNTIME_DIR/emitter" &
events=$!
for _ in $(seq 100); do
    grep -q emitting "$XDG_RUNTIME_DIR/emitter" && break
    sleep 0.1
done
grep -q emitting "$XDG_RUNTIME_DIR/emitter" || fail "the application saying its focus did not start"
# Twenty events.
sleep 2
kill -0 "$events" 2>/dev/null || fail "the application saying its focus ended"
[ ! -s "$XDG_RUNTIME_DIR/asked" ] ||
    fail "an event was handled for the destinations dropped: asked $(head -n 1 "$XDG_RUNTIME_DIR/asked")"
printf "quit\n" >&3
status=0
timeout 10 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" ||
    fail "the probe was still there ten seconds after it was told to end"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
echo "dropped join test: no event was handled for the destinations dropped; the probe ended well"
' dropped-join-test "$here" "$probe"
