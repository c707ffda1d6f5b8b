#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the id of the program's window once it shows, titled as a fresh start titles
# it; fails after about thirty seconds without one.
set -u
for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^Letrano - Sans titre\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
        echo "$id"
        exit 0
    fi
    sleep 0.1
done
exit 1
