#!/bin/sh
# Measures the real program on a virtual X screen: time from exec to the window
# shown, resident memory once shown, then processor time and scan-step lateness
# over a stretch of scanning at speed 20.
# Usage: bench/window_figures.sh [BUILD_FOLDER] [SECONDS]
set -eu
build=${1:-build}
seconds=${2:-60}

xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
build=$1
seconds=$2
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$build/letrano" &
    pid=$!
    # Polls often: "search --sync" waits half a second between its tries.
    while ! xdotool search --onlyvisible --name "^Letrano - Sans titre\$" >/dev/null 2>&1; do
        sleep 0.005
    done
    shown=$(date +%s%N)
    rss=$(sed -n "s/^VmRSS:[[:space:]]*//p" /proc/$pid/status)
    echo "run $run: window shown after $(( (shown - start) / 1000000 )) ms, resident $rss"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
/usr/bin/time -v "$build/letrano_scan_timing" "$seconds" 2>/tmp/letrano-time.txt
grep -E "Maximum resident|Percent of CPU" /tmp/letrano-time.txt
' window-figures "$build" "$seconds"
