#!/bin/sh
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints a known notepad on a real CUPS PDF printer made the default, through the
# program's own print command, and checks the PDF: one portrait page in the notepad
# font, the display lines in order, each once, at the same left edge, one line pitch
# apart, where the device units put them. Then the same run with no default printer
# must show the error box text and print nothing. The machine is left with the
# printers and default it had; a CUPS server started here keeps running.
# Usage: printer_test.sh PROGRAM
# Exit 0: passed; 77: CUPS cannot run or be administered here (skipped); else failed.
set -u
program=$1
queue=LetranoPDF
# The CUPS tools' messages are parsed; the program's own texts do not depend on it.
LC_ALL=C
export LC_ALL
# This machine's CUPS server, whatever a caller's environment points at.
unset CUPS_SERVER

fail() {
    echo "real printer: FAILED: $*"
    exit 1
}
skip() {
    echo "real printer: SKIPPED: $*"
    exit 77
}
log_tail() {
    if [ -r /var/log/cups/error_log ]; then
        echo "--- end of /var/log/cups/error_log"
        tail -n 15 /var/log/cups/error_log
    fi
}

for tool in lpstat lpadmin cupsenable cupsaccept cancel pdfinfo pdffonts pdftotext; do
    command -v "$tool" >/dev/null 2>&1 ||
        skip "$tool is missing (run tools/install-deps.sh: cups, printer-driver-cups-pdf, poppler-utils)"
done
[ -e /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is missing (printer-driver-cups-pdf)"

# (a) A running scheduler.
running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! running; then
    [ "$(id -u)" -eq 0 ] || skip "CUPS is not running and only root can start it"
    command -v cupsd >/dev/null 2>&1 || PATH="$PATH:/usr/sbin:/sbin"
    command -v cupsd >/dev/null 2>&1 || skip "cupsd is missing"
    cupsd_out=$(cupsd 2>&1) || skip "cupsd does not start here: $cupsd_out"
    for _ in $(seq 100); do
        running && break
        sleep 0.2
    done
    running || skip "cupsd started but the scheduler does not answer after 20 s"
fi

work=$(mktemp -d)
previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
[ "$previous_default" = "$queue" ] && previous_default=""
added=""
produced=""
cleanup() {
    # Only what this run made goes: the queue, its PDFs, the scratch folder.
    if [ -n "$added" ]; then
        cancel -a "$queue" >/dev/null 2>&1
        lpadmin -x "$queue" >/dev/null 2>&1
        [ -n "$previous_default" ] && lpadmin -d "$previous_default" >/dev/null 2>&1
    fi
    for f in $produced; do rm -f "$f"; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# (b) The PDF queue, enabled, accepting jobs and the default.
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [ -r "$ppd" ]; then
    driver="-P $ppd"
else
    model=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }')
    [ -n "$model" ] || fail "no cups-pdf driver: neither $ppd nor one in lpinfo -m"
    driver="-m $model"
fi
# The default PDF-to-PostScript step turns the embedded fonts into Type 3 glyphs
# whose text cannot be read back; pdftocairo keeps TrueType fonts with their text.
# shellcheck disable=SC2086
if ! out=$(lpadmin -p "$queue" -E -v cups-pdf:/ $driver -o pdftops-renderer-default=pdftocairo 2>&1); then
    [ "$(id -u)" -eq 0 ] || skip "cannot add a printer as $(id -un): $out"
    fail "lpadmin -p $queue: $out"
fi
added=yes
cupsenable "$queue" || fail "cupsenable $queue"
cupsaccept "$queue" || fail "cupsaccept $queue"
lpadmin -d "$queue" || fail "lpadmin -d $queue"
cancel -a "$queue" >/dev/null 2>&1
[ "$(lpstat -d | sed -n 's/^system default destination: //p')" = "$queue" ] ||
    fail "$queue is not the default after lpadmin -d: $(lpstat -d)"

# Where cups-pdf writes: its Out folder for a known user, AnonDirName otherwise.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
conf=/etc/cups/cups-pdf.conf
setting() {
    value=""
    [ -r "$conf" ] && value=$(sed -n "s/^[[:space:]]*$1[[:space:]]\{1,\}//p" "$conf" | tail -n 1)
    [ -n "$value" ] || value=$2
    printf '%s\n' "$value" | sed -e "s|\${HOME}|$home|g" -e "s|\${USER}|$user|g"
}
# cups-pdf's own ${HOME}, which setting expands.
# shellcheck disable=SC2016
out_dir=$(setting Out '${HOME}/PDF')
anon_dir=$(setting AnonDirName /var/spool/cups-pdf/ANONYMOUS)
pdfs() {
    for d in "$out_dir" "$anon_dir"; do
        [ -d "$d" ] && find "$d" -maxdepth 1 -type f -name '*.pdf'
    done | sort
}
# PDFs already there are someone's: they are compared against, never removed.
pdfs >"$work/before"

idle() { [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; }

# The program, with no per-user default printer that would hide the system's one.
run_program() {
    env -u LPDEST -u PRINTER HOME="$work" "$@" "$program" >"$work/stdout" 2>"$work/stderr"
    status=$?
    [ "$status" -eq 0 ] || { cat "$work/stderr"; fail "the program ended with status $status"; }
}

run_program
expected_stdout="printed
orientation afterwards: landscape"
if [ "$(cat "$work/stdout")" != "$expected_stdout" ]; then
    cat "$work/stderr"
    fail "the program said \"$(cat "$work/stdout")\", not \"$expected_stdout\""
fi

new=""
for _ in $(seq 120); do
    pdfs >"$work/after"
    new=$(comm -13 "$work/before" "$work/after")
    [ -n "$new" ] && idle && break
    sleep 0.5
done
produced=$new
[ -n "$new" ] || { lpstat -o "$queue"; log_tail; fail "no new PDF in $out_dir or $anon_dir after 60 s"; }
idle || { lpstat -o "$queue"; log_tail; fail "the job is still in the queue after 60 s"; }
[ "$(printf '%s\n' "$new" | wc -l)" -eq 1 ] || fail "more than one new PDF: $new"
pdf=$new

# What the printer's page geometry says, as Qt gives it to the program.
layout=$(sed -n 's/^layout: //p' "$work/stderr")
[ -n "$layout" ] || fail "the program gave no page layout"
field() { printf '%s\n' "$layout" | tr ' ' '\n' | sed -n "s/^$1=//p"; }
dpi=$(field dpi)
left=$(field left)
top=$(field top)
page_w=$(field width)
page_h=$(field height)
advance=$(field advance)

pdfinfo "$pdf" >"$work/info" 2>&1 || fail "pdfinfo cannot read $pdf: $(cat "$work/info")"
pages=$(sed -n 's/^Pages:[[:space:]]*//p' "$work/info")
[ "$pages" = 1 ] || fail "$pages pages, not 1"
size=$(sed -n 's/^Page size:[[:space:]]*\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' "$work/info")
rotation=$(sed -n 's/^Page rot:[[:space:]]*//p' "$work/info")
[ "${rotation:-0}" = 0 ] || fail "the page is rotated by $rotation degrees"
awk -v s="$size" -v w="$page_w" -v h="$page_h" 'BEGIN {
    split(s, p, " ")
    if (!(p[1] < p[2])) { print "the page is " p[1] " x " p[2] " pt: not portrait"; exit 1 }
    if (p[1] - w > 1 || w - p[1] > 1 || p[2] - h > 1 || h - p[2] > 1) {
        print "the page is " p[1] " x " p[2] " pt, the printer gives " w " x " h; exit 1 }
}' >"$work/why" || fail "$(cat "$work/why")"

# The notepad font, regular: every font of the page is a subset of DejaVu Sans.
pdffonts "$pdf" | awk 'NR > 2 { n++; name = $1; sub(/^[A-Z]+\+/, "", name)
    if (name !~ /^DejaVuSans(_[0-9]+)?$/) { print "font " $1 " is not DejaVu Sans regular"; bad = 1 } }
    END { if (!n) print "no font on the page"; exit bad || !n }' >"$work/why" ||
    fail "$(cat "$work/why")"

# The words with their boxes, gathered into lines by their top (lines written one
# pitch apart may overlap, so the reading order is not trusted), top to bottom.
pdftotext -raw -bbox "$pdf" "$work/words.html" || fail "pdftotext cannot read $pdf"
sed -n 's|.*<word xMin="\([0-9.]*\)" yMin="\([0-9.]*\)" xMax="\([0-9.]*\)" yMax="\([0-9.]*\)">\(.*\)</word>.*|\2 \1 \3 \5|p' \
    "$work/words.html" | sort -k1,1n -k2,2n | awk '
    function flush() { if (n) printf "%s %s %s %s\n", y, x, xmax, text }
    {
        word = $0; sub(/^[^ ]* [^ ]* [^ ]* /, "", word)
        if (n && $1 - y < 0.05) { text = text " " word; xmax = $3 }
        else { flush(); y = $1; x = $2; xmax = $3; text = word; n++ }
    }
    END { flush() }' >"$work/lines"

cat >"$work/expected" <<'EOF'
Première ligne
Deuxième ligne assez
longue pour être
coupée
Troisième
EOF
cut -d' ' -f4- "$work/lines" >"$work/texts"
if ! cmp -s "$work/texts" "$work/expected"; then
    echo "--- lines found, top to bottom"
    cat "$work/texts"
    echo "--- lines expected"
    cat "$work/expected"
    fail "the printed lines are not the notepad's display lines, in order, each once"
fi

# Device units in points: the lines start 300 units right of and below the printable
# area's corner, 94 units apart. The top is checked loosely: the PDF gives the font
# box, not the exact ascent Qt drew with.
awk -v dpi="$dpi" -v left="$left" -v top="$top" -v advance="$advance" '
    { y[NR] = $1; x[NR] = $2; w[NR] = $3 - $2 }
    END {
        unit = 72 / dpi
        pitch = 94 * unit
        x0 = left + 300 * unit
        y0 = top + 300 * unit
        printf "dpi %s, pitch %.3f pt, left edge %.3f pt, top %.3f pt\n", dpi, pitch, x0, y0
        for (i = 1; i <= NR; i++) {
            printf "line %d: x %.3f, top %.3f", i, x[i], y[i]
            if (i > 1) printf ", %.3f below the previous one", y[i] - y[i - 1]
            printf "\n"
            if (x[i] - x0 > 0.5 || x0 - x[i] > 0.5) { why = why sprintf("line %d starts at x %.3f pt, not %.3f; ", i, x[i], x0) }
            if (i > 1 && (y[i] - y[i - 1] - pitch > 0.1 || pitch - y[i] + y[i - 1] > 0.1))
                why = why sprintf("line %d is %.3f pt below line %d, not %.3f; ", i, y[i] - y[i - 1], i - 1, pitch)
        }
        span = y[NR] - y[1]
        if (span - (NR - 1) * pitch > 0.15 || (NR - 1) * pitch - span > 0.15)
            why = why sprintf("the last line is %.3f pt below the first, not %.3f; ", span, (NR - 1) * pitch)
        if (y[1] - y0 > 3 || y0 - y[1] > 3)
            why = why sprintf("the first line top is at %.3f pt, not near %.3f; ", y[1], y0)
        # The text size: the first line as wide as Qt measures it in the notepad font.
        printf "first line %.3f pt wide, %.3f pt in the notepad font\n", w[1], advance
        if (w[1] > advance * 1.02 || w[1] < advance * 0.98)
            why = why sprintf("the first line is %.3f pt wide, not %.3f; ", w[1], advance)
        if (why != "") { print why; exit 1 }
    }' "$work/lines" >"$work/why" || { cat "$work/lines"; fail "$(tail -n 1 "$work/why")"; }
cat "$work/why"
echo "real printer: printed one portrait page, $(wc -l <"$work/lines") lines in place"

# (c) No default printer: the server cannot be reached at all.
pdfs >"$work/before"
run_program CUPS_SERVER=/tmp/no-cups.sock
expected_error="error: Aucune imprimante par défaut sélectionnée."
[ "$(cat "$work/stdout")" = "$expected_error" ] ||
    fail "with no server, the program said \"$(cat "$work/stdout")\", not \"$expected_error\""
idle || fail "with no server, a job reached the queue"
pdfs >"$work/after"
[ -z "$(comm -13 "$work/before" "$work/after")" ] || fail "with no server, a PDF was made"
echo "real printer: with no server, the error box said \"${expected_error#error: }\""

# (d) The machine as it was; then, when it has no printer at all, the real server
# with no default must give the same error.
cancel -a "$queue" >/dev/null 2>&1
lpadmin -x "$queue" || fail "lpadmin -x $queue"
added=""
if [ -n "$previous_default" ]; then
    lpadmin -d "$previous_default" || fail "lpadmin -d $previous_default"
elif [ -z "$(lpstat -e 2>/dev/null)" ]; then
    run_program
    [ "$(cat "$work/stdout")" = "$expected_error" ] ||
        fail "with no printer, the program said \"$(cat "$work/stdout")\", not \"$expected_error\""
    echo "real printer: with no printer on the server, the same error"
fi
echo "real printer: passed"
