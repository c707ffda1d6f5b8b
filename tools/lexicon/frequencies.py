# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Estimated frequencies: the source only ranks its words, the lexicon counts them."""

from collections import defaultdict
from dataclasses import dataclass

from spellings import Resolution

TOP_COUNT = 1_000_000

# Frequent words the source lacks: it holds no one-letter word, but for a rare
# decomposed "à". Each is counted as a word it holds, for the reason given.
_SUBTITLE_COUNTS = "about as frequent in OpenSubtitles 2018 counts"
ADDED_WORDS = (
    ("à", "et", _SUBTITLE_COUNTS),
    ("a", "l'", _SUBTITLE_COUNTS),
    ("y", "du", _SUBTITLE_COUNTS),
    ("ô", "hélas", "an estimate: no count at hand, both exclamations of poems, "
                   "prayers and period films"),
)

FORMULA = (f"A source word of rank r (1 = most frequent) counts {TOP_COUNT:,} / r "
           "(Zipf's law); spellings merged into one word add their counts; the sum "
           "is rounded to an integer, at least 1.")


@dataclass(frozen=True)
class Entry:
    word: str
    frequency: int


def estimate(resolutions: list[Resolution], added_words: tuple[tuple[str, str, str], ...]
             = ADDED_WORDS) -> tuple[list[Entry], list[str]]:
    """The entries by decreasing frequency, and the words of added_words that the
    source lacked or counted below their anchor.

    resolutions are in the source's rank order. Ties keep the order of each word's
    first rank; an added word follows its anchor.
    """
    counts: dict[str, float] = defaultdict(float)
    order: dict[str, float] = {}
    for rank, resolution in enumerate(resolutions, start=1):
        if resolution.spelling is not None:
            counts[resolution.spelling] += TOP_COUNT / rank
            order.setdefault(resolution.spelling, rank)
    added = []
    for word, anchor, _ in added_words:
        if anchor not in counts:
            raise RuntimeError(f"{word!r} is counted as {anchor!r}, which the list lacks")
        if counts.get(word, 0.0) < counts[anchor]:
            counts[word] = counts[anchor]
            order[word] = order[anchor] + 0.5
            added.append(word)
    frequency = {word: max(1, round(count)) for word, count in counts.items()}
    words = sorted(frequency, key=lambda word: (-frequency[word], order[word]))
    return [Entry(word, frequency[word]) for word in words], added
