#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb of the build folder, as a user gets it: built by CPack, checked by lintian,
# unpacked, and its program run on a virtual screen with a home of the test's own,
# once with the XDG folders unset and once with them set. The installed program must
# keep its settings and what it learns in the user's folders and write nothing beside
# itself. The desktop entry and the AppStream metadata go through their validators.
# Like any cpack run, it first builds what is out of date in the build folder.
# Exits 77 (skipped) when dpkg-deb, cpack, xvfb-run or xdotool is missing.
# Usage: deb_package_test.sh BUILD_FOLDER CPACK CLOSER APP_ID VERSION
set -eu
build=$1
cpack=$2
closer=$3
app_id=$4
version=$5
waiter=$(dirname "$0")/wait_for_window.sh

for tool in dpkg-deb xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "package test: $tool is missing"; exit 77; }
done
[ -x "$cpack" ] || { echo "package test: $cpack is missing"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$scratch/package/letrano_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$scratch/package")"
echo "package test: built $(basename "$deb")"

# dpkg-shlibdeps found the libraries (an empty Depends installs a program that cannot
# start).
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
    fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"

if command -v lintian >/dev/null; then
    lintian "$deb" >"$scratch/lintian.log" 2>&1 || true
    grep -v '^running with root privileges' "$scratch/lintian.log" || true
    if grep -q '^E:' "$scratch/lintian.log"; then
        fail "lintian reports errors"
    fi
    echo "package test: lintian reports no error"
else
    echo "package test: lintian is not installed, the package's policy is not checked"
fi

root=$scratch/root
dpkg-deb -x "$deb" "$root"
doc=$root/usr/share/doc/letrano
[ "$(head -n 1 "$doc/copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in the machine-readable format"
# The program and the word pairs are under the GPL; the lexicon keeps its own licence.
licence_of() {
    awk -v files="$1" '$0 == "Files: " files { found = 1 } found && /^License:/ { print $2; exit }' \
        "$doc/copyright"
}
[ "$(licence_of "*")" = "GPL-3+" ] || fail "the copyright file does not name GPL-3+ for the program"
[ "$(licence_of "resources/lexique-fr.txt")" = "ODC-BY-1.0" ] ||
    fail "the copyright file does not name ODC-BY-1.0 for the lexicon"
[ "$(licence_of "resources/paires-fr.txt")" = "GPL-3+" ] ||
    fail "the copyright file does not name GPL-3+ for the word pairs"
[ -f "$root/usr/share/letrano/PAIRES-NOTICE.md" ] || fail "no PAIRES-NOTICE.md installed"
[ "$(licence_of "resources/modele-lettres-fr.bin")" = "GPL-3+" ] ||
    fail "the copyright file does not name GPL-3+ for the model of letters"
for file in modele-lettres-fr.bin MODELE-LETTRES-NOTICE.md; do
    [ -f "$root/usr/share/letrano/$file" ] || fail "no $file installed"
done
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream metadata does not state GPL-3.0-or-later"
echo "package test: GPL-3+ for the program and the word pairs, ODC-BY-1.0 for the lexicon"
for page in man/man1/letrano.1.gz man/fr/man1/letrano.1.gz; do
    [ -f "$root/usr/share/$page" ] || fail "no manual page $page"
done
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^letrano ($version)" ||
    fail "the changelog's newest entry is not $version"

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for icon_size in 16 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${icon_size}x${icon_size}/apps/$app_id.png" ] ||
        fail "no ${icon_size}x${icon_size} icon"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
    echo "package test: the desktop entry is valid"
else
    echo "package test: desktop-file-validate is not installed, the desktop entry is not checked"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
else
    echo "package test: appstreamcli is not installed, the metadata is not checked"
fi

# Paths, modes and sizes: a file the program writes or changes beside itself shows.
find "$root" -printf '%P %M %s\n' | sort >"$scratch/before"
mkdir -p "$scratch/home1" "$scratch/home2" "$scratch/config" "$scratch/data"

# A display of its own: a test just before may still hold its own, and xvfb-run
# would then run this one without a screen.
xvfb-run -a -n 112 -s "-screen 0 1024x768x24" sh -eu -c '
program=$1
closer=$2
waiter=$3
scratch=$4
fail() { echo "package test: $*"; kill "$pid" 2>/dev/null || true; exit 1; }

# Starts the program with the environment given, closes its window as a window manager
# would and waits for it to end.
run() {
    env "$@" &
    pid=$!
    id=$(sh "$waiter") || fail "no window titled \"Letrano - Sans titre\""
    "$closer" "$id"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the window did not close on a close request"
    wait "$pid" || fail "the program ended with an error"
}

run -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$scratch/home1" "$program"
[ -f "$scratch/home1/.config/letrano/letrano.INI" ] ||
    fail "XDG folders unset: no settings in ~/.config/letrano/letrano.INI"
[ -d "$scratch/home1/.local/share/letrano" ] ||
    fail "XDG folders unset: no ~/.local/share/letrano"

run HOME="$scratch/home2" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    "$program"
[ -f "$scratch/config/letrano/letrano.INI" ] ||
    fail "XDG folders set: no settings in \$XDG_CONFIG_HOME/letrano/letrano.INI"
[ -d "$scratch/data/letrano" ] || fail "XDG folders set: no \$XDG_DATA_HOME/letrano"
[ ! -e "$scratch/home2/.config/letrano" ] && [ ! -e "$scratch/home2/.local/share/letrano" ] ||
    fail "XDG folders set: the program still wrote in the home folder"
' package-test "$root/usr/bin/letrano" "$closer" "$waiter" "$scratch"

find "$root" -printf '%P %M %s\n' | sort >"$scratch/after"
if ! diff "$scratch/before" "$scratch/after"; then
    fail "the installed program wrote beside itself"
fi
echo "package test: installed, the program keeps its files in the user's folders, both ways"
