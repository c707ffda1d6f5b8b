#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a screen reader takes to say each step of the scan, at its ordinary rate, and
# so at which speeds it keeps up with the highlight (docs/performance.md). The program
# runs from a scratch copy on a virtual screen with an accessibility bus of its own;
# the keys' names are read on that bus, and each "notification NAME." as Orca says a
# step is spoken by espeak-ng at 175 words a minute, speech-dispatcher's default rate,
# into a file whose length is the time. Prints "seconds name" per key (shortest first),
# then, per position of the speed bar, the step and the lag the reader gains per step on
# average (0 when it keeps up).
#   sh bench/reader_speech_times.sh BUILD_FOLDER
set -eu
build=$(cd "${1:-build}" && pwd)
for tool in xvfb-run dbus-run-session espeak-ng; do
    command -v "$tool" >/dev/null || { echo "reader_speech_times: $tool is missing" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/letrano" "$scratch/"
cp -r "$build/Images" "$scratch/"
here=$(cd "$(dirname "$0")/.." && pwd)/tests/app

cat >"$scratch/names.py" <<'NAMES'
import sys
import pyatspi
sys.path.insert(0, sys.argv[1])
from switch_on_bus import find_application

names = set()
stack = [find_application()]
while stack:
    node = stack.pop()
    if node is None:
        continue
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.parent is not None \
            and node.parent.name == "Clavier":
        names.add(node.name)
    stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
print("\n".join(sorted(names)))
NAMES

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
    sh -eu -c '"$1/letrano" >/dev/null 2>&1 & pid=$!
        trap "kill $pid 2>/dev/null || true" EXIT
        /usr/bin/python3 -B "$1/names.py" "$2" >"$1/names.txt"' reader-names "$scratch" "$here"

while read -r name; do
    espeak-ng -v fr -s 175 -w "$scratch/said.wav" "notification $name."
    seconds=$(python3 -c 'import sys, wave
w = wave.open(sys.argv[1])
print("%.2f" % (w.getnframes() / w.getframerate()))' "$scratch/said.wav")
    echo "$seconds $name"
done <"$scratch/names.txt" | sort -n >"$scratch/times.txt"
cat "$scratch/times.txt"
awk '{ total += $1 } END { printf "mean=%.2f keys=%d\n", total / NR, NR }' "$scratch/times.txt"
mean=$(awk '{ total += $1 } END { print total / NR }' "$scratch/times.txt")
# A step lasts 10000 / position ms.
for position in $(seq 2 20); do
    awk -v p="$position" -v m="$mean" 'BEGIN {
        step = 10 / p; lag = m - step; if (lag < 0) lag = 0
        printf "position=%d step=%.2f lag_per_step=%.2f\n", p, step, lag }'
done
