#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's destinations (app/platform) worked by destinations_probe against real
# applications on a virtual X screen under openbox, with a session bus and an
# accessibility bus of the test's own:
#   gtk       mousepad, focused then listed, receives a text through the bus, read back
#             on the bus; then a word and Return, by a key into its window
#   terminal  xterm running `cat > FILE`, which shows no field: typed by keys, Return
#             ends the line, FILE holds the text; the keyboard comes back to the probe,
#             and its mapping is as it was a little later; then every character of
#             Windows-1252 on one line (Xvfb's keyboard has 18 spare keycodes for them)
#   terminal_fr  the same with the session's keyboard set to the French layout
#   qt        a Qt line field (line_edit_window), started after the probe announced
#             an assistive program, focused after mousepad, heads the list and
#             receives the text through the bus
#   password  zenity --password: focused, it is named a password field; never listed,
#             its window neither, and a send to it is refused, even one that
#             lost the password flag
#   closed    mousepad and xterm listed, then closed: each send fails, saying so
#   stopped   mousepad listed, then stopped (SIGSTOP): a send fails within about a second,
#             and a list still answers
#   choose    mousepad and xterm chosen in turn: each window is raised, and the
#             keyboard comes back to the probe
#   wayland   mousepad on a headless weston, without X: listed and written into through
#             the bus; Return, which no key can carry there, is said not sent; a
#             zenity entry gets its Return as its default action, and prints the text
# Exits 77 (skipped) when no accessibility bus can be started or an application is missing.
# Usage: send_destinations_test.sh PROBE LINE_EDIT_WINDOW MODE
set -eu
probe=$1
line_edit=$2
mode=$3
here=$(dirname "$0")

case $mode in
gtk) server=130 ;;
terminal) server=131 ;;
terminal_fr) server=136 ;;
qt) server=132 ;;
password) server=133 ;;
closed) server=134 ;;
stopped) server=135 ;;
choose) server=137 ;;
wayland) server=none ;;
*) echo "send test: no mode $mode"; exit 1 ;;
esac

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "send test: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "send test: no bus, at-spi2-core is missing"; exit 77; }
for tool in mousepad xterm zenity openbox; do
    command -v "$tool" >/dev/null || { echo "send test: $tool is missing"; exit 77; }
done
if [ "$mode" = wayland ]; then
    command -v weston >/dev/null || { echo "send test: weston is missing"; exit 77; }
    [ -n "$(find /usr/lib -name headless-backend.so 2>/dev/null | head -n 1)" ] ||
        { echo "send test: weston's headless backend is missing"; exit 77; }
    [ -n "$(find /usr/lib -path '*platforms/libqwayland-generic.so' 2>/dev/null | head -n 1)" ] ||
        { echo "send test: Qt's Wayland platform (qt6-wayland) is missing"; exit 77; }
fi
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "send test: $tool is missing"; exit 1; }
done

# A runtime folder of its own: the accessibility bus keeps its socket there, and without
# it every session shares one in the home folder, where another's bus may answer.
runtime=$(mktemp -d)
chmod 700 "$runtime"
# The session's services may still write their settings there as they end.
trap 'rm -rf "$runtime" 2>/dev/null || { sleep 1; rm -rf "$runtime"; }' EXIT
# A home of its own too: an editor killed by an earlier run would ask to restore its
# session, and the applications keep their settings there.
mkdir "$runtime/home"
HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config XDG_DATA_HOME=$runtime/home/.local/share \
XDG_CACHE_HOME=$runtime/home/.cache XDG_STATE_HOME=$runtime/home/.local/state \
XDG_RUNTIME_DIR=$runtime LANG=C.UTF-8 dbus-run-session -- \
    sh -eu -c 'if [ "$1" = none ]; then shift; exec "$@"; fi
               server=$1; shift
               exec xvfb-run -a -n "$server" -s "-screen 0 1024x768x24" "$@"' \
    send-test "$server" sh -eu "$here/send_destinations_session.sh" "$probe" "$line_edit" "$mode" "$here"
