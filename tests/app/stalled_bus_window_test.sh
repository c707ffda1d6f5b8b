#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program with "Écrire dans les autres applications" ticked, started while the
# accessibility bus takes connections and never answers, on a virtual screen with a
# session bus of the test's own: "daemon", the bus's daemon stopped with SIGSTOP;
# "registry", the bus answers but its registry, which every listener is told to, is
# stopped. The window must
# show within five seconds and go on drawing its scan (two pictures of it a second and
# a half apart differ); once the bus goes on, SIGTERM ends the program within two
# seconds. With the registry stopped, an application of the test's own says all along
# that one of its objects took the focus: the program, still registering its listeners
# on another thread, must not handle any of these events meanwhile (it would ask the
# application for its bus), and must handle them once the registry goes on. Qt's own accessibility is left off, as on a desktop without a screen reader:
# when it is on from the start, Qt itself waits for such a bus.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: stalled_bus_window_test.sh PROGRAM_FOLDER daemon|registry
set -eu
built=$1
stopped=$2
here=$(dirname "$0")

. "$here/window_session.sh"
need_bus "stalled bus test"
need_tools "stalled bus test" xvfb-run xdotool xwd timeout
own_runtime
# A home of its own: the bus keeps whether assistive programs run in the settings there.
mkdir "$runtime/home"
copy_program "$built" "$runtime/program" "Vitesse=20\r\nEcrireAilleurs=1\r\n"

HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config XDG_RUNTIME_DIR=$runtime \
dbus-run-session -- xvfb-run -a -n 140 -s "-screen 0 1024x768x24" sh -eu -c '
here=$1
folder=$2
stopped=$3
fail() { echo "stalled bus test: $*"; exit 1; }
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "stalled bus test: the accessibility bus did not start"
    exit 77
fi
# This session'"'"'s own: the bus daemon known by its socket in the runtime folder, the
# registry (started by a question to it) by the runtime folder it was given.
if [ "$stopped" = daemon ]; then
    daemon=$(pgrep -f "accessibility.conf.*$XDG_RUNTIME_DIR/at-spi/bus" | head -n 1 || true)
else
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"
    daemon=
    for candidate in $(pgrep -f at-spi2-registryd || true); do
        grep -qz "^XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR\$" "/proc/$candidate/environ" 2>/dev/null &&
            daemon=$candidate
    done
fi
[ -n "$daemon" ] || fail "the accessibility bus $stopped was not found"
kill -STOP "$daemon"
events=
if [ "$stopped" = registry ]; then
    /usr/bin/python3 "$here/events_on_bus.py" "$XDG_RUNTIME_DIR/asked" &
    events=$!
fi
"$folder/letrano" &
pid=$!
# A frozen window takes no SIGTERM: it is killed.
trap "kill -CONT $daemon 2>/dev/null || true; kill -KILL $pid $events 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
id=$(timeout 5 sh "$here/wait_for_window.sh") || fail "no window within five seconds"
picture() { xwd -id "$id" -silent | md5sum; }
before=$(picture)
sleep 1.5
[ "$(picture)" != "$before" ] || fail "the window drew nothing for a second and a half"
if [ -n "$events" ]; then
    kill -0 "$events" 2>/dev/null || fail "the application saying its focus ended"
    [ ! -s "$XDG_RUNTIME_DIR/asked" ] ||
        fail "an event was handled while the listeners were being registered: asked $(head -n 1 "$XDG_RUNTIME_DIR/asked")"
fi
kill -CONT "$daemon"
if [ -n "$events" ]; then
    for _ in $(seq 50); do
        [ -s "$XDG_RUNTIME_DIR/asked" ] && break
        sleep 0.1
    done
    [ -s "$XDG_RUNTIME_DIR/asked" ] ||
        fail "the events that came while the registry was stopped were not handled once it went on"
fi
kill -TERM "$pid"
for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program was still there two seconds after its end was asked"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "stalled bus test: the window showed and went on drawing; it ended within two seconds"
' stalled-bus-test "$here" "$runtime/program" "$stopped"
