# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which spelling of each source word the lexicon keeps, or why it drops the word.

The source is lower-cased subtitle text: names and acronyms lost their capitals,
and a capital at a sentence start often lost its accent ("Ecoute", "Ca") or its
ligature ("Oeuvre"). Hunspell decides; the source only proposes.
"""

import re
import unicodedata
from dataclasses import dataclass

from hunspell_judgements import Judgements

KEPT = "kept as written"
CAPITALISED = "kept with its capitals"
MERGED = "merged into its accepted spelling"
NUMBER = "dropped: number"
SIGNS = "dropped: signs other than letters, ' and -"
CODEPAGE = "dropped: outside Windows-1252"
REJECTED = "dropped: rejected by Hunspell"

# Letters, joined by apostrophes or hyphens, possibly ending in an elision ("l'").
_WORD = re.compile(r"[^\W\d_]+(?:[-'][^\W\d_]+)*'?")
_STEM = re.compile(r"(?:^|\s)st:(\S+)")
_LIGATURES = str.maketrans({"œ": "oe", "æ": "ae"})


@dataclass(frozen=True)
class Resolution:
    spelling: str | None  # None when the word is dropped
    outcome: str
    dropped: str | None = None  # the spelling a word dropped for its sense would have had


def resolve(words: list[str], judgements: Judgements) -> list[Resolution]:
    """The resolution of each word, in the order given (most frequent first)."""
    alone = [_resolve_alone(word, judgements) for word in words]
    targets: dict[str, str] = {}
    for resolution in alone:
        if resolution.outcome == KEPT:
            targets.setdefault(variant_key(resolution.spelling), resolution.spelling)
    resolutions = []
    for word, resolution in zip(words, alone):
        target = targets.get(variant_key(word))
        # The accepted spelling of a kept word beats any reading of a word rejected
        # as written: "ca" is "ça" typed bare far more often than the acronym "CA".
        if (target is not None and resolution.outcome in (CAPITALISED, REJECTED)
                and not _is_word(word, judgements)):
            resolution = Resolution(target, MERGED)
        resolutions.append(resolution)
    return resolutions


def spellings_to_judge(words: list[str]) -> set[str]:
    spellings: set[str] = set()
    for word in words:
        if form_fault(word) is None:
            for spelling in (word, *capital_forms(word)):
                spellings.add(spelling)
                spellings.add(_elided_tail(spelling))
    return spellings


def form_fault(word: str) -> str | None:
    if any(c.isdigit() for c in word):
        return NUMBER
    if not _WORD.fullmatch(word):
        return SIGNS
    try:
        word.encode("cp1252")
    except UnicodeEncodeError:
        return CODEPAGE
    return None


def capital_forms(word: str) -> list[str]:
    """The ways to capitalise word, likeliest first: French capitalises every part
    of a compound name ("Jean-Pierre", "États-Unis"), then "France", then "OK"."""
    forms = ["-".join(part[:1].upper() + part[1:] for part in word.split("-")),
             word[:1].upper() + word[1:],
             word.upper()]
    return [form for i, form in enumerate(forms) if form != word and form not in forms[:i]]


def variant_key(spelling: str) -> str:
    """Equal for spellings that differ only in case, in the first letter's accent, or
    in œ and æ written out: the ways a capital at a sentence start gets typed."""
    lower = spelling.lower().translate(_LIGATURES)
    first = unicodedata.normalize("NFD", lower[:1])[:1]
    return first + lower[1:]


def _resolve_alone(word: str, judgements: Judgements) -> Resolution:
    fault = form_fault(word)
    if fault is not None:
        return Resolution(None, fault)
    capitals = [form for form in capital_forms(word) if is_capital_entry(form, judgements)]
    if _is_word(word, judgements):
        # "jean-pierre" passes as two common nouns; the dictionary has "Jean-Pierre".
        if capitals and not judgements.analyses(word):
            return Resolution(capitals[0], CAPITALISED)
        return Resolution(word, KEPT)
    if any(_is_numeral(form, judgements) for form in (word, *capital_forms(word))):
        return Resolution(None, NUMBER)
    if capitals:
        return Resolution(capitals[0], CAPITALISED)
    return Resolution(None, REJECTED)


def _is_word(spelling: str, judgements: Judgements) -> bool:
    if not judgements.accepts(spelling) or _is_numeral(spelling, judgements):
        return False
    # Hunspell accepts any accepted word followed by an apostrophe ("maison'"):
    # only a real elision, a dictionary entry of its own, ends a kept word.
    return not spelling.endswith("'") or bool(judgements.analyses(_elided_tail(spelling)))


def is_capital_entry(spelling: str, judgements: Judgements) -> bool:
    """Whether the dictionary has spelling with these capitals. Hunspell also accepts
    capitals pieced together across hyphens ("At-il") and any word in capitals
    ("MCKENNA" for "McKenna"): neither has an analysis of that very spelling."""
    analyses = judgements.analyses(spelling)
    if not analyses or not _is_word(spelling, judgements):
        return False
    return not spelling.isupper() or any(_stem(analysis) == spelling for analysis in analyses)


def _is_numeral(spelling: str, judgements: Judgements) -> bool:
    analyses = judgements.analyses(spelling)
    return bool(analyses) and all("po:nbro" in analysis for analysis in analyses)


def _stem(analysis: str) -> str:
    match = _STEM.search(analysis)
    return match.group(1) if match else ""


def _elided_tail(spelling: str) -> str:
    """The last hyphenated part: "t'" of "va-t'", the whole of "l'"."""
    return spelling.rsplit("-", 1)[-1]
