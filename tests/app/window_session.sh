# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests, with $here the folder of these scripts: what they
# need of the machine, the program copied into a folder of the test's own, and a
# virtual screen with a session bus and an accessibility bus of its own. NAME is what
# each message begins with ("switch test").

# need_bus NAME: exits 77 (skipped) when no accessibility bus can be started here.
need_bus() {
    for tool in dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || { echo "$1: no bus, $tool is missing"; exit 77; }
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] ||
        { echo "$1: no bus, at-spi2-core is missing"; exit 77; }
}

# need_speech NAME: exits 77 (skipped) without speech-dispatcher, its generic module or
# Qt's plugin for it.
need_speech() {
    command -v speech-dispatcher >/dev/null ||
        { echo "$1: speech-dispatcher is not installed"; exit 77; }
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
        { echo "$1: speech-dispatcher's generic module is missing"; exit 77; }
    ls /usr/lib/*/qt6/plugins/texttospeech/*speechd* >/dev/null 2>&1 ||
        { echo "$1: Qt's speech-dispatcher plugin is missing"; exit 77; }
}

# need_tools NAME TOOL...: fails when a tool the test works with is missing.
need_tools() {
    label=$1
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$label: $tool is missing"; exit 1; }
    done
}

# copy_program BUILT FOLDER SETTINGS: the built program, its pictures and its character
# model in FOLDER, so that its settings file and journal are the test's, the settings
# file holding the lines SETTINGS (a printf format, "Vitesse=20\r\n") of its [Form]
# section.
copy_program() {
    mkdir -p "$2"
    cp "$1/letrano" "$1/modele-lettres-fr.bin" "$2/"
    cp -r "$1/Images" "$2/"
    printf "[Form]\r\n$3" >"$2/letrano.INI"
}

# own_runtime: a runtime folder of the test's own in $runtime, removed at the end (this
# sets the EXIT trap). The accessibility bus keeps its socket there, and without it
# every session shares one in the home folder, where another's bus may answer.
own_runtime() {
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    trap 'rm -rf "$runtime"' EXIT
}

# on_screen_with_bus NAME RUNTIME SERVER SCRIPT ARG...: runs `sh -eu -c SCRIPT` with
# ARG... as $1... on the virtual screen SERVER, in a session bus of its own whose
# runtime folder is RUNTIME, Qt's accessibility on. SCRIPT may use this file's
# functions and $here. Exits 77 (skipped) when the accessibility bus does not start.
on_screen_with_bus() {
    session_name=$1
    session_runtime=$2
    session_server=$3
    session_script=$4
    shift 4
    # A display of its own: a test just before may still hold its own, and xvfb-run
    # would then run this one without a screen.
    here=$here XDG_RUNTIME_DIR=$session_runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- \
    xvfb-run -a -n "$session_server" -s "-screen 0 1024x768x24" sh -eu -c '
. "$here/window_session.sh"
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "$0: the accessibility bus did not start"
    exit 77
fi
'"$session_script" "$session_name" "$@"
}

# window_test_on_bus NAME SERVER SCRIPT ARG...: on_screen_with_bus in a runtime folder of
# its own, once the bus and the tools that work the window are known to be there.
window_test_on_bus() {
    need_bus "$1"
    need_tools "$1" xvfb-run xdotool
    own_runtime
    test_name=$1
    test_server=$2
    shift 2
    on_screen_with_bus "$test_name" "$runtime" "$test_server" "$@"
}
