#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen, its journal in trouble. "full": the program's
# folder is a small file system filled up before the start, so that nothing typed
# reaches the journal: the title must say so; once room is made, the next word typed
# must take that word away, and after a SIGKILL the next start must give back all that
# was typed. "readonly": the program is killed after typing, and its folder, a small
# file system, made read-only: the next start must say that it cannot read the journal,
# show an empty notepad and leave the journal as it was; once the file system can be
# written again, the start after must give the text back. "link": a link stands in the
# journal's place, to another text's journal: the start must say so in the title, show
# an empty notepad, rename the link itself and leave the other file as it was.
# Exits 77 (skipped) when no accessibility bus can be started, or, for "full" and
# "readonly", when no small file system can be mounted (that needs root).
# Usage: journal_window_test.sh PROGRAM_FOLDER full|readonly|link
set -eu
built=$1
mode=$2
here=$(dirname "$0")
driver=$here/recovery_on_bus.py
case $mode in
full) server=110 ;;
link) server=111 ;;
readonly) server=112 ;;
*) echo "journal test: no mode $mode"; exit 1 ;;
esac

. "$here/window_session.sh"
window_test_on_bus "journal test" $server '
built=$1
mode=$2
driver=$3
folder=$(mktemp -d)
notes=$(mktemp -d)
mounted=
pid=
trap "[ -n \"\$pid\" ] && kill -9 \$pid 2>/dev/null && wait \$pid 2>/dev/null; [ -n \"\$mounted\" ] && umount \"\$folder\"; rm -rf \"\$folder\" \"\$notes\"" EXIT
export RECOVERY_NOTE="$notes/typed" RECOVERY_JOURNAL="$folder/letrano.JOURNAL"
if [ "$mode" != link ]; then
    # Room for the program and its pictures, and a little more that a file then fills.
    size=$(du -sk "$built/letrano" "$built/Images" | awk "{ n += \$1 } END { print n + 4096 }")
    mount -t tmpfs -o size=${size}k tmpfs "$folder" 2>/dev/null ||
        { echo "journal test: no small file system can be mounted here"; exit 77; }
    mounted=1
fi
# Speed 20: a scan step every 500 ms.
copy_program "$built" "$folder" "Vitesse=20\r\n"

if [ "$mode" = link ]; then
    /usr/bin/python3 "$driver" link-to "$notes/autre.JOURNAL"
    cp "$notes/autre.JOURNAL" "$notes/autre.avant"
    "$folder/letrano" & pid=$!
    /usr/bin/python3 "$driver" empty link
    kill $pid
    wait $pid || true
    pid=
    [ -L "$folder/letrano.JOURNAL.lien" ] ||
        { echo "journal test: the link was not renamed aside"; exit 1; }
    [ "$(readlink "$folder/letrano.JOURNAL.lien")" = "$notes/autre.JOURNAL" ] ||
        { echo "journal test: the link renamed aside points elsewhere"; exit 1; }
    cmp -s "$notes/autre.JOURNAL" "$notes/autre.avant" ||
        { echo "journal test: the file behind the link was written"; exit 1; }
    exit 0
fi

if [ "$mode" = readonly ]; then
    "$folder/letrano" & pid=$!
    /usr/bin/python3 "$driver" write
    kill -KILL $pid
    wait $pid 2>/dev/null || true
    cp "$folder/letrano.JOURNAL" "$notes/journal.avant"
    mount -o remount,ro "$folder"
    "$folder/letrano" & pid=$!
    /usr/bin/python3 "$driver" empty readonly
    kill -KILL $pid
    wait $pid 2>/dev/null || true
    mount -o remount,rw "$folder"
    cmp -s "$folder/letrano.JOURNAL" "$notes/journal.avant" ||
        { echo "journal test: the journal that could not be opened was changed"; exit 1; }
    [ ! -e "$folder/letrano-2.JOURNAL" ] ||
        { echo "journal test: a read-only start wrote a journal"; exit 1; }
fi

if [ "$mode" = full ]; then
    dd if=/dev/zero of="$folder/plein" bs=64k 2>/dev/null || true
    "$folder/letrano" & pid=$!
    /usr/bin/python3 "$driver" write
    /usr/bin/python3 "$driver" notice full
    rm "$folder/plein"
    /usr/bin/python3 "$driver" more
    /usr/bin/python3 "$driver" notice none
    kill -KILL $pid
    wait $pid 2>/dev/null || true
    [ -s "$folder/letrano.JOURNAL" ] || { echo "journal test: no journal left"; exit 1; }
fi

"$folder/letrano" & pid=$!
/usr/bin/python3 "$driver" check
wait $pid || { echo "journal test: \"Quitter\" did not end the program cleanly"; exit 1; }
pid=
' "$built" "$mode" "$driver"
