#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen under a window manager with a real screen reader,
# Orca, speaking through a speech-dispatcher of the test's own whose generic module writes
# each text it is asked to say, with the time, to a file (reader_on_bus.py reads it). The
# desktop's accessibility is on and, once the window shows, the accessibility bus says a
# screen reader runs, as a desktop that starts one says it.
# With a size, the window is drawn larger on a 1920 x 1080 screen, at "Taille" 200 % or
# maximised with "Adapter à la fenêtre", and reader_sizes_on_bus.py compares what the bus
# and the reader say with the screen's pixels.
# Exits 77 (skipped) when Orca, speech-dispatcher, its generic module, openbox or the
# accessibility bus is missing.
# Usage: screen_reader_window_test.sh PROGRAM_FOLDER [taille200|fitted]
set -eu
built=$1
size=${2:-}
here=$(dirname "$0")
waiter=$here/wait_for_window.sh
# Speed 20: a scan step every 500 ms; drawn larger, speed 8, a step every 1.25 s, long
# enough for a screenshot and a press on what the reader said.
case $size in
"") driver=$here/reader_on_bus.py screen=1024x768 settings='Vitesse=20\r\n' ;;
taille200) driver=$here/reader_sizes_on_bus.py screen=1920x1080 settings='Vitesse=8\r\nEchelle=200\r\n' ;;
fitted) driver=$here/reader_sizes_on_bus.py screen=1920x1080 settings='Vitesse=8\r\nAdapterFenetre=1\r\n' ;;
*) echo "screen reader test: no size \"$size\""; exit 1 ;;
esac

for tool in orca speech-dispatcher openbox dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "screen reader test: $tool is not installed"; exit 77; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "screen reader test: speech-dispatcher's generic module is missing"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "screen reader test: no bus, at-spi2-core is missing"; exit 77; }
for tool in xvfb-run xdotool wmctrl import; do
    command -v "$tool" >/dev/null || { echo "screen reader test: $tool is missing"; exit 1; }
done

. "$here/speech_recorder.sh"
scratch=$(mktemp -d)
cleanup() {
    speech_recorder_stop "$scratch"
    # The reader and the speech service may still write there as they end.
    rm -rf "$scratch" 2>/dev/null || { sleep 1; rm -rf "$scratch"; }
}
trap cleanup EXIT
said=$scratch/said.txt
speech_recorder "$scratch" "$said"
mkdir -p "$scratch/program" "$scratch/orca" "$scratch/locale"

# Orca speaks French where the French locale can be made here; in English otherwise,
# and the keys keep their French names.
language=C.UTF-8
if localedef -i fr_FR -f UTF-8 "$scratch/locale/fr_FR.UTF-8" 2>/dev/null; then
    language=fr_FR.UTF-8
fi

cp "$built/letrano" "$scratch/program/"
cp -r "$built/Images" "$scratch/program/"
printf "[Form]\r\n$settings" >"$scratch/program/letrano.INI"

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config HOME=$scratch/home \
LOCPATH=$scratch/locale LANG=$language LANGUAGE=fr \
dbus-run-session -- xvfb-run -a -n 120 -s "-screen 0 ${screen}x24" sh -eu -c '
scratch=$1
driver=$2
waiter=$3
said=$4
size=$5
starter=$6
status() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" \
        variant:boolean:true >/dev/null
}
if ! status IsEnabled 2>/dev/null; then
    echo "screen reader test: the accessibility bus did not start"
    exit 77
fi
openbox >/dev/null 2>&1 &
manager=$!
# A window mapped while the manager takes the screen over may stay unmapped.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
"$scratch/program/letrano" >/dev/null 2>&1 &
pid=$!
trap "kill $pid $manager 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
id=$(sh "$waiter") || { echo "screen reader test: no window titled \"Letrano - Sans titre\""; exit 1; }
if [ "$size" = fitted ]; then
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    for _ in $(seq 100); do
        width=$(xdotool getwindowgeometry "$id" | sed -n "s/.*Geometry: \([0-9]*\)x.*/\1/p")
        [ "$width" -ge 1900 ] && break
        sleep 0.1
    done
    [ "$width" -ge 1900 ] || { echo "screen reader test: the window is $width wide, not maximised"; exit 1; }
fi
status ScreenReaderEnabled
# The reader of a test on another screen, as the processes of the machine show it: the
# reader of this test starts beside it and leaves it running.
/usr/bin/python3 -c "import ctypes, time; ctypes.CDLL(None).prctl(15, b\"orca\", 0, 0, 0); time.sleep(300)" &
neighbour=$!
# Not through the orca launcher, which kills the reader of a test on another screen, or
# will not start beside it (start_reader.py).
/usr/bin/python3 -B "$starter" "$scratch/orca" >/dev/null 2>&1 &
reader=$!
trap "kill $reader $neighbour $pid $manager 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
for _ in $(seq 200); do
    [ -s "$said" ] && break
    sleep 0.1
done
[ -s "$said" ] || { echo "screen reader test: Orca said nothing at its start"; exit 1; }
# Its state, "Z" once it has been ended and not yet waited for.
case $(cut -d " " -f 3 /proc/$neighbour/stat 2>/dev/null) in
"" | Z*) echo "screen reader test: starting the reader ended the reader of another screen"; exit 1 ;;
esac
xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first.
/usr/bin/python3 -B "$driver" "$said" $size || {
    failed=$?
    kill -0 $reader 2>/dev/null || echo "screen reader test: the reader had ended"
    exit $failed
}
' screen-reader-test "$scratch" "$driver" "$waiter" "$said" "$size" "$here/start_reader.py"
