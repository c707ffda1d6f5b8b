# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The words of resources/lexique-fr.txt, and which of them a spelling of a text
counts for."""

from pathlib import Path

from spellings import variant_key


class LexiconSpellings:
    """words: the lexicon's words, most frequent first."""

    def __init__(self, words: list[str]):
        self._words = set(words)
        self._lower: dict[str, str] = {}
        self._variants: dict[str, str] = {}
        for word in words:
            self._lower.setdefault(word.lower(), word)
            self._variants.setdefault(variant_key(word), word)

    def __len__(self) -> int:
        return len(self._words)

    def knows(self, run: str) -> bool:
        """Whether the predictor takes the run as one word: the lexicon has it in some
        case ("Aujourd'hui")."""
        return run.lower() in self._lower

    def word_for(self, spelling: str) -> str | None:
        """The lexicon word spelling counts for: itself, else the most frequent word
        that differs from it in case only ("Le" at a sentence start, "Seconde" in a
        name), else the one it is merged into as the lexicon merged it ("coeur" into
        "cœur", "Etat" into "état"). None when the lexicon has no such word."""
        if spelling in self._words:
            return spelling
        return self._lower.get(spelling.lower()) or self._variants.get(variant_key(spelling))


def read(path: Path) -> LexiconSpellings:
    words = []
    with open(path, encoding="utf-8") as lexicon:
        for line in lexicon:
            if line.startswith("#"):
                continue
            word, tab, _ = line.rstrip("\n").partition("\t")
            if tab:
                words.append(word)
    return LexiconSpellings(words)
