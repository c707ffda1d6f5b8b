#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a send of 1,000 characters (accents, "œ", "€", « », a line break every sentence)
# costs, on a virtual X screen under openbox with an accessibility bus of its own, the
# desktop's destinations worked by tests/app's probe (median of 5 sends each):
#   bus_send_ms        into mousepad through the bus, the insertion checked by reading it back
#   keys_send_ms       into xterm running `cat > FILE` by XTest, until the keys are all
#                      taken by the X server and the keyboard is given back
#   keys_arrived_ms    the same, until FILE holds the whole text
# One "name=value" line a figure.
#   sh bench/send_figures.sh BUILD_FOLDER
set -eu

if [ "${1:-}" != "--on-screen" ]; then
    build=$(cd "${1:-build}" && pwd)
    for tool in xvfb-run dbus-run-session mousepad xterm openbox xdotool; do
        command -v "$tool" >/dev/null || { echo "send_figures: $tool is missing" >&2; exit 1; }
    done
    [ -x "$build/tests/app/destinations_probe" ] ||
        { echo "send_figures: no $build/tests/app/destinations_probe" >&2; exit 1; }
    echo "machine_cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    trap 'rm -rf "$runtime"' EXIT
    mkdir "$runtime/home"
    HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config \
    XDG_DATA_HOME=$runtime/home/.local/share XDG_RUNTIME_DIR=$runtime LANG=C.UTF-8 \
    dbus-run-session -- xvfb-run -a -n 150 -s "-screen 0 1024x768x24" \
        sh "$0" --on-screen "$build/tests/app/destinations_probe" 2>/dev/null
    exit
fi

probe=$2
folder=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    exec 3>&- 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
pids="$pids $!"
mkfifo "$folder/commands"
"$probe" <"$folder/commands" >"$folder/answers" 2>/dev/null &
pids="$pids $!"
exec 3>"$folder/commands"

ask() {
    before=$(wc -l <"$folder/answers")
    printf '%s\n' "$1" >&3
    for _ in $(seq 600); do
        reply=$(tail -n +$((before + 1)) "$folder/answers")
        case $1 in
        list) case $reply in *"end ms="*) printf '%s\n' "$reply"; return 0 ;; esac ;;
        *) [ -n "$reply" ] && { printf '%s\n' "$reply"; return 0; } ;;
        esac
        sleep 0.05
    done
    echo "send_figures: no answer to ${1%% *}" >&2
    exit 1
}

wait_window() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "send_figures: no window $1" >&2
    exit 1
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# 1,000 characters: the sentence, each ended by a line break (\n for the probe).
sentence='Bientôt l’été : « Ça coûte 5 € », dit Œdipe à sa sœur.'
length=$(printf '%s' "$sentence" | wc -m)
text=""
count=0
while [ $((count + length + 1)) -le 1000 ]; do
    text="$text$sentence\\n"
    count=$((count + length + 1))
done
while [ "$count" -lt 1000 ]; do
    text="${text}é"
    count=$((count + 1))
done
printf '%b\n' "$text" >"$folder/expected"
[ "$(wc -m <"$folder/expected")" -eq 1001 ] || { echo "send_figures: the text is not 1,000 characters" >&2; exit 1; }

wait_window "^Sonde des destinations\$"
mousepad >/dev/null 2>&1 &
pids="$pids $!"
xterm -u8 -T Terminal -e sh -c "cat > '$folder/typed'" &
pids="$pids $!"
wait_window "Mousepad\$"
wait_window "^Terminal\$"
list=$(ask list)
editor=$(printf '%s\n' "$list" | grep -m 1 " bus mousepad | " | cut -d ' ' -f 1)
terminal=$(printf '%s\n' "$list" | grep -m 1 " keys XTerm | Terminal | " | cut -d ' ' -f 1)
[ -n "$editor" ] && [ -n "$terminal" ] || { echo "send_figures: not listed: $list" >&2; exit 1; }

: >"$folder/bus" && : >"$folder/keys" && : >"$folder/arrived"
for _ in 1 2 3 4 5; do
    answer=$(ask "send $editor $text")
    case $answer in "sent ms="*) ;; *) echo "send_figures: bus: $answer" >&2; exit 1 ;; esac
    echo "${answer##*ms=}" >>"$folder/bus"

    : >"$folder/typed.before"
    cp "$folder/typed" "$folder/typed.before"
    start=$(now_ms)
    answer=$(ask "sendreturn $terminal $text")
    case $answer in "sent return ms="*) ;; *) echo "send_figures: keys: $answer" >&2; exit 1 ;; esac
    echo "${answer##*ms=}" >>"$folder/keys"
    cat "$folder/typed.before" "$folder/expected" >"$folder/wanted"
    for _ in $(seq 1000); do
        cmp -s "$folder/typed" "$folder/wanted" && break
        sleep 0.01
    done
    cmp -s "$folder/typed" "$folder/wanted" || { echo "send_figures: the terminal lacks the text" >&2; exit 1; }
    echo $(($(now_ms) - start)) >>"$folder/arrived"
done
echo "bus_send_ms=$(median <"$folder/bus")"
echo "keys_send_ms=$(median <"$folder/keys")"
echo "keys_arrived_ms=$(median <"$folder/arrived")"
