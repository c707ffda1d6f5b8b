#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen under a window manager, words typed in its
# notepad with "Prédiction de mots" on:
# "failing", a folder stands where the learnt words go: over a minute of real time the
#   minute's save fails, and the program must still run and say so in its title;
# "portable" and "installed", with "Tenir des statistiques" on too and a umask of 022,
#   ended by "Quitter" answered "Non" before the minute: the learnt words and the
#   statistics must be there, readable by their owner alone, and no settings file, with
#   the program beside its files and installed with them in the XDG data folder.
# Usage: learnt_words_window_test.sh PROGRAM_FOLDER failing|portable|installed
set -eu
built=$1
mode=$2
here=$(dirname "$0")
waiter=$here/wait_for_window.sh

case $mode in
failing) server=130 ;;
portable) server=131 ;;
installed) server=132 ;;
*) echo "learnt words test: no mode $mode"; exit 1 ;;
esac
. "$here/window_session.sh"
need_tools "learnt words test" xvfb-run xdotool xprop openbox

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
xvfb-run -a -n $server -s "-screen 0 1024x768x24" sh -eu -c '
built=$1
mode=$2
waiter=$3
root=$(mktemp -d)
pid=
wm=
# The program ended by the signal still writes its files: the folder goes after it.
trap "[ -n \"\$pid\" ] && kill \$pid 2>/dev/null && wait \$pid; [ -n \"\$wm\" ] && kill \$wm 2>/dev/null; rm -rf \"\$root\" || true" EXIT
fail() { echo "learnt words test ($mode): $*"; exit 1; }

# Where the program lies, and where its settings and what it learns go.
if [ "$mode" = installed ]; then
    mkdir -p "$root/bin" "$root/share/letrano" "$root/lib/letrano/modules" "$root/home"
    cp "$built/letrano" "$root/bin/"
    cp -r "$built/Images" "$root/share/letrano/"
    cp "$built/letrano-statistiques.so" "$root/lib/letrano/modules/"
    program=$root/bin/letrano
    export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
    settings=$root/config/letrano/letrano.INI
    data=$root/data/letrano
else
    cp "$built/letrano" "$built/letrano-statistiques.so" "$root/"
    cp -r "$built/Images" "$root/"
    program=$root/letrano
    settings=$root/letrano.INI
    data=$root
fi
mkdir -p "$(dirname "$settings")" "$data"
printf "[Form]\r\nPredictionMots=1\r\nStatistiques=1\r\n" >"$settings"
[ "$mode" = failing ] && mkdir "$data/letrano.MOTS"

openbox >/dev/null 2>&1 &
wm=$!
sleep 1

title() { xprop -id "$id" _NET_WM_NAME | sed -n "s/^_NET_WM_NAME(UTF8_STRING) = \"\(.*\)\"\$/\1/p"; }
alive() { kill -0 "$pid" 2>/dev/null; }

umask 022
"$program" &
pid=$!
id=$(sh "$waiter") || fail "no window titled \"Letrano - Sans titre\""
sleep 1
# The notepad takes the typing.
xdotool mousemove --window "$id" 300 450 click 1
xdotool type --delay 50 "zygomatique "

if [ "$mode" = failing ]; then
    notice="Letrano - Sans titre - mots appris non enregistrés : Accès refusé"
    # The minute after the first change, and a change after it.
    sleep 62
    alive || fail "the program ended when the learnt words could not be written"
    xdotool type --delay 50 "x"
    for _ in $(seq 50); do
        [ "$(title)" = "$notice" ] && break
        sleep 0.1
    done
    [ "$(title)" = "$notice" ] || fail "the title is \"$(title)\", not \"$notice\""
    alive || fail "the program ended when the learnt words could not be written"
    echo "learnt words test ($mode): running after a minute, the title says the words were not written"
    exit 0
fi

# "Fichier" is the first menu and "Quitter" its last item; the text is not saved.
xdotool mousemove --window "$id" 25 10 click 1
sleep 0.5
xdotool key Up Return
for _ in $(seq 50); do
    [ -n "$(xdotool search --onlyvisible --name "^Confirmation\$" 2>/dev/null)" ] && break
    sleep 0.1
done
xdotool key alt+n
for _ in $(seq 50); do
    alive || break
    sleep 0.1
done
alive && fail "\"Quitter\" answered \"Non\" did not end the program"
wait "$pid" || fail "the program ended with an error"
pid=

grep -q zygomatique "$data/letrano.MOTS" 2>/dev/null || fail "\"Quitter\" left no learnt words"
[ "$(printf "[Form]\r\nPredictionMots=1\r\nStatistiques=1\r\n")" = "$(cat "$settings")" ] ||
    fail "\"Quitter\" wrote the settings file"
for file in letrano.MOTS letrano-statistiques.sqlite; do
    [ -f "$data/$file" ] || fail "no $file after \"Quitter\""
    permissions=$(stat -c %a "$data/$file")
    [ "$permissions" = 600 ] || fail "$file is $permissions, not 600"
done
echo "learnt words test ($mode): \"Quitter\" kept the words and the statistics, both 600"
' learnt-words-test "$built" "$mode" "$waiter"
