#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a perfect switch user pays to write each text of tools/rate/texts, with every
# set of options: the last line of letrano-rate for each. The aims: with the word
# strip under 4.8 scan steps a character, with the frequency keyboard too under 3.5,
# every character typed; with the character model (--model) 5% fewer steps than
# without; with "Clavier adaptatif" (--adaptive) 18% fewer than with the three options
# (--predict --frequency --letters). OVERLOOK=P (and SEED=S) measures a user who misses each
# offered word or letter with probability P, SLIP=P one whose presses land a step late
# with probability P.
#   sh bench/rate_figures.sh BUILD_FOLDER
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
rate="$build/tools/rate/letrano-rate"
for text in "$here"/tools/rate/texts/*.txt; do
    for options in "" "--predict" "--frequency" "--predict --frequency" \
        "--predict --learn" "--predict --frequency --learn" \
        "--letters" "--predict --letters" "--frequency --letters" \
        "--predict --frequency --letters" "--predict --frequency --letters --learn" \
        "--predict --model" "--predict --letters --model" \
        "--predict --frequency --letters --model" \
        "--predict --frequency --letters --learn --model" \
        "--frequency --adaptive" "--predict --frequency --adaptive" \
        "--predict --frequency --letters --adaptive" \
        "--predict --frequency --letters --model --adaptive"; do
        # shellcheck disable=SC2086
        line=$("$rate" $options --overlook "${OVERLOOK:-0}" --slip "${SLIP:-0}" --seed "${SEED:-1}" "$text" | tail -n 1)
        printf '%s [%s] %s\n' "$(basename "$text" .txt)" "${options:-no option}" "$line"
    done
done
