#!/bin/sh
# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The session of send_destinations_test.sh, on its virtual screen and buses: starts the
# window manager, the probe and the applications of MODE, asks the probe and checks what
# arrived. Usage: send_destinations_session.sh PROBE LINE_EDIT_WINDOW MODE TESTS_FOLDER
set -eu
probe=$1
line_edit=$2
mode=$3
here=$4

fail() {
    echo "send test ($mode): $*"
    cat "$folder/probe-errors" 2>/dev/null || true
    exit 1
}

# within TRIES COMMAND...: runs COMMAND until it succeeds, TRIES times at most, a tenth of
# a second apart; fails when it never did.
within() {
    tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "send test: the accessibility bus did not start"
    exit 77
fi

folder=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
    done
    exec 3>&- 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

if [ "$mode" = wayland ]; then
    # No X server: a Wayland compositor without a screen, the applications its clients.
    unset DISPLAY
    weston --backend=headless-backend.so --use-pixman --socket=letrano-test --idle-time=0 \
        >"$folder/weston.log" 2>&1 &
    pids="$pids $!"
    if ! within 100 test -S "$XDG_RUNTIME_DIR/letrano-test"; then
        echo "send test (wayland): weston's headless backend did not start: $(tail -n 3 "$folder/weston.log")"
        exit 77
    fi
    export WAYLAND_DISPLAY=letrano-test GDK_BACKEND=wayland QT_QPA_PLATFORM=wayland
    # Under the sanitizers: libwayland-client has no frame pointers, and the quick
    # unwinder stops there, short of the Qt frames that the leak suppressions name.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
else
    openbox >/dev/null 2>&1 &
    pids="$pids $!"
    # A window mapped while it takes over the screen may never be managed, nor shown.
    manages_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
    within 100 manages_screen || fail "openbox did not manage the screen"
fi

# The probe reads its commands from a pipe and writes its answers to a file.
mkfifo "$folder/commands"
"$probe" <"$folder/commands" >"$folder/answers" 2>"$folder/probe-errors" &
probe_pid=$!
pids="$pids $probe_pid"
exec 3>"$folder/commands"
# A probe that ended would make the next command end this shell on SIGPIPE, unsaid.
trap 'fail "the probe has ended"' PIPE

# ask COMMAND: prints the probe's answer to COMMAND, for "list" every line up to "end".
ask() {
    before=$(wc -l <"$folder/answers")
    kill -0 "$probe_pid" 2>/dev/null || fail "the probe has ended"
    printf '%s\n' "$1" >&3
    within 300 answered "$1" || fail "no answer to \"$1\""
    printf '%s\n' "$reply"
}

# answered COMMAND: whether the probe's whole answer to COMMAND is in, in $reply.
answered() {
    reply=$(tail -n +$((before + 1)) "$folder/answers")
    case $1 in
    list) case $reply in *"end ms="*) ;; *) return 1 ;; esac ;;
    *) [ -n "$reply" ] ;;
    esac
}

# wait_window NAME: prints the id of the visible window titled NAME, within 30 s.
wait_window() {
    within 300 window_shown "$1" || fail "no window titled \"$1\""
    echo "$id"
}

# window_shown NAME: whether a visible window is titled NAME, its id in $id.
window_shown() {
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ]
}

# probe_has_keyboard: whether the probe's window is the active one.
probe_has_keyboard() { [ "$(xdotool getactivewindow)" = "$probe_window" ]; }

# number_of PATTERN LIST: the number the list gives the first entry matching PATTERN.
number_of() {
    printf '%s\n' "$2" | grep -m 1 -- "$1" | cut -d ' ' -f 1
}

# A text of the notepad's characters, with a line break (\n, as the probe reads it).
text='Bientôt l’été : « Ça coûte 5 € », dit Œdipe à sa sœur.\nÇà et là, où naïf déjà'
printf '%b' "$text" >"$folder/expected"

if [ "$mode" = wayland ]; then
    ask focused >/dev/null
else
    probe_window=$(wait_window "^Sonde des destinations\$")
fi

case $mode in
gtk)
    mousepad >/dev/null 2>&1 &
    pids="$pids $!"
    wait_window "Mousepad\$" >/dev/null
    # Its text view has the focus as it starts: the probe heard it on the bus.
    focused=$(ask "await mousepad")
    case $focused in
    "focused bus mousepad | "*Mousepad*) ;;
    *) fail "the editor's focus was not followed: $focused" ;;
    esac
    list=$(ask list)
    case $list in
    "1 bus mousepad | "*) ;;
    *) fail "the editor's field is not first: $list" ;;
    esac
    sent=$(ask "send 1 $text")
    case $sent in "sent ms="*) ;; *) fail "the send through the bus gave $sent" ;; esac
    /usr/bin/python3 -B "$here/text_on_bus.py" mousepad "$folder/expected" ||
        fail "the editor does not hold the text"
    returned=$(ask "sendreturn 1 fin")
    case $returned in "sent return ms="*) ;; *) fail "the send with Return gave $returned" ;; esac
    printf '%bfin\n' "$text" >"$folder/expected"
    /usr/bin/python3 -B "$here/text_on_bus.py" mousepad "$folder/expected" ||
        fail "the editor does not hold the text, then Return"
    ;;
terminal | terminal_fr)
    # On a French keyboard "é" has a key of its own, "€" only with AltGr, and "a" and
    # "q" trade places: each character still arrives as itself.
    if [ "$mode" = terminal_fr ]; then
        setxkbmap fr || fail "the French layout could not be set"
    fi
    xterm -u8 -T Terminal -e sh -c "cat > '$folder/typed'" &
    pids="$pids $!"
    wait_window "^Terminal\$" >/dev/null
    list=$(ask list)
    n=$(number_of " keys XTerm | Terminal | " "$list")
    [ -n "$n" ] || fail "the terminal's window is not listed: $list"
    # The keyboard's mapping as the X server holds it (xkbcomp comes with Xvfb). A
    # reading that fails, as one may while the mapping changes, is made again.
    within 20 xkbcomp -xkb "$DISPLAY" "$folder/keymap.before" 2>/dev/null ||
        fail "the keyboard's mapping could not be read"
    sent=$(ask "sendreturn $n $text")
    case $sent in "sent return ms="*) ;; *) fail "the send by keys gave $sent" ;; esac
    printf '%b\n' "$text" >"$folder/expected"
    within 100 cmp -s "$folder/typed" "$folder/expected" ||
        fail "the terminal got $(od -c "$folder/typed" | head -n 20)"
    # Every character of Windows-1252, more than there are spare keycodes: some are
    # lent twice.
    every=$(/usr/bin/python3 -c 'print(bytes(b for b in range(0x20, 0x100)
        if b != 0x7f and b not in (0x81, 0x8d, 0x8f, 0x90, 0x9d)).decode("cp1252"))')
    sent=$(ask "sendreturn $n $every")
    case $sent in "sent return ms="*) ;; *) fail "the send of every character gave $sent" ;; esac
    printf '%s\n' "$every" >>"$folder/expected"
    within 100 cmp -s "$folder/typed" "$folder/expected" ||
        fail "the terminal got $(tail -n 1 "$folder/typed"), not $every"
    within 50 probe_has_keyboard || fail "the keyboard did not come back to the probe"
    # The spare keycodes lent to "œ", "€"... are given back a little after the typing.
    mapping_back() {
        xkbcomp -xkb "$DISPLAY" "$folder/keymap.after" 2>/dev/null || true
        cmp -s "$folder/keymap.after" "$folder/keymap.before"
    }
    within 50 mapping_back || true
    diff "$folder/keymap.before" "$folder/keymap.after" >&2 ||
        fail "the keyboard's mapping was not given back"
    ;;
qt)
    # The editor comes first on the bus, the Qt field is focused after it: the field
    # heads the list.
    mousepad >/dev/null 2>&1 &
    pids="$pids $!"
    wait_window "Mousepad\$" >/dev/null
    ask "await mousepad" >/dev/null
    # Without QT_LINUX_ACCESSIBILITY_ALWAYS_ON: Qt shows its widgets on the bus because
    # the probe told the desktop that an assistive program runs.
    "$line_edit" "$folder/field" &
    pids="$pids $!"
    qt_window=$(wait_window "^Champ Qt\$")
    xdotool mousemove --window "$qt_window" 150 40 click 1
    focused=$(ask "await line_edit_window")
    case $focused in
    "focused bus line_edit_window | Champ Qt | Message") ;;
    *) fail "the Qt field's focus was not followed: $focused" ;;
    esac
    list=$(ask list)
    case $list in
    "1 bus line_edit_window | Champ Qt | Message"*"bus mousepad | "*) ;;
    *) fail "the last focused field does not head the list: $list" ;;
    esac
    n=1
    line='Bientôt l’été : « Ça coûte 5 € », dit Œdipe à sa sœur. Çà et là'
    sent=$(ask "send $n $line")
    case $sent in "sent ms="*) ;; *) fail "the send to the Qt field gave $sent" ;; esac
    printf '%s' "$line" >"$folder/expected"
    within 100 cmp -s "$folder/field" "$folder/expected" || fail "the Qt field holds $(cat "$folder/field")"
    ;;
password)
    zenity --password --title Secret >"$folder/password" 2>/dev/null &
    pids="$pids $!"
    zenity_window=$(wait_window "^Secret\$")
    focused=$(ask "await zenity")
    case $focused in
    "focused bus password zenity | Secret | "*) ;;
    *) fail "the password field was not named one: $focused" ;;
    esac
    list=$(ask list)
    case $list in
    *zenity* | *Secret*) fail "the password box is offered: $list" ;;
    esac
    # Refused as named, and refused when the bus is asked again at the send.
    for send in sendfocused sendunflagged; do
        refused=$(ask "$send secret")
        case $refused in
        "failed Letrano n'écrit jamais dans un champ de mot de passe ms="*) ;;
        *) fail "$send to the password field gave $refused" ;;
        esac
    done
    # Its OK button prints what the field holds: nothing.
    xdotool windowactivate --sync "$zenity_window" key Return
    zenity_ended() { ! kill -0 "$(pgrep -n zenity)" 2>/dev/null; }
    within 100 zenity_ended || true
    [ "$(tr -d '\n' <"$folder/password")" = "" ] ||
        fail "the password field got $(cat "$folder/password")"
    ;;
closed)
    mousepad >/dev/null 2>&1 &
    editor=$!
    pids="$pids $editor"
    xterm -T Terminal -e sh -c "cat > /dev/null" &
    terminal=$!
    pids="$pids $terminal"
    wait_window "Mousepad\$" >/dev/null
    wait_window "^Terminal\$" >/dev/null
    list=$(ask list)
    editor_n=$(number_of " bus mousepad | " "$list")
    terminal_n=$(number_of " keys XTerm | Terminal | " "$list")
    [ -n "$editor_n" ] && [ -n "$terminal_n" ] || fail "not both listed: $list"
    kill "$editor" "$terminal"
    wait "$editor" "$terminal" 2>/dev/null || true
    for n in "$editor_n" "$terminal_n"; do
        gone=$(ask "send $n $text")
        case $gone in
        "failed La destination n'existe plus ms="*) ;;
        *) fail "a send to a closed destination gave $gone" ;;
        esac
    done
    ;;
stopped)
    mousepad >/dev/null 2>&1 &
    editor=$!
    pids="$pids $editor"
    wait_window "Mousepad\$" >/dev/null
    list=$(ask list)
    case $list in "1 bus mousepad | "*) ;; *) fail "the editor is not listed: $list" ;; esac
    kill -STOP "$editor"
    stuck=$(ask "send 1 $text")
    case $stuck in
    "failed La destination ne répond pas ms="*) ;;
    *) fail "a send to a stopped editor gave $stuck" ;;
    esac
    ms=${stuck##*ms=}
    [ "$ms" -le 2000 ] || fail "a send to a stopped editor took $ms ms"
    again=$(ask list)
    ms=${again##*ms=}
    [ "$ms" -le 2500 ] || fail "a list with a stopped editor took $ms ms"
    kill -CONT "$editor"
    ;;
choose)
    mousepad >/dev/null 2>&1 &
    pids="$pids $!"
    editor_window=$(wait_window "Mousepad\$")
    xterm -T Terminal -e sh -c "cat > /dev/null" &
    pids="$pids $!"
    terminal_window=$(wait_window "^Terminal\$")
    list=$(ask list)
    editor_n=$(number_of " bus mousepad | " "$list")
    terminal_n=$(number_of " keys XTerm | Terminal | " "$list")
    [ -n "$editor_n" ] && [ -n "$terminal_n" ] || fail "not both listed: $list"
    # Each chosen window comes up, just under the probe, which gets the keyboard back.
    for choice in "$editor_n $editor_window" "$terminal_n $terminal_window" \
            "$editor_n $editor_window"; do
        n=${choice% *}
        window=$(printf '0x%x' "${choice#* }")
        chosen=$(ask "choose $n")
        [ "$chosen" = chosen ] || fail "choose $n gave $chosen"
        raised_under_probe() {
            stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
            under_probe=$(printf '%s\n' $stacking | grep -v -x "$(printf '0x%x' "$probe_window")" | tail -n 1)
            [ "$under_probe" = "$window" ] && probe_has_keyboard
        }
        within 50 raised_under_probe || true
        [ "$under_probe" = "$window" ] || fail "choose $n raised $under_probe, not $window"
        probe_has_keyboard || fail "the keyboard did not come back to the probe after choose $n"
    done
    ;;
wayland)
    mousepad >/dev/null 2>&1 &
    pids="$pids $!"
    editor_first() {
        list=$(ask list)
        case $list in "1 bus mousepad | "*) ;; *) return 1 ;; esac
    }
    within 100 editor_first || true
    case $list in "1 bus mousepad | "*) ;; *) fail "the editor is not listed: $list" ;; esac
    sent=$(ask "send 1 $text")
    case $sent in "sent ms="*) ;; *) fail "the send through the bus gave $sent" ;; esac
    /usr/bin/python3 -B "$here/text_on_bus.py" mousepad "$folder/expected" ||
        fail "the editor does not hold the text"
    # No key reaches another client here, and a text view has no default action: the
    # word goes, and the probe is told that Return did not.
    returned=$(ask "sendreturn 1 fin")
    case $returned in "sent ms="*) ;; *) fail "the send with Return gave $returned" ;; esac
    printf '%bfin' "$text" >"$folder/expected"
    /usr/bin/python3 -B "$here/text_on_bus.py" mousepad "$folder/expected" ||
        fail "the editor does not hold the text, then the word"
    # An entry's default action is its Return: zenity prints what it holds and ends.
    zenity --entry --title Question >"$folder/entry" 2>/dev/null &
    entry_pid=$!
    pids="$pids $entry_pid"
    entry_listed() {
        list=$(ask list)
        n=$(number_of " bus zenity | Question | " "$list")
        [ -n "$n" ]
    }
    within 100 entry_listed || true
    [ -n "$n" ] || fail "the entry is not listed: $list"
    line='Ça coûte 5 € à sa sœur, « déjà »'
    returned=$(ask "sendreturn $n $line")
    case $returned in "sent return ms="*) ;; *) fail "the send to the entry gave $returned" ;; esac
    wait "$entry_pid" || fail "the entry's dialog ended with status $?"
    [ "$(cat "$folder/entry")" = "$line" ] || fail "the entry gave $(cat "$folder/entry")"
    ;;
esac
# The probe ends cleanly: a sanitizer's finding at its exit fails the test.
printf 'quit\n' >&3
exec 3>&-
wait "$probe_pid" || fail "the probe ended with status $?"
echo "send test ($mode): passed"
