# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian word lists that tell English and foreign names from French ones.

English: the word lists of wamerican and wbritish (SCOWL), names included.
French first names: the calendar of name days of the package calendar, the
first names a French calendar wishes a happy feast to ("Paul", "Sophie").
French names: those of aspell's French dictionary, aspell-fr, mostly places
under their French names ("Londres", "Allemagne", "Chicago").
"""

import os
import re
import shutil
import subprocess
from pathlib import Path

ENGLISH_LISTS = (Path("/usr/share/dict/american-english"),
                 Path("/usr/share/dict/british-english"))
NAME_DAYS = Path("/usr/share/calendar/fr_FR/calendar.fetes")
# The largest of aspell-fr's dictionaries: the smaller ones lack most of its names.
ASPELL_DICTIONARY = "fr-80"
DEBIAN_PACKAGES = {
    "English word lists": ("wamerican", "wbritish"),
    "French name days": ("calendar",),
    "French names": ("aspell-fr",),
}

# "01/03<TAB>Bonne fête aux Geneviève !": the name follows one of these openings.
_NAME_DAY = re.compile(r"\d\d/\d\d\t(?:Aujourd'hui, c'est la St\(e\) |N'oubliez pas les "
                       r"|Bonne fête aux |C'est la St )(?P<names>.+?) ?[.!]?")
# "Ailred (Aelred, Eilred, Elred)": other spellings of the same name.
_SPELLINGS = re.compile(r"\s*[,()]\s*")


def require_tools() -> None:
    missing = [str(path) for path in (*ENGLISH_LISTS, NAME_DAYS) if not path.is_file()]
    if shutil.which("aspell") is None:
        missing.append("aspell")
    if missing:
        # aspell-fr brings aspell along.
        packages = " ".join(p for group in DEBIAN_PACKAGES.values() for p in group)
        raise RuntimeError(f"missing: {', '.join(missing)}: apt-get install {packages}")


def english_words() -> frozenset[str]:
    """Every word of the English lists as they write it ("James", "city", "CIA")."""
    words: set[str] = set()
    for path in ENGLISH_LISTS:
        with open(path, encoding="utf-8") as lines:
            words.update(line.strip() for line in lines if not line.rstrip().endswith("'s"))
    words.discard("")
    return frozenset(words)


def name_days(text: str) -> frozenset[str]:
    """The first names of a calendar of name days in the format of calendar.fetes."""
    names: set[str] = set()
    for line in text.splitlines():
        match = _NAME_DAY.fullmatch(line.strip("\n"))
        if match is None:
            continue  # a comment, a directive, or a day without a name ("Galette des rois")
        for group in match.group("names").split(" et aux "):
            names.update(name for name in _SPELLINGS.split(group) if name)
    return frozenset(names)


def read_name_days(path: Path = NAME_DAYS) -> frozenset[str]:
    return name_days(path.read_text(encoding="utf-8"))


def french_dictionary_names(dictionary: str = ASPELL_DICTIONARY) -> frozenset[str]:
    """The words of aspell's French dictionary that have a capital: names, acronyms."""
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    output = subprocess.run(
        ["aspell", "-d", dictionary, "--encoding=utf-8", "dump", "master"],
        capture_output=True, text=True, encoding="utf-8", env=environment,
        check=True).stdout
    return frozenset(word for word in output.split() if word.lower() != word)


def description() -> dict[str, str]:
    """The Debian packages of each list, with their versions, for the lexicon's header."""
    return {what: ", ".join(f"{package} {_version(package)}".strip() for package in packages)
            for what, packages in DEBIAN_PACKAGES.items()}


def _version(package: str) -> str:
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                          capture_output=True, text=True, check=False).stdout.strip()
