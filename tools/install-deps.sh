#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building and testing Letrano need, only
# those that are missing, with apt-get when root and sudo otherwise.
set -eu

packages="cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-translations-l10n libgl-dev libx11-dev xvfb xauth xdotool x11-utils openbox fonts-liberation fonts-dejavu-core time cups printer-driver-cups-pdf poppler-utils clang libclang-rt-14-dev dbus-daemon at-spi2-core python3-pyatspi qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng-data orca locales libqt6sql6-sqlite qt6-charts-dev dpkg-dev lintian appstream desktop-file-utils libatspi2.0-dev libxtst-dev mousepad xterm zenity weston qt6-wayland wmctrl imagemagick xclip"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run=""
else
    run="sudo"
fi
echo "Installing:$missing"
$run apt-get update -q
DEBIAN_FRONTEND=noninteractive $run apt-get install -y -q --no-install-recommends $missing
