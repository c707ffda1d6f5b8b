#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window's figures on a virtual X screen, in one run (docs/performance.md):
#   a. exec to the window mapped, and to its content complete (median of 5 runs),
#      without and with word prediction, and with the probable letters too;
#   b. processor time while scanning at speed 20 and at a step a second (median of 5);
#   c. resident memory after 10 s of scanning, without and with word prediction, and with
#      the probable letters too, which map the character model;
#   d. a switch press to the end of the paint that shows its character, on a 1 MB text,
#      at 100 % and at "Taille" 200 %;
#   e. resident memory after 10 s of scanning at "Taille" 300 %;
#   f. the presses of d. on "Clavier adaptatif", to the end of the frame that shows the
#      character and the keys laid out anew, and the same frame without it; the resident
#      memory with every option of the keyboard and the strips ticked.
# The program runs from a scratch copy of it, its Images/ and its character model
# (portable: its settings file beside it), so the user's files are never read or
# written. One "name=value" line a figure.
#   sh bench/window_figures.sh BUILD_FOLDER [SCANNING_SECONDS]
set -eu

if [ "${1:-}" != "--on-screen" ]; then
    build=$(cd "${1:-build}" && pwd)
    seconds=${2:-60}
    # The memory is read 10 s after the map, within the scanning measured.
    [ "$seconds" -ge 10 ] || { echo "window_figures: scan at least 10 s" >&2; exit 1; }
    for tool in xvfb-run xdotool iconv; do
        command -v "$tool" >/dev/null || { echo "window_figures: $tool is missing" >&2; exit 1; }
    done
    for file in letrano Images modele-lettres-fr.bin bench/letrano_time_to_map; do
        [ -e "$build/$file" ] || { echo "window_figures: no $build/$file" >&2; exit 1; }
    done
    # Another person's test run would be measured too: wait for a quiet machine a while.
    load=$(cut -d' ' -f1 /proc/loadavg)
    for _ in $(seq 20); do
        awk -v l="$load" 'BEGIN { exit !(l > 0.5) }' || break
        echo "window_figures: load $load, waiting for a quiet machine" >&2
        sleep 30
        load=$(cut -d' ' -f1 /proc/loadavg)
    done
    echo "load_before=$load"
    if awk -v l="$load" 'BEGIN { exit !(l > 0.5) }'; then
        echo "window_figures: WARNING the machine is not quiet (load $load)" >&2
    fi
    echo "machine_cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
    echo "machine_cores=$(nproc)"
    echo "kernel=$(uname -r)"
    echo "qt_version=$(qtpaths6 --qt-version 2>/dev/null || echo unknown)"
    echo "build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -eu "$0" --on-screen "$build" "$seconds"
fi

build=$2
seconds=$3
scratch=$(mktemp -d)
program_pid=""
client_pid=""
finish() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap finish EXIT
fail() {
    echo "window_figures: $*" >&2
    exit 1
}
cp "$build/letrano" "$build/letrano-statistiques.so" "$build/modele-lettres-fr.bin" "$scratch/"
cp -r "$build/Images" "$scratch/"
mapper=$build/bench/letrano_time_to_map
title="Letrano - Sans titre"

# The settings file as the program writes it: SPEED, then "prediction" when ticked
# ("letters": the probable letters too; "adaptive": "Clavier par fréquence" and "Clavier
# adaptatif"; "all": those, the word prediction and the probable letters), then the scale
# of "Taille" when other than 100.
settings() {
    {
        printf '[Form]\r\nVitesse=%s\r\n' "$1"
        case ${2:-} in
        prediction) printf 'PredictionMots=1\r\n' ;;
        letters) printf 'PredictionMots=1\r\nLettresProbables=1\r\n' ;;
        adaptive) printf 'ClavierFrequence=1\r\nClavierAdaptatif=1\r\n' ;;
        all) printf 'PredictionMots=1\r\nClavierFrequence=1\r\nLettresProbables=1\r\nClavierAdaptatif=1\r\n' ;;
        esac
        if [ -n "${3:-}" ]; then printf 'Echelle=%s\r\n' "$3"; fi
    } >"$scratch/letrano.INI"
}

# Starts the program under the map watcher and waits for its figures: sets
# program_pid, client_pid, window, map_ms, complete_ms, frames.
start() {
    out=$scratch/map.txt
    rm -f "$out"
    "$mapper" "$title" "$scratch/letrano" >"$out" 2>>"$scratch/program.err" &
    client_pid=$!
    for _ in $(seq 3000); do
        grep -q map_ms "$out" 2>/dev/null && break
        kill -0 "$client_pid" 2>/dev/null || fail "no window; $(cat "$scratch/program.err")"
        sleep 0.01
    done
    line=$(cat "$out")
    value() { echo "$line" | sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
    map_ms=$(value map_ms)
    complete_ms=$(value complete_ms)
    frames=$(value frames)
    program_pid=$(value pid)
    window=$(value window)
}

stop() {
    kill "$program_pid"
    wait "$client_pid" || fail "the program ended badly"
    program_pid=""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
maximum() { sort -n | tail -n 1; }

# The time the scheduler ran the process's threads, in ns (first field of each
# thread's schedstat): exact, where ticks charge a whole tick to whoever runs as one
# falls, which for a program waking twice a second for a millisecond counts its wakes.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'; }
# utime + stime of the whole process, in clock ticks (fields 14 and 15 of stat).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# All cores' busy and total ticks, to tell whether anything else ran meanwhile.
machine_ticks() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8 }' /proc/stat; }
now_ns() { date +%s%N; }
memory_kb() { sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$1/status"; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

# a. Exec to the map and to the complete window; a slow first step (speed 10) keeps the
# highlight still while the content is watched.
for prediction in none prediction letters; do
    settings 10 "$prediction"
    : >"$scratch/maps.txt"
    : >"$scratch/completes.txt"
    first_frame_runs=0
    for _ in 1 2 3 4 5; do
        start
        stop
        echo "$map_ms" >>"$scratch/maps.txt"
        echo "$complete_ms" >>"$scratch/completes.txt"
        if [ "$frames" = 1 ]; then first_frame_runs=$((first_frame_runs + 1)); fi
    done
    suffix=""
    if [ "$prediction" != none ]; then suffix=_$prediction; fi
    echo "map_ms${suffix}_runs=$(paste -sd, "$scratch/maps.txt")"
    echo "map_ms${suffix}_median=$(median <"$scratch/maps.txt")"
    echo "complete_ms${suffix}_median=$(median <"$scratch/completes.txt")"
    echo "complete_in_first_frame${suffix}=$first_frame_runs/5"
done

# At start the bar shows 10 but the form's first interval, 2.5 s, holds until the bar is
# moved (tests/scenarios/speed_table.replay): a click right of its handle and one left
# of it set 10 again, a step a second. Its groove lies 285 px down the window, under
# the menu bar (MainWindow::buildSurface).
bar_to_ten() {
    xdotool mousemove --window "$window" 140 285 click 1
    sleep 0.3
    xdotool mousemove --window "$window" 15 285 click 1
}
# Checked once with the probe, which the measured runs go without.
settings 10
export LETRANO_PAINT_PROBE="$scratch/speed.log"
start
unset LETRANO_PAINT_PROBE
bar_to_ten
sleep 3.5
stop
awk '$1 == "step" { if (last) gap = ($2 - last) / 1e6; last = $2 }
     END { exit !(gap > 950 && gap < 1050) }' "$scratch/speed.log" ||
    fail "the speed bar did not give a step a second"

# b and c. Scanning: processor time from 2 s after the map for SECONDS, five times
# for each speed, their median the figure (this virtual machine's own speed varies by a
# quarter from minute to minute); the memory at 10 s after the map, in the first run.
# The watcher reports 0.4 s after the map.
tick=$(getconf CLK_TCK)
for speed in 20 10; do
    settings "$speed"
    : >"$scratch/cpu.txt"
    : >"$scratch/cpu_ticks.txt"
    : >"$scratch/others.txt"
    for run in 1 2 3 4 5; do
        start
        if [ "$speed" = 10 ]; then bar_to_ten; fi
        sleep 1.6
        ticks0=$(cpu_ticks "$program_pid")
        ns0=$(cpu_ns "$program_pid")
        machine0=$(machine_ticks)
        wall0=$(now_ns)
        if [ "$speed" = 20 ] && [ "$run" = 1 ]; then
            sleep 8
            rss=$(memory_kb "$program_pid" VmRSS)
            hwm=$(memory_kb "$program_pid" VmHWM)
            sleep $((seconds - 8))
        else
            sleep "$seconds"
        fi
        ticks1=$(cpu_ticks "$program_pid")
        ns1=$(cpu_ns "$program_pid")
        machine1=$(machine_ticks)
        wall1=$(now_ns)
        stop
        awk -v n=$((ns1 - ns0)) -v w=$((wall1 - wall0)) \
            'BEGIN { printf "%.3f\n", 100 * n / w }' >>"$scratch/cpu.txt"
        awk -v t=$((ticks1 - ticks0)) -v hz="$tick" -v w=$((wall1 - wall0)) \
            'BEGIN { printf "%.3f\n", 100 * t / hz / (w / 1e9) }' >>"$scratch/cpu_ticks.txt"
        # What the rest of the machine used meanwhile, in % of one core.
        echo "$machine0 $machine1" |
            awk -v own=$((ticks1 - ticks0)) -v hz="$tick" -v w=$((wall1 - wall0)) \
                '{ printf "%.1f\n", 100 * (($3 - $1) - own) / hz / (w / 1e9) }' \
                >>"$scratch/others.txt"
    done
    echo "cpu_percent_speed${speed}_runs=$(paste -sd, "$scratch/cpu.txt")"
    echo "cpu_percent_speed$speed=$(median <"$scratch/cpu.txt")"
    echo "cpu_percent_ticks_speed$speed=$(median <"$scratch/cpu_ticks.txt")"
    echo "others_cpu_percent_speed$speed=$(median <"$scratch/others.txt")"
done
echo "scan_seconds=$seconds"
echo "rss_mb=$(mb "$rss")"
echo "hwm_mb=$(mb "$hwm")"
settings 20 prediction
start
sleep 9.6
echo "rss_mb_prediction=$(mb "$(memory_kb "$program_pid" VmRSS)")"
echo "hwm_mb_prediction=$(mb "$(memory_kb "$program_pid" VmHWM)")"
stop
settings 20 letters
start
sleep 9.6
echo "rss_mb_letters=$(mb "$(memory_kb "$program_pid" VmRSS)")"
echo "hwm_mb_letters=$(mb "$(memory_kb "$program_pid" VmHWM)")"
# The model's pages are the file's, shared: what is the program's own is the rest.
echo "rss_anon_mb_letters=$(mb "$(memory_kb "$program_pid" RssAnon)")"
echo "rss_file_mb_letters=$(mb "$(memory_kb "$program_pid" RssFile)")"
stop

# d. A press to the paint that shows it, on 1 MB of Windows-1252 text with CR LF breaks.
text=$scratch/texte-1mo.txt
# The typographic apostrophe is meant: a character of Windows-1252's own.
# shellcheck disable=SC1112
awk 'BEGIN {
    s[0] = "Le château était près de la forêt ; l’élève naïf écrivait à sa mère, déjà ému."
    s[1] = "Où est le garçon ? « Là-bas », dit-elle, près de la fenêtre de l’hôtel."
    s[2] = "Après la pluie, la lumière du matin revint sur le jardin et la rivière."
    for (i = 0; i < 16000; i++) printf "%s\r\n", s[i % 3]
}' | iconv -f UTF-8 -t WINDOWS-1252 | head -c 1048576 >"$text"
# At the scale $1 (empty for 100 %), its figures named with $2 after "press_to_paint_ms",
# the options $3 ticked (as settings names them).
press_to_paint() {
    # The run before was ended by a kill: its journal would give its text back.
    rm -f "$scratch/letrano.JOURNAL"
    log=$scratch/probe$1${3:-}.log
    settings 20 "${3:-none}" "$1"
    LETRANO_PAINT_PROBE=$log LETRANO_PAINT_PROBE_TEXT=$text "$scratch/letrano" \
        2>>"$scratch/program.err" &
    program_pid=$!
    # Its timing is not measured here: the document's title shows once it is read.
    window=$(xdotool search --sync --name "^Letrano - texte-1mo.txt\$" | head -n 1)
    shown() { awk '$1 == "paint" && $3 > 1000000 { found = 1 } END { exit !found }' "$log" 2>/dev/null; }
    for _ in $(seq 3000); do
        if shown; then break; fi
        sleep 0.01
    done
    shown || fail "the text was not shown"
    steps() { grep -c '^step' "$log" || true; }
    # Waits for the scan's step number $1, counted from the start.
    wait_step() {
        for _ in $(seq 1000); do
            [ "$(steps)" -ge "$1" ] && return
            sleep 0.01
        done
        fail "no scan step $1"
    }
    # Positions 59 (the blank) to 64 (the last row selector) in turn from the first step:
    # "ligne 1" is every sixth step from the second. After a typed key the scan goes back
    # to the blank, so "ligne 1" comes at the next step.
    next=$(( $(steps) + 1 ))
    while [ $(((next - 2) % 6)) -ne 0 ]; do next=$((next + 1)); done
    # Two places in the rest zone in turn: two presses at one place within Qt's double-click
    # time would be the cancelling gesture.
    x=60
    click() {
        xdotool mousemove --window "$window" "$x" 120 click 1
        x=$((160 - x))
    }
    presses=10
    for _ in $(seq "$presses"); do
        wait_step "$next"
        sleep 0.25
        click # "ligne 1": enters the row
        wait_step $((next + 1))
        sleep 0.25
        click # its first key: types it
        next=$((next + 2))
    done
    wait_step "$next"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""

    # A press that typed: from it to the end of the first paint of a longer text.
    awk '$1 == "down" { at = $2; length_at = $3; open = 1 }
         $1 == "paint" && open && $3 > length_at { printf "%.3f\n", ($2 - at) / 1e6; open = 0 }' \
        "$log" >"$scratch/latencies.txt"
    typed=$(wc -l <"$scratch/latencies.txt")
    if [ "$typed" -ne "$presses" ]; then
        echo "window_figures: only $typed of $presses presses typed" >&2
    fi
    if grep -q '^dblclick' "$log"; then
        echo "window_figures: a press was taken as a double-click" >&2
    fi
    echo "text_bytes=$(wc -c <"$text")"
    echo "presses_typed$2=$typed"
    echo "press_to_paint_ms$2_median=$(median <"$scratch/latencies.txt")"
    echo "press_to_paint_ms$2_max=$(maximum <"$scratch/latencies.txt")"
    # To the end of the frame that holds that paint: the keys laid out anew are in it.
    awk '$1 == "down" { at = $2; length_at = $3; open = 1 }
         $1 == "paint" && open && $3 > length_at { painted = 1 }
         $1 == "frame" && open && painted { printf "%.3f\n", ($2 - at) / 1e6; open = 0; painted = 0 }' \
        "$log" >"$scratch/frames.txt"
    echo "press_to_frame_ms$2_median=$(median <"$scratch/frames.txt")"
    echo "press_to_frame_ms$2_max=$(maximum <"$scratch/frames.txt")"
}
press_to_paint "" ""
awk '$1 == "step" { printf "%.3f\n", $3 / 1000 }' "$log" >"$scratch/lateness.txt"
echo "scan_step_late_ms_median=$(median <"$scratch/lateness.txt")"
echo "scan_step_late_ms_max=$(maximum <"$scratch/lateness.txt")"

# The same presses with every part of the window drawn twice as large.
press_to_paint 200 _taille200

# e. The memory with every part drawn three times as large, after 10 s of scanning.
rm -f "$scratch/letrano.JOURNAL"
settings 20 none 300
start
sleep 9.6
echo "rss_mb_taille300=$(mb "$(memory_kb "$program_pid" VmRSS)")"
echo "hwm_mb_taille300=$(mb "$(memory_kb "$program_pid" VmHWM)")"
stop

# f. The presses on the adaptive keyboard: each typed key lays the keys out anew.
press_to_paint "" _adaptive adaptive
rm -f "$scratch/letrano.JOURNAL"
settings 20 all
start
sleep 9.6
echo "rss_mb_all_options=$(mb "$(memory_kb "$program_pid" VmRSS)")"
echo "hwm_mb_all_options=$(mb "$(memory_kb "$program_pid" VmHWM)")"
stop
