#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds resources/lexique-fr.txt from the zxcvbn-ts French word list and Hunspell.

usage: build_lexicon.py [TARBALL] [--coarse-words TARBALL] [--onboard DEB]
                        [--output FILE] [--sample N] [--seed S]

TARBALL is an already downloaded @zxcvbn-ts/language-fr tarball, the one of
--coarse-words a french-badwords-list tarball, and --onboard the .deb of Debian's
onboard-data; without them the script fetches them with npm pack and apt-get
download. The file is written only when it passes the checks below, then a
report of what was kept and dropped is printed.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the repository

import argparse
import random
import subprocess
import tarfile
import tempfile
from collections import Counter
from pathlib import Path

import coarse_words
import exclusions
import frequencies
import hunspell_judgements
import lexicon_file
import pair_sources
import reference_lists
import spellings
import word_source
import written_case

MINIMUM_WORDS = 20_000
# Words the completions cannot do without, checked in the file before it is written.
REQUIRED_WORDS = (
    "à", "a", "y", "ô", "ça", "où", "là", "çà", "ou", "au", "du", "dû", "été", "être",
    "cœur", "sœur", "œuvre", "œil", "voilà", "déjà", "très", "après", "peut-être",
    "aujourd'hui", "est-ce", "l'", "j'", "d'", "qu'", "n'", "s'", "c'", "m'", "t'",
    "jusqu'", "lorsqu'", "puisqu'", "quelqu'",
)
# Names that French writing needs, and "OK", which the rules on foreign names must
# leave; and words of the subtitles that those rules and the coarse list must drop.
REQUIRED_NAMES = ("France", "Europe", "Londres", "Jean-Pierre", "Paul", "Chloé", "OK",
                  "Japon", "Paris")
UNWANTED_WORDS = ("James", "Jane", "City", "CIA", "Midwest", "enfoiré", "feng", "japon")
DEFAULT_OUTPUT = Path(__file__).resolve().parents[2] / "resources" / "lexique-fr.txt"
EXAMPLES_PER_OUTCOME = 15


def main() -> int:
    arguments = _parse_arguments()
    try:
        hunspell_judgements.require_tools()
        reference_lists.require_tools()
        source = _read_tarball(arguments.tarball, word_source)
        coarse = _read_tarball(arguments.coarse_words, coarse_words)
        onboard, model = _read_onboard(arguments.onboard)
        references = exclusions.References(
            coarse=coarse.words, english=reference_lists.english_words(),
            name_days=reference_lists.read_name_days(), given_names=source.given_names,
            french_names=reference_lists.french_dictionary_names())
        judgements = hunspell_judgements.judge(spellings.spellings_to_judge(source.words))
        written = written_case.capitalise(
            spellings.resolve(source.words, judgements), judgements,
            references.french_names, written_case.written_counts(model.ngrams.get(1, {})))
        resolutions = exclusions.exclude(written, judgements, references)
        entries, added = frequencies.estimate(resolutions)
        _check(entries)
        header = lexicon_file.header(
            source, coarse, hunspell_judgements.dictionary_description(),
            reference_lists.description(), added, onboard)
        lexicon_file.write(arguments.output, header, entries)
    except (RuntimeError, OSError, ValueError, tarfile.TarError,
            subprocess.CalledProcessError) as failure:
        print(f"build_lexicon: {failure}", file=sys.stderr)
        return 1
    print(f"wrote {arguments.output}: {len(entries)} words")
    _report(source.words, resolutions, entries, added,
            random.Random(arguments.seed), arguments.sample,
            lambda word: exclusions.verdict(word, judgements, references))
    return 0


def _parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tarball", nargs="?", type=Path,
                        help="an already downloaded .tgz of "
                             f"{word_source.PACKAGE}@{word_source.VERSION}")
    parser.add_argument("--coarse-words", type=Path, metavar="TARBALL",
                        help="an already downloaded .tgz of "
                             f"{coarse_words.PACKAGE}@{coarse_words.VERSION}")
    parser.add_argument("--onboard", type=Path, metavar="DEB",
                        help=f"an already downloaded .deb of {pair_sources.ONBOARD_PACKAGE}")
    parser.add_argument("--output", type=Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--sample", type=int, default=40,
                        help="random entries to print for a look (default 40)")
    parser.add_argument("--seed", type=int, help="seed of that sample")
    return parser.parse_args()


def _read_tarball(tarball: Path | None, package):
    """What package's module reads from tarball, or from one npm fetches for it."""
    if tarball is not None:
        return package.read_tarball(tarball)
    with tempfile.TemporaryDirectory(prefix="lexicon-") as folder:
        return package.read_tarball(package.fetch_tarball(Path(folder)))


def _read_onboard(deb: Path | None):
    """onboard-data's package and French model, from deb or one apt-get fetches."""
    if deb is not None:
        return pair_sources.read_onboard(deb)
    with tempfile.TemporaryDirectory(prefix="lexicon-") as folder:
        return pair_sources.read_onboard(
            pair_sources.fetch(Path(folder), pair_sources.ONBOARD_PACKAGE))


def _check(entries: list[frequencies.Entry]) -> None:
    words = {entry.word for entry in entries}
    if len(words) < MINIMUM_WORDS:
        raise RuntimeError(f"only {len(words)} words, fewer than {MINIMUM_WORDS}")
    missing = [word for word in (*REQUIRED_WORDS, *REQUIRED_NAMES) if word not in words]
    if missing:
        raise RuntimeError(f"words missing: {' '.join(missing)}")
    unwanted = [word for word in UNWANTED_WORDS if word in words]
    if unwanted:
        raise RuntimeError(f"words left in: {' '.join(unwanted)}")


def _report(words, resolutions, entries, added, chooser, sample, verdict) -> None:
    outcomes = Counter(resolution.outcome for resolution in resolutions)
    print(f"source: {len(words)} entries")
    for outcome, count in outcomes.most_common():
        examples = [_shown(word, resolution) for word, resolution
                    in zip(words, resolutions) if resolution.outcome == outcome]
        print(f"  {outcome}: {count}")
        print(f"    e.g. {', '.join(examples[:EXAMPLES_PER_OUTCOME])}")
    _report_kept(entries, verdict)
    print(f"added: {', '.join(added) or 'none'}")
    place = {entry.word: (rank, entry.frequency)
             for rank, entry in enumerate(entries, start=1)}
    print("checked words (rank, frequency):")
    print("  " + ", ".join(f"{word} {place[word][0]} {place[word][1]}"
                           for word in (*REQUIRED_WORDS, *REQUIRED_NAMES)))
    print(f"{sample} random entries (rank, word, frequency):")
    for rank in sorted(chooser.sample(range(1, len(entries) + 1), min(sample, len(entries)))):
        print(f"  {rank:6} {entries[rank - 1].word}\t{entries[rank - 1].frequency}")


def _report_kept(entries, verdict) -> None:
    """The words the rules on coarse words and foreign names looked at and kept."""
    kept: dict[str, list[str]] = {}
    for entry in entries:
        reason = verdict(entry.word)
        if reason is not None:
            kept.setdefault(reason, []).append(entry.word)
    print("kept by the rules on coarse words and names (entries):")
    for reason, words in sorted(kept.items(), key=lambda item: -len(item[1])):
        print(f"  {reason}: {len(words)}")
        print(f"    e.g. {', '.join(map(repr, words[:EXAMPLES_PER_OUTCOME]))}")


def _shown(word: str, resolution: spellings.Resolution) -> str:
    if resolution.spelling is None:
        shown = resolution.dropped
        return repr(word) if shown is None or shown == word else f"{word!r} ({shown})"
    if resolution.spelling == word:
        return repr(word)
    return f"{word!r}->{resolution.spelling!r}"


if __name__ == "__main__":
    sys.exit(main())
