# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How often each pair of lexicon words is written one after the other, from a text
and from a model's bigrams, merged into counts per PER_WORDS words."""

from collections import Counter
from dataclasses import dataclass

from lexicon_spellings import LexiconSpellings
from pair_sources import Model, is_marker
from text_words import word_sequences

PER_WORDS = 100_000_000

Pair = tuple[str, str]


@dataclass(frozen=True)
class SourceCounts:
    pairs: Counter[Pair]  # in the lexicon's spellings
    tokens: int  # the words of the source's text, in the lexicon or not


def text_pairs(text: str, lexicon: LexiconSpellings) -> SourceCounts:
    """The pairs of the text whose two words the lexicon has."""
    pairs: Counter[Pair] = Counter()
    tokens = 0
    for words in word_sequences(text, lexicon.knows):
        tokens += len(words)
        spelt = [lexicon.word_for(word) for word in words]
        for previous, word in zip(spelt, spelt[1:]):
            if previous is not None and word is not None:
                pairs[previous, word] += 1
    return SourceCounts(pairs, tokens)


def model_pairs(model: Model, lexicon: LexiconSpellings) -> SourceCounts:
    """The bigrams of the model read as pairs: the last word of the first token and
    the first of the second, when the lexicon has both and nothing parts them."""
    pairs: Counter[Pair] = Counter()
    for (first, second), count in model.ngrams.get(2, {}).items():
        if is_marker(first) or is_marker(second):
            continue
        pair = _boundary_pair(first, second, lexicon)
        if pair is not None:
            pairs[pair] += count
    return SourceCounts(pairs, model.tokens())


def merge(sources: list[SourceCounts], minimum_occurrences: int) -> dict[Pair, int]:
    """Each pair that a source saw at least minimum_occurrences times, counted per
    PER_WORDS words: the mean of the rates of the sources that list it, since a source
    that lists a pair says how often it is written and one that does not says nothing
    (a model keeps only some of its pairs). At least 1."""
    rates: dict[Pair, list[float]] = {}
    frequent: set[Pair] = set()
    for source in sources:
        for pair, count in source.pairs.items():
            rates.setdefault(pair, []).append(count / source.tokens)
            if count >= minimum_occurrences:
                frequent.add(pair)
    return {pair: max(1, round(sum(rates[pair]) / len(rates[pair]) * PER_WORDS))
            for pair in frequent}


def _boundary_pair(first: str, second: str, lexicon: LexiconSpellings) -> Pair | None:
    joined = list(word_sequences(f"{first} {second}", lexicon.knows))
    before = sum(len(words) for words in word_sequences(first, lexicon.knows))
    if len(joined) != 1 or not 0 < before < len(joined[0]):
        return None
    previous = lexicon.word_for(joined[0][before - 1])
    word = lexicon.word_for(joined[0][before])
    return None if previous is None or word is None else (previous, word)
