#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds resources/paires-fr.txt from Debian's dasher-data and onboard-data.

usage: build_pairs.py [DASHER_DEB ONBOARD_DEB] [--lexicon FILE] [--output FILE]
                      [--minimum N] [--sample N] [--seed S]

The two .deb files are already downloaded packages; without them the script fetches
both with apt-get download. Neither is installed. The file is written only when it
passes the checks below, then a report of what was counted and kept is printed.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the repository

import argparse
import random
import subprocess
import tarfile
import tempfile
from pathlib import Path

import lexicon_spellings
import pair_counts
import pair_sources
import pairs_file

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
# Every pair: those seen once in the text are most of them and still save scan steps
# (README.md), and all of them take under a megabyte in the program.
DEFAULT_MINIMUM = 1
MINIMUM_PAIRS = 5_000
# Pairs the ranking cannot do without, checked in the file before it is written.
REQUIRED_PAIRS = (
    ("de", "la"), ("de", "l'"), ("c'", "est"), ("il", "y"), ("y", "a"), ("qu'", "il"),
    ("n'", "est"), ("est", "pas"), ("en", "effet"), ("seconde", "guerre"),
)
TOP_PAIRS = 20


def main() -> int:
    arguments = _parse_arguments()
    try:
        lexicon = lexicon_spellings.read(arguments.lexicon)
        (dasher, text), (onboard, model) = _read_sources(arguments.debs)
        sources = [pair_counts.text_pairs(text, lexicon), pair_counts.model_pairs(model, lexicon)]
        counts = pair_counts.merge(sources, arguments.minimum)
        _check(counts)
        pairs_file.write(arguments.output,
                         pairs_file.header(dasher, onboard, arguments.minimum), counts)
    except (RuntimeError, OSError, ValueError, tarfile.TarError,
            subprocess.CalledProcessError) as failure:
        print(f"build_pairs: {failure}", file=sys.stderr)
        return 1
    print(f"wrote {arguments.output}: {len(counts)} pairs")
    _report(sources, counts, random.Random(arguments.seed), arguments.sample)
    return 0


def _parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("debs", nargs="*", type=Path,
                        help=f"the .deb files of {pair_sources.DASHER_PACKAGE} and "
                             f"{pair_sources.ONBOARD_PACKAGE}, in that order")
    parser.add_argument("--lexicon", type=Path, default=RESOURCES / "lexique-fr.txt")
    parser.add_argument("--output", type=Path, default=RESOURCES / "paires-fr.txt")
    parser.add_argument("--minimum", type=int, default=DEFAULT_MINIMUM,
                        help="occurrences in one source for a pair to be kept "
                             f"(default {DEFAULT_MINIMUM})")
    parser.add_argument("--sample", type=int, default=30,
                        help="random pairs to print for a look (default 30)")
    parser.add_argument("--seed", type=int, help="seed of that sample")
    arguments = parser.parse_args()
    if len(arguments.debs) not in (0, 2):
        parser.error("give both .deb files or neither")
    return arguments


def _read_sources(debs: list[Path]):
    if debs:
        return pair_sources.read_dasher(debs[0]), pair_sources.read_onboard(debs[1])
    with tempfile.TemporaryDirectory(prefix="pairs-") as folder:
        return (pair_sources.read_dasher(pair_sources.fetch(Path(folder),
                                                            pair_sources.DASHER_PACKAGE)),
                pair_sources.read_onboard(pair_sources.fetch(Path(folder),
                                                             pair_sources.ONBOARD_PACKAGE)))


def _check(counts: dict[pair_counts.Pair, int]) -> None:
    if len(counts) < MINIMUM_PAIRS:
        raise RuntimeError(f"only {len(counts)} pairs, fewer than {MINIMUM_PAIRS}")
    missing = [" ".join(pair) for pair in REQUIRED_PAIRS if pair not in counts]
    if missing:
        raise RuntimeError(f"pairs missing: {', '.join(missing)}")


def _report(sources, counts, chooser, sample) -> None:
    for name, source in zip(("text", "model"), sources):
        kept = sum(1 for pair in source.pairs if pair in counts)
        print(f"{name}: {source.tokens} words, {len(source.pairs)} pairs of lexicon words, "
              f"{kept} kept")
    print(f"previous words: {len({previous for previous, _ in counts})}")
    ordered = pairs_file.ordered(counts)
    print(f"most frequent {TOP_PAIRS} (previous, word, count):")
    for (previous, word), count in sorted(ordered, key=lambda item: -item[1])[:TOP_PAIRS]:
        print(f"  {previous} {word}\t{count}")
    print(f"{sample} random pairs:")
    for index in sorted(chooser.sample(range(len(ordered)), min(sample, len(ordered)))):
        (previous, word), count = ordered[index]
        print(f"  {previous} {word}\t{count}")


if __name__ == "__main__":
    sys.exit(main())
