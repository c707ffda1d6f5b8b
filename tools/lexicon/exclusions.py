# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Words Hunspell accepts that the lexicon leaves out all the same: coarse and
offensive words, and the English and foreign names and acronyms that subtitles of
American films are full of ("James", "CIA", "City").

The program learns a word once its user writes it, and offers it from then on.
Leaving out a name someone needs costs them that name typed once; keeping a foreign
one costs every user a place on the strip, again and again. Only words Hunspell
takes with capitals are judged English or foreign: a lower-case word it accepts is
French, even when English has it too ("restaurant", "question").
"""

import re
from dataclasses import dataclass, replace

from coarse_words import ORDINARY_WORDS
from hunspell_judgements import Judgements
from spellings import Resolution

COARSE = "dropped: coarse or offensive"
ENGLISH_NAME = "dropped: first name or surname English has"
UNKNOWN_NAME = "dropped: first name or surname not known as French"
ENGLISH_WORD = "dropped: other name, acronym or word English has"
LOCUTION_HALF = "dropped: half of a locution of another language"
DROPPED = (COARSE, ENGLISH_NAME, UNKNOWN_NAME, ENGLISH_WORD, LOCUTION_HALF)

# Why a word that one of the rules looks at is kept, for the report.
ORDINARY = "kept: ordinary word of the coarse list"
NAME_DAY = "kept: first name of the French name days"
GIVEN_NAME = "kept: first name given in France that English lacks"
FRENCH_LETTERS = "kept: name spelt with a letter English lacks"
FRENCH_NAME = "kept: name of aspell's French dictionary that English has too"
FRENCH_ACRONYM = "kept: French acronym that English has for something else"

# English lists have these for another meaning: the French one is as common.
FRENCH_ACRONYMS = {
    "IA": "intelligence artificielle (Iowa's abbreviation in English)",
    "MST": "maladie sexuellement transmissible (Mountain Standard Time)",
    "COD": "complément d'objet direct (cash on delivery)",
}

# Hunspell has each half of these locutions as a word of its own, so that it accepts
# the locution written in two words; French writes neither half alone, and the
# subtitles have them as Chinese names ("Feng"), in lower case like all their words.
LOCUTION_HALVES = {
    "feng": "feng shui",
    "shui": "feng shui",
}

_FIELD = re.compile(r"(?:^|\s)(st|po):(\S+)")
# Titles ("Mme", "Dr") and interjections ("OK") are no names: they are kept.
_NOT_NAMES = {"titr", "interj"}
_PEOPLE = {"prn", "patr"}  # first names, surnames


@dataclass(frozen=True)
class References:
    """What the rules go by; every set but english and french_names in lower case."""
    coarse: frozenset[str]        # coarse and offensive words
    english: frozenset[str]       # English words and names, as English lists write them
    name_days: frozenset[str]     # first names of the French name days, capitalised
    given_names: frozenset[str]   # first names given in France
    french_names: frozenset[str]  # names and acronyms of aspell's French dictionary


def exclude(resolutions: list[Resolution], judgements: Judgements,
            references: References) -> list[Resolution]:
    """resolutions, in which each word the lexicon would keep but leaves out is now
    dropped, for the reason of the rule that drops it."""
    verdicts: dict[str, str | None] = {}
    excluded = []
    for resolution in resolutions:
        spelling = resolution.spelling
        if spelling is not None:
            if spelling not in verdicts:
                verdicts[spelling] = verdict(spelling, judgements, references)
            if verdicts[spelling] in DROPPED:
                resolution = replace(resolution, spelling=None, outcome=verdicts[spelling],
                                     dropped=spelling)
        excluded.append(resolution)
    return excluded


def verdict(spelling: str, judgements: Judgements, references: References) -> str | None:
    """The rule that drops spelling, that of the rule that keeps it though another
    would drop it, or None when no rule looks at it."""
    lower = spelling.lower()
    if lower in references.coarse:
        return ORDINARY if lower in ORDINARY_WORDS else COARSE
    if lower in LOCUTION_HALVES:
        return LOCUTION_HALF
    stems, kinds = _fields(judgements.analyses(spelling))
    # "enfoirés", "emmerde": every reading Hunspell has of them comes from a coarse word.
    if stems and all(stem.lower() in references.coarse and stem.lower() not in ORDINARY_WORDS
                     for stem in stems):
        return COARSE
    if spelling == lower or kinds & _NOT_NAMES:
        return None
    english = spelling in references.english or lower in references.english
    if kinds & _PEOPLE:
        if all(part in references.name_days for part in spelling.split("-")):
            return NAME_DAY
        if english:
            return ENGLISH_NAME
        if lower in references.given_names:
            return GIVEN_NAME
        if not spelling.isascii():
            return FRENCH_LETTERS
        return UNKNOWN_NAME
    if not english:
        return None
    if spelling in references.french_names:
        return FRENCH_NAME
    if spelling in FRENCH_ACRONYMS:
        return FRENCH_ACRONYM
    return ENGLISH_WORD


def _fields(analyses: list[str]) -> tuple[list[str], set[str]]:
    """The stem of each of Hunspell's analyses ("" for one without), and the parts of
    speech ("prn", "nom") of them all."""
    stems = []
    kinds: set[str] = set()
    for analysis in analyses:
        fields = _FIELD.findall(analysis)
        stems.append(next((value for name, value in fields if name == "st"), ""))
        kinds.update(value for name, value in fields if name == "po")
    return stems, kinds
