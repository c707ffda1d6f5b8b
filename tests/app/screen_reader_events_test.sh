#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the widget tests of what the scan's highlight tells a screen reader on a virtual X
# screen with an accessibility bus of their own, where Qt's accessibility is on: offscreen
# Qt hands no accessibility event on, and those tests skip.
# Exits 77 (skipped) when no accessibility bus can be started.
# Usage: screen_reader_events_test.sh SCREEN_READER_TEST
set -eu
tests=$1

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "screen reader events: no bus, $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "screen reader events: no bus, at-spi2-core is missing"; exit 77; }
command -v xvfb-run >/dev/null || { echo "screen reader events: xvfb-run is missing"; exit 1; }

# A runtime folder of its own: the accessibility bus keeps its socket there, and without
# it every session shares one in the home folder, where another's bus may answer.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
xvfb-run -a -n 121 -s "-screen 0 1024x768x24" sh -eu -c '
tests=$1
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "screen reader events: the accessibility bus did not start"
    exit 77
fi
out=$(mktemp)
trap "rm -f \"\$out\"" EXIT
status=0
"$tests" --gtest_filter="ReaderAndVoice/*" >"$out" 2>&1 || status=$?
cat "$out"
[ "$status" -eq 0 ] || exit "$status"
# The cases ran, and none skipped for want of accessibility.
if ! grep -q "^\[       OK \]" "$out" || grep -q "SKIPPED" "$out"; then
    echo "screen reader events: Qt'"'"'s accessibility stayed off"
    exit 1
fi
' screen-reader-events "$tests"
