#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual screen with a switch setting of its settings file,
# worked with xdotool and watched on the accessibility bus (switch_on_bus.py):
# "keyboard", Space as the switch, typed in the notepad; "step", step scanning with
# right clicks on the bare surface; "restpair", two presses 0.2 s apart in the rest
# zone; "restbounce", the same with an anti-bounce time of 300 ms; "signs", a sign of
# the frequency keyboard's page of signs and a letter after it; "letters", a sentence
# through "Lettres probables" (letters_on_bus.py); "send", "é" sent by switch with
# "Écrire dans les autres applications" ticked (send_on_bus.py); "mousepad", a text
# sent into mousepad chosen by switch (mousepad_on_bus.py); "terminal" and "qtfield",
# the same into xterm running `cat > FILE` under openbox, whose list of windows offers
# it, and into the Qt field LINE_EDIT_WINDOW
# (other_window_on_bus.py); "mousepad_signs" and "terminal_signs", a text of "«", "é",
# "œ", "€", "»", "Ç" and a line break written wholly by switch on the frequency
# keyboard, sent into mousepad and into that terminal (signs_sent_on_bus.py);
# "clipboard", a text sent to the field of KEY_FIELD_WINDOW, which the bus cannot edit,
# in a window no window manager lists: it goes to the clipboard (clipboard_on_bus.py);
# "mousepad_followed", the "mousepad" send under openbox, then the line under the
# notepad follows the editor's new title and its closing (mousepad_on_bus.py);
# "adaptive", a sentence on "Clavier adaptatif", the keys read on the bus before each
# press (adaptive_on_bus.py). The program runs from a folder of its own, so its
# settings file and its sent texts file are the test's.
# Exits 77 (skipped) when no accessibility bus can be started, or an application a
# mode writes into is missing.
# Usage: switch_window_test.sh PROGRAM_FOLDER keyboard|step|restpair|restbounce|signs|letters|send|mousepad|terminal|qtfield|mousepad_signs|terminal_signs|clipboard|mousepad_followed|adaptive
#        switch_window_test.sh PROGRAM_FOLDER qtfield LINE_EDIT_WINDOW
#        switch_window_test.sh PROGRAM_FOLDER clipboard KEY_FIELD_WINDOW
set -eu
built=$1
mode=$2
line_edit=${3:-}
here=$(dirname "$0")
driver=$here/switch_on_bus.py
[ "$mode" = letters ] && driver=$here/letters_on_bus.py
[ "$mode" = send ] && driver=$here/send_on_bus.py
case $mode in mousepad | mousepad_followed) driver=$here/mousepad_on_bus.py ;; esac
[ "$mode" = adaptive ] && driver=$here/adaptive_on_bus.py
case $mode in terminal | qtfield) driver=$here/other_window_on_bus.py ;; esac
case $mode in *_signs) driver=$here/signs_sent_on_bus.py ;; esac
[ "$mode" = clipboard ] && driver=$here/clipboard_on_bus.py
case $mode in terminal | terminal_signs | mousepad_followed) managed=1 ;; *) managed= ;; esac
if [ -n "$managed" ]; then
    command -v openbox >/dev/null || { echo "switch test: openbox is missing"; exit 77; }
fi

case $mode in
# Speed 20: a scan step every 500 ms.
keyboard) settings="Vitesse=20\r\nContacteurClavier=1\r\n" server=104 ;;
step) settings="Vitesse=20\r\nPasAPas=1\r\n" server=105 ;;
restpair) settings="Vitesse=20\r\n" server=106 ;;
restbounce) settings="Vitesse=20\r\nAntiRebond=300\r\n" server=107 ;;
signs) settings="Vitesse=20\r\nClavierFrequence=1\r\n" server=113 ;;
letters) settings="Vitesse=20\r\nLettresProbables=1\r\n" server=114 ;;
send) settings="Vitesse=20\r\nEcrireAilleurs=1\r\n" server=115 ;;
mousepad) settings="Vitesse=20\r\nEcrireAilleurs=1\r\n" server=116 ;;
terminal) settings="Vitesse=20\r\nEcrireAilleurs=1\r\n" server=138 ;;
qtfield) settings="Vitesse=20\r\nEcrireAilleurs=1\r\n" server=139 ;;
mousepad_signs) settings="Vitesse=20\r\nEcrireAilleurs=1\r\nClavierFrequence=1\r\n" server=141 ;;
terminal_signs) settings="Vitesse=20\r\nEcrireAilleurs=1\r\nClavierFrequence=1\r\n" server=142 ;;
clipboard) settings="Vitesse=20\r\nEcrireAilleurs=1\r\n" server=143 ;;
mousepad_followed) settings="Vitesse=20\r\nEcrireAilleurs=1\r\n" server=145 ;;
# Without the mask, which hides the keys of the other rows from the bus.
adaptive) settings="Coche1=0\r\nVitesse=20\r\nClavierFrequence=1\r\nClavierAdaptatif=1\r\n" server=146 ;;
*) echo "switch test: no mode $mode"; exit 1 ;;
esac

. "$here/window_session.sh"
window_test_on_bus "switch test" $server '
built=$1
mode=$2
settings=$3
driver=$4
line_edit=$5
folder=$(mktemp -d)
trap "rm -rf \"\$folder\"" EXIT
copy_program "$built" "$folder" "$settings"
[ "$mode" = adaptive ] && cp "$built/modele-lettres-fr.bin" "$folder/"
# A window without a field is offered from the window manager'"'"'s list of windows.
manager=
case $mode in terminal | terminal_signs | mousepad_followed)
    openbox >/dev/null 2>&1 &
    manager=$!
    # Started before it manages the screen, the window could be mapped as it takes over.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    ;;
esac
"$folder/letrano" &
pid=$!
trap "kill $pid $manager 2>/dev/null || true; wait $pid $manager 2>/dev/null || true; rm -rf \"\$folder\"" EXIT
id=$(sh "$here/wait_for_window.sh") || { echo "switch test: no window titled \"Letrano - Sans titre\""; exit 1; }
# The keys go to the notepad, as when the carer last clicked in it.
if [ "$mode" = keyboard ]; then
    xdotool mousemove --window "$id" 300 450 click 1
fi
# The Debian interpreter, which python3-pyatspi serves, whatever python3 comes first;
# -B: the drivers import each other, and leave no bytecode in the sources.
/usr/bin/python3 -B "$driver" "${mode%_signs}" "$id" "$folder" $line_edit
' "$built" "$mode" "$settings" "$driver" "$line_edit"
