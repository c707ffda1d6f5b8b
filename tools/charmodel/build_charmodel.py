#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds resources/modele-lettres-fr.bin, the model of which character comes next in
French, from Debian's dasher-data and from the lexicon's and pairs' counts.

usage: build_charmodel.py [--deb DASHER_DEB | --text FILE] [--lexicon FILE]
                          [--pairs FILE] [--output FILE] [--max-bytes N]

Without --deb or --text the script fetches dasher-data with apt-get download; the
package is read, never installed. --text counts a UTF-8 text of one sentence a line
instead (the tests' small models). The same sources give the same file, byte for byte.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the repository

import argparse
import subprocess
import tarfile
import tempfile
from pathlib import Path

import char_counts
import model_file

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "lexicon"))
import pair_sources  # noqa: E402  (tools/lexicon: the .deb reader and its licence check)

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
# The lexicon's words weigh as many words of running text as the text holds, the pairs
# half as many: the text gives the letters inside and between words, the lists the
# spellings of words the text lacks.
LEXICON_SHARE = 1.0
PAIRS_SHARE = 0.5
# The file the program maps stays well under 10 MB.
DEFAULT_MAX_BYTES = 8_000_000


def main() -> int:
    arguments = _parse_arguments()
    try:
        text = _read_text(arguments)
        counts = char_counts.Counts()
        counts.add_text(text)
        words = max(1, len(text.split()))
        if arguments.lexicon:
            counts.add_words(char_counts.scaled(_lexicon(arguments.lexicon),
                                                round(words * LEXICON_SHARE)))
        if arguments.pairs:
            counts.add_words(char_counts.scaled(_pairs(arguments.pairs),
                                                round(words * PAIRS_SHARE)))
        data, minimum = _smallest_pruning(counts, arguments.max_bytes)
        arguments.output.write_bytes(data)
    except (RuntimeError, OSError, ValueError, tarfile.TarError,
            subprocess.CalledProcessError) as failure:
        print(f"build_charmodel: {failure}", file=sys.stderr)
        return 1
    dropped = (f"counts under {minimum} dropped beyond one character of context"
               if minimum > 1 else "nothing dropped")
    print(f"wrote {arguments.output}: {len(data)} bytes, {dropped}")
    return 0


def _smallest_pruning(counts: char_counts.Counts, max_bytes: int) -> tuple[bytes, int]:
    """The file with the fewest counts dropped that fits in max_bytes."""
    minimum = 1
    while True:
        data = model_file.encode(counts.order, char_counts.ALPHABET, counts.pruned(minimum))
        if len(data) <= max_bytes:
            return data, minimum
        if minimum > 1_000_000:
            raise RuntimeError(f"no pruning fits the model in {max_bytes} bytes")
        minimum += 1


def _read_text(arguments) -> str:
    if arguments.text:
        return arguments.text.read_text(encoding="utf-8")
    if arguments.deb:
        return pair_sources.read_dasher(arguments.deb)[1]
    with tempfile.TemporaryDirectory(prefix="charmodel-") as folder:
        deb = pair_sources.fetch(Path(folder), pair_sources.DASHER_PACKAGE)
        package, text = pair_sources.read_dasher(deb)
        print(f"read {package.name} {package.version} (sha256 {package.sha256})")
        return text


def _entries(path: Path, fields: int) -> list[list[str]]:
    rows = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            row = line.split("\t")
            if len(row) != fields:
                raise ValueError(f"{path}: not {fields} fields: {line!r}")
            rows.append(row)
    return rows


def _lexicon(path: Path) -> list[tuple[str, float]]:
    return [(word, float(frequency)) for word, frequency in _entries(path, 2)]


def _pairs(path: Path) -> list[tuple[str, float]]:
    # An elision is written against the next word: "l'" "homme" is "l'homme".
    return [((previous if previous.endswith("'") else previous + " ") + word, float(count))
            for previous, word, count in _entries(path, 3)]


def _parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--deb", type=Path, help="dasher-data's .deb, already downloaded")
    source.add_argument("--text", type=Path, help="a UTF-8 text instead of dasher's")
    parser.add_argument("--lexicon", type=Path, default=RESOURCES / "lexique-fr.txt")
    parser.add_argument("--pairs", type=Path, default=RESOURCES / "paires-fr.txt")
    parser.add_argument("--output", type=Path, default=RESOURCES / "modele-lettres-fr.bin")
    parser.add_argument("--max-bytes", type=int, default=DEFAULT_MAX_BYTES)
    return parser.parse_args()


if __name__ == "__main__":
    sys.exit(main())
