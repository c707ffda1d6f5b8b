#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on Wayland writes into mousepad on Wayland through the accessibility
# bus, by switch (wayland_send_on_bus.py). Weston runs with its X11 backend on a virtual X
# screen and its kiosk shell, which shows the last started window over the whole of its
# screen: mousepad first, then the program once mousepad shows on the bus, both Wayland
# clients without DISPLAY; the
# test's clicks on that screen are the compositor's pointer. The program runs from a
# folder of its own, so its settings file and its sent texts file are the test's.
# Exits 77 (skipped) when no accessibility bus can be started, or weston, its X11 backend
# or kiosk shell, Qt's Wayland platform or mousepad is missing.
# Usage: wayland_send_window_test.sh PROGRAM_FOLDER
set -eu
built=$1
here=$(dirname "$0")

. "$here/window_session.sh"
need_bus "wayland send test"
for tool in weston mousepad; do
    command -v "$tool" >/dev/null || { echo "wayland send test: $tool is missing"; exit 77; }
done
for part in libweston-*/x11-backend.so weston/kiosk-shell.so qt6/plugins/platforms/libqwayland-generic.so; do
    ls /usr/lib/*/$part >/dev/null 2>&1 ||
        { echo "wayland send test: $part is missing"; exit 77; }
done
need_tools "wayland send test" xvfb-run xdotool
own_runtime
mkdir "$runtime/home"
copy_program "$built" "$runtime/program" "Vitesse=20\r\nEcrireAilleurs=1\r\n"

HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config XDG_DATA_HOME=$runtime/home/.local/share \
XDG_CACHE_HOME=$runtime/home/.cache XDG_STATE_HOME=$runtime/home/.local/state \
XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
dbus-run-session -- xvfb-run -a -n 144 -s "-screen 0 1024x768x24" sh -eu -c '
here=$1
folder=$2
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "wayland send test: the accessibility bus did not start"
    exit 77
fi
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --socket=letrano-test \
    --width=1024 --height=768 --idle-time=0 >"$folder/weston.log" 2>&1 &
pids=$!
trap "kill \$pids 2>/dev/null || true" EXIT
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/letrano-test" ] && break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/letrano-test" ]; then
    echo "wayland send test: weston did not start: $(tail -n 3 "$folder/weston.log")"
    exit 77
fi
export WAYLAND_DISPLAY=letrano-test
env -u DISPLAY GDK_BACKEND=wayland mousepad >/dev/null 2>&1 &
pids="$pids $!"
/usr/bin/python3 -B "$here/wayland_send_on_bus.py" "$folder"
' wayland-send-test "$here" "$runtime/program"
