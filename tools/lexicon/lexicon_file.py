# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The text of resources/lexique-fr.txt: a commented header, then the entries."""

import textwrap
from pathlib import Path

import coarse_words
import reference_lists
from coarse_words import CoarseWords
from exclusions import FRENCH_ACRONYMS
from frequencies import ADDED_WORDS, FORMULA, Entry
from pair_sources import ONBOARD_MODEL, Package
from written_case import LEAST_CAPITALS, NAME_RATIO
from word_source import GIVEN_NAMES_MEMBER, PACKAGE, WORDS_MEMBER, WordSource


def header(source: WordSource, coarse: CoarseWords, dictionary: str,
           lists: dict[str, str], added: list[str], onboard: Package) -> list[str]:
    """The comment lines of the file. dictionary: Hunspell's French dictionary and
    its version; lists: the Debian packages and versions of each list of
    reference_lists; onboard: the package whose French model tells names."""
    by_reason: dict[str, list[str]] = {}
    for word, anchor, reason in ADDED_WORDS:
        if word in added:
            by_reason.setdefault(reason, []).append(f'"{word}" as "{anchor}"')
    added_text = "; ".join(f"{', '.join(counted)} ({reason})"
                           for reason, counted in by_reason.items())
    acronyms = ", ".join(f'"{acronym}"' for acronym in FRENCH_ACRONYMS)
    # A paragraph is wrapped; a list of lines, a notice, is quoted as it is.
    paragraphs: list[str | list[str]] = [
        "Letrano's French lexicon: the words offered as completions, each with an "
        "estimate of how often it is written. Made by tools/lexicon/build_lexicon.py: "
        "run it again rather than editing this file.",
        'Format: UTF-8. After these comment lines, one "word<TAB>frequency" per line, '
        "by decreasing frequency, each word once.",
        f"Words and their ranks: {WORDS_MEMBER.removeprefix('package/')} of the npm "
        f"package {PACKAGE} {source.version}, the most frequent French words of the "
        f"subtitles of OpenSubtitles 2024. Tarball sha256: {source.sha256}.",
        "Contains information from OpenSubtitles 2024 (OPUS, Helsinki-NLP, "
        "https://opus.nlpl.eu/), which is made available under the ODC Attribution "
        "License (ODC-BY 1.0, https://opendatacommons.org/licenses/by/1-0/). The "
        "original data is attributed to the subtitle contributors and rights holders. "
        "The word list is a processed derivative made by zxcvbn-ts (tokenized, counted, "
        "normalized, filtered), filtered, merged and given frequencies here.",
        "Spelling filter: Hunspell with the French dictionary \"classique\" "
        f"{dictionary} of the Dicollecte contributors (https://grammalecte.net/), under the "
        "Mozilla Public License 2.0 (https://mozilla.org/MPL/2.0/). It decided which "
        "words are kept and how they are spelt; it added no word.",
        f"Coarse and offensive words: {coarse_words.LIST_MEMBER.removeprefix('package/')} "
        f"of the npm package {coarse_words.PACKAGE} {coarse.version}. Tarball sha256: "
        f"{coarse.sha256}. Its notice:",
        coarse.licence.splitlines(),
        "English and French names: the English word lists of the Debian packages "
        f"{lists['English word lists']} (SCOWL, by Kevin Atkinson); the French name "
        f"days {reference_lists.NAME_DAYS.name} of the Debian package "
        f"{lists['French name days']} (BSD licence); "
        f"{GIVEN_NAMES_MEMBER.removeprefix('package/')} of {PACKAGE} {source.version}, "
        "first names given in France (MIT License); the names of aspell's French "
        f"dictionary {reference_lists.ASPELL_DICTIONARY}, Debian package "
        f"{lists['French names']} (GNU GPL 2). They and the coarse words decided which "
        "words are dropped; they added no word.",
        "Capitals of names: the unigrams of "
        f"{ONBOARD_MODEL} of the Debian package {onboard.name} {onboard.version} (sha256 "
        f"{onboard.sha256}), Onboard's French language model. Copyright "
        f"{'; '.join(onboard.copyright.splitlines())}. Distributed under the GNU General Public "
        "License, version 3 or (at your option) any later version (GPL-3+, "
        "https://www.gnu.org/licenses/gpl-3.0.html). It decided which words keep "
        "capitals; it added no word.",
        "Kept: the words Hunspell accepts that Windows-1252 can hold, in lower case when "
        'it accepts them so, even if they are names too ("dieu", "pierre"), unless '
        "Hunspell and aspell's French dictionary have them as names and Onboard's model "
        f"writes them so at least {NAME_RATIO} times as often as in lower case and at "
        f'least {LEAST_CAPITALS:,} times ("Japon", "Paris", "Noël"). A word Hunspell '
        'accepts only with capitals keeps them ("France", "OK"), and so does one it '
        "accepts only piece by piece across hyphens when the dictionary has it with "
        'capitals ("Jean-Pierre"). A word ending in an apostrophe is kept when its '
        """elided part is a dictionary entry ("l'", "jusqu'", "va-t'"). A word rejected as """
        "written that differs from a kept word only by its first letter's accent or by "
        'œ or æ written out ("ca", "coeur") adds its count to that word. Dropped: '
        "numbers, words with signs other than letters, apostrophes and hyphens, words "
        "Hunspell rejects.",
        "Dropped as well, though Hunspell accepts them (the program learns a word once "
        "its user writes it): the coarse and offensive words of the list above and the "
        'words Hunspell derives from them alone ("enfoirés"), but for those of the list '
        'whose ordinary sense a writer needs ("sale", "manche", "punaise"); and the English '
        "and foreign names and acronyms of the subtitles.",
        "Of the words with capitals, a first name or surname stays when the name days "
        'have it, or each of its parts ("Paul", "Jean-Pierre"); or, when the English lists '
        "have it neither as written nor in lower case, when it is a first name given in "
        'France or has a letter English lacks ("Chloé", "Cléopâtre"). Another name, '
        "acronym or word stays when the English lists have it neither as written nor in "
        'lower case ("Londres"), when aspell\'s French dictionary has it ("France", '
        '"Chicago"), or when it is a French acronym that English has for something else '
        f'({acronyms}). Titles and interjections stay ("Mme", "OK"). The rest is dropped as '
        'English or foreign ("James", "Jane", "City", "CIA", "Midwest"). A lower-case word '
        'Hunspell accepts is French, even if English has it too ("restaurant", "question"), '
        'but for the halves of a locution of another language that Hunspell has as words '
        'and French writes only whole ("feng" of "feng shui").',
        f"Frequency: the source only ranks its words. {FORMULA}",
    ]
    if added:
        paragraphs.append(
            "Counted as another word, being missing from the source or far below their "
            f"place there: {added_text}.")
    lines = []
    for i, paragraph in enumerate(paragraphs):
        if i:
            lines.append("#")
        if isinstance(paragraph, list):
            lines.extend(f"# {line}".rstrip() for line in paragraph)
            continue
        lines.extend("# " + line for line in textwrap.wrap(
            paragraph, width=86, break_long_words=False, break_on_hyphens=False))
    return lines


def write(path: Path, header_lines: list[str], entries: list[Entry]) -> None:
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for line in header_lines:
            out.write(line + "\n")
        for entry in entries:
            out.write(f"{entry.word}\t{entry.frequency}\n")
