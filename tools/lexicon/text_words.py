# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text's words as Letrano's predictor reads the notepad (predict/TextScan, Letters,
Vocabulary): runs of letters with ' ’ - inside, elisions split off, and the stretches
within which two words in a row make a pair."""

from collections.abc import Callable, Iterator

# Windows-1252's letters beyond ASCII (predict/Letters.cpp); × and ÷ are signs.
_CP1252_LETTERS = frozenset("ŠŒŽšœžŸ" + "".join(
    chr(c) for c in range(0xC0, 0x100) if chr(c) not in "×÷"))
_APOSTROPHES = "'’"
_JOINERS = _APOSTROPHES + "-"
# . ! ? … and line breaks, NEL and the Unicode separators among them.
_SENTENCE_ENDS = frozenset(".!?…\n\r\v\f\x85\u2028\u2029")
_DIGITS = frozenset("0123456789")


def is_letter(character: str) -> bool:
    """A letter of Windows-1252 as the program counts them, or one of another script:
    the notepad never holds those, but they belong to a word the lexicon lacks."""
    if character.isascii():
        return character.isalpha()
    if character in _CP1252_LETTERS:
        return True
    try:
        character.encode("cp1252")
    except UnicodeEncodeError:
        return character.isalpha()
    return False


def stretches(text: str) -> Iterator[list[str]]:
    """The runs of letters and joiners of text, in order, in stretches that a sentence
    end or a digit closes: only the runs of one stretch can make pairs. A run starts at
    its first letter; ’ is written '."""
    stretch: list[str] = []
    run: list[str] = []
    for character in text + "\n":
        if is_letter(character) or (run and character in _JOINERS):
            run.append("'" if character in _APOSTROPHES else character)
            continue
        if run:
            stretch.append("".join(run))
            run = []
        if character in _SENTENCE_ENDS or character in _DIGITS:
            if stretch:
                yield stretch
            stretch = []


def words_of(run: str, knows: Callable[[str], bool]) -> list[str]:
    """The words of a run: the run whole when it is known ("aujourd'hui"), else its
    elisions split off one by one ("l'", "qu'"); a trailing apostrophe that ends no
    known word is a quote and is dropped, and so is a trailing hyphen."""
    words = []
    while run:
        if knows(run):
            words.append(run)
            break
        apostrophe = run.find("'")
        if apostrophe < 0 or apostrophe + 1 == len(run):
            words.append(run.rstrip(_JOINERS))
            break
        words.append(run[:apostrophe + 1])
        run = run[apostrophe + 1:]
    return [word for word in words if word and is_letter(word[0])]


def word_sequences(text: str, knows: Callable[[str], bool]) -> Iterator[list[str]]:
    """The words of text in the stretches within which they pair."""
    for stretch in stretches(text):
        yield [word for run in stretch for word in words_of(run, knows)]
