# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts of which character follows which context, the contexts up to ORDER - 1
characters long, every character a byte of Windows-1252. A text is counted as
written; a word of a list is counted between spaces as often as its weight says.
The file keeps those counts for the longest contexts only; a shorter context, which
the program weighs in beside a longer one, counts instead after how many different
characters the two were seen (Kneser and Ney's continuation counts), so that a
character seen often but only after one context ("z" of "chez") weighs little elsewhere."""

from collections import defaultdict

# Measured on the texts of tools/rate/texts with continuation counts: 2.49 bits a
# character at order 5, 2.50 at 6, 2.57 at 7 (with the plain counts 2.68, 2.76, 2.94).
ORDER = 5
# A line's start: the text before the first character, and after a line break.
LINE_START = "\n"


def alphabet() -> bytes:
    """Every character the keyboards can type: the line break and each printable
    character of Windows-1252, by byte."""
    signs = []
    for byte in range(0x20, 0x100):
        if byte == 0x7F:
            continue
        try:
            character = bytes([byte]).decode("cp1252")
        except UnicodeDecodeError:
            continue
        if character.isprintable() or character == "\xa0":
            signs.append(byte)
    return bytes([0x0A] + signs)


ALPHABET = alphabet()
_TYPABLE = frozenset(bytes([byte]).decode("cp1252") for byte in ALPHABET)


def typable(text: str) -> str:
    """text with every character no key types (a tab, a sign outside Windows-1252)
    read as a space."""
    return "".join(character if character in _TYPABLE else " " for character in text)


class Counts:
    """For each context (a string of up to ORDER - 1 characters), how often each
    character followed it."""

    def __init__(self, order: int = ORDER):
        self.order = order
        self.following: dict[str, dict[str, int]] = defaultdict(lambda: defaultdict(int))
        # For the shorter contexts: the characters seen before each (context, character),
        # and how often the context began what was counted, with nothing before it.
        self.before: dict[str, dict[str, set[str]]] = defaultdict(lambda: defaultdict(set))
        self.starting: dict[str, dict[str, int]] = defaultdict(lambda: defaultdict(int))

    def add(self, sequence: str, weight: int = 1, first: int = 1) -> None:
        """Counts each character of sequence from index first on after each context
        ending right before it inside sequence, weight times."""
        sequence = typable(sequence)
        for index in range(first, len(sequence)):
            character = sequence[index]
            for length in range(0, min(self.order - 1, index) + 1):
                context = sequence[index - length:index]
                self.following[context][character] += weight
                if length == self.order - 1:
                    continue
                if index > length:
                    self.before[context][character].add(sequence[index - length - 1])
                else:
                    self.starting[context][character] += weight

    def add_text(self, text: str) -> None:
        """Each line of text as a sentence: its characters after the line's start,
        then the space that goes on to the next one."""
        for line in text.splitlines():
            line = line.strip()
            if line:
                self.add(LINE_START + line + " ")

    def add_words(self, weighted: list[tuple[str, int]]) -> None:
        """Each run of words (a word, or a word and the one after it) after a space:
        its letters and the space that ends it, unless it ends elided ("l'")."""
        for words, weight in weighted:
            self.add(" " + words + ("" if words.endswith("'") else " "), weight)

    def modelled(self) -> dict[str, dict[str, int]]:
        """The counts the file keeps: as counted after the longest contexts, after a
        shorter one the characters seen before it, and the times it began a run."""
        counts: dict[str, dict[str, int]] = {}
        for context, following in self.following.items():
            if len(context) == self.order - 1:
                counts[context] = dict(following)
                continue
            counts[context] = {
                character: len(self.before[context][character]) +
                self.starting[context][character]
                for character in following}
        return counts

    def pruned(self, minimum: int) -> dict[str, dict[str, int]]:
        """The file's counts with those under minimum dropped from contexts of two
        characters or more, and the contexts left with nothing dropped, unless a longer
        context still needs them on its way."""
        kept: dict[str, dict[str, int]] = {}
        for context, following in self.modelled().items():
            if len(context) < 2:
                kept[context] = dict(following)
                continue
            left = {character: count for character, count in following.items()
                    if count >= minimum}
            if left:
                kept[context] = left
        for context in list(kept):
            for start in range(1, len(context)):
                kept.setdefault(context[start:], {})
        return kept


def scaled(weighted: list[tuple[str, float]], total: int) -> list[tuple[str, int]]:
    """The weights made whole numbers that add up to about total, each at least 1."""
    whole = sum(weight for _, weight in weighted)
    if whole <= 0:
        return []
    return [(words, max(1, round(weight * total / whole))) for words, weight in weighted]
