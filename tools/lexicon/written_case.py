# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which lower-case words of the subtitles are names that French writes with a capital.

The source lost its capitals, and Hunspell accepts many names in lower case too, for
a sense of their own that is seldom written ("japon", a porcelain; "noël", a carol).
Written French decides: the words of Onboard's French model (onboard-data), counted
in a large text that kept its capitals. A word is kept with its capitals when the
dictionary has it so, aspell's French dictionary has it among its names, and that
text writes it so at least NAME_RATIO times as often as in small letters, and at
least LEAST_CAPITALS times: "Japon", "Chine", "Paris", "Noël", "Robert". The words
that both are left as they are ("dieu", "pierre", "internet", "terre").
"""

from dataclasses import replace

from hunspell_judgements import Judgements
from spellings import KEPT, Resolution, capital_forms, is_capital_entry

WRITTEN_CAPITALS = "kept with the capitals written French gives it"
# "Dieu" is written 2.3 times as often as "dieu", "Pierre" 2.1 times as "pierre": both
# senses are common. "Japon" has no small-letter use there, "Paris" one in 200.
NAME_RATIO = 3
# Fewer, and a rare name of the text would outweigh a word the subtitles have often.
LEAST_CAPITALS = 1000


def written_counts(unigrams: dict[tuple[str, ...], int]) -> dict[str, int]:
    """The count of each spelling of a model's unigrams, as written."""
    return {words[0]: count for words, count in unigrams.items()}


def capitalise(resolutions: list[Resolution], judgements: Judgements,
               french_names: frozenset[str], counts: dict[str, int]) -> list[Resolution]:
    """resolutions, in which each word kept in small letters that written French
    writes as a name takes the capitals, and so do the spellings merged into it."""
    renamed: dict[str, str] = {}
    for resolution in resolutions:
        spelling = resolution.spelling
        if (resolution.outcome == KEPT and spelling is not None
                and spelling == spelling.lower() and spelling not in renamed):
            name = _written_name(spelling, judgements, french_names, counts)
            if name is not None:
                renamed[spelling] = name
    capitalised = []
    for resolution in resolutions:
        name = renamed.get(resolution.spelling or "")
        if name is not None:
            outcome = WRITTEN_CAPITALS if resolution.outcome == KEPT else resolution.outcome
            resolution = replace(resolution, spelling=name, outcome=outcome)
        capitalised.append(resolution)
    return capitalised


def _written_name(spelling: str, judgements: Judgements, french_names: frozenset[str],
                  counts: dict[str, int]) -> str | None:
    for form in capital_forms(spelling):
        if form in french_names and is_capital_entry(form, judgements):
            written = counts.get(form, 0)
            if written >= LEAST_CAPITALS and written >= NAME_RATIO * counts.get(spelling, 0):
                return form
            return None
    return None
