# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The text of resources/paires-fr.txt: a commented header, then the pairs."""

import textwrap
from pathlib import Path

from pair_counts import PER_WORDS, Pair
from pair_sources import DASHER_TEXT, ONBOARD_MODEL, Package


def header(dasher: Package, onboard: Package, minimum_occurrences: int) -> list[str]:
    paragraphs = [
        "Letrano's French word pairs: how often a word of resources/lexique-fr.txt is "
        "written right after another in one sentence, which ranks the words offered "
        "after a previous word. Made by tools/lexicon/build_pairs.py: run it again "
        "rather than editing this file.",
        'Format: UTF-8. After these comment lines, one "previous<TAB>word<TAB>count" '
        "per line, each pair once, sorted by previous word then word (by code points); "
        f"a count is per {PER_WORDS:,} words of the sources.",
        f"Text: {DASHER_TEXT} of the Debian package {dasher.name} {dasher.version} "
        f"(sha256 {dasher.sha256}), the French training text of Dasher. "
        f"Copyright (C) {_joined(dasher.copyright)}. Distributed under the GNU General "
        "Public License, version 2 or (at your option) any later version (GPL-2+, "
        "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html).",
        f"Model: the bigrams of {ONBOARD_MODEL} of the Debian package {onboard.name} "
        f"{onboard.version} (sha256 {onboard.sha256}), Onboard's French language model. "
        f"Copyright {_joined(onboard.copyright)}. Distributed under the GNU General "
        "Public License, version 3 or (at your option) any later version (GPL-3+, "
        "https://www.gnu.org/licenses/gpl-3.0.html).",
        "This file is a work based on both, counted and filtered here, and is "
        "distributed under the GNU General Public License, version 3 or later "
        "(GPL-3+), as both allow.",
        "Words: read as Letrano reads the notepad: runs of letters with ' ’ or - "
        "inside, the run whole when the lexicon has it in some case, else its elisions "
        "split off (\"l'\", \"qu'\"). A pair is two words in a row with no sentence end "
        "(. ! ? … line break) nor digit between them; a bigram of the model, its first "
        "token's last word and its second token's first. A word counts for the lexicon "
        "word spelt so, else for the most frequent one that differs in case only, else "
        "for the one the lexicon merged its spelling into (\"coeur\" for \"cœur\"). "
        "Pairs with a word the lexicon lacks are dropped.",
        "Counts: each source's count of a pair divided by the words of its text (the "
        "model's: the sum of its unigrams' counts), the mean over the sources that "
        f"list the pair, per {PER_WORDS:,} words, rounded, at least 1. "
        + _kept(minimum_occurrences),
    ]
    lines = []
    for i, paragraph in enumerate(paragraphs):
        if i:
            lines.append("#")
        lines.extend("# " + line for line in textwrap.wrap(
            paragraph, width=86, break_long_words=False, break_on_hyphens=False))
    return lines


def ordered(counts: dict[Pair, int]) -> list[tuple[Pair, int]]:
    return sorted(counts.items())


def write(path: Path, header_lines: list[str], counts: dict[Pair, int]) -> None:
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for line in header_lines:
            out.write(line + "\n")
        for (previous, word), count in ordered(counts):
            out.write(f"{previous}\t{word}\t{count}\n")


def _kept(minimum_occurrences: int) -> str:
    if minimum_occurrences <= 1:
        return "Every pair counted is kept."
    return f"Kept: the pairs that a source counted at least {minimum_occurrences} times."


def _joined(holders: str) -> str:
    return "; ".join(holders.splitlines())
