# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Hunspell and its French dictionary say of a batch of spellings."""

import os
import re
import shutil
import subprocess
from pathlib import Path

DICTIONARY = Path("/usr/share/hunspell/fr")
DEBIAN_PACKAGE = "hunspell-fr-classical"


class Judgements:
    """Hunspell's verdict on each spelling judged.

    accepted: the spellings Hunspell accepts as written, including words it only
    accepts piece by piece across their hyphens ("est-ce").
    analyses: the morphological analyses of each spelling, empty unless the
    spelling is a dictionary entry or one derived from an entry by its affixes.
    """

    def __init__(self, accepted: set[str], analyses: dict[str, list[str]]):
        self._accepted = accepted
        self._analyses = analyses

    def accepts(self, spelling: str) -> bool:
        return spelling in self._accepted

    def analyses(self, spelling: str) -> list[str]:
        return self._analyses.get(spelling, [])


def judge(spellings: set[str], dictionary: Path = DICTIONARY) -> Judgements:
    # Hunspell splits its input into words itself: a spelling it splits is not
    # one word, and is found neither among the accepted nor among the analysed.
    ordered = sorted(spellings)
    accepted = set(_run(dictionary, "-G", ordered).splitlines())
    analyses: dict[str, list[str]] = {}
    for line in _run(dictionary, "-m", ordered).splitlines():
        word, _, analysis = line.partition(" ")
        if word and analysis.strip():
            analyses.setdefault(word, []).append(analysis.strip())
    return Judgements(accepted, analyses)


def dictionary_description(dictionary: Path = DICTIONARY) -> str:
    """The dictionary's version and Debian package, for the lexicon's header."""
    version = ""
    with open(dictionary.with_suffix(".aff"), encoding="utf-8") as aff:
        for line in aff:
            match = re.match(r"#.*DICTIONNAIRE.*\s(v[\d.]+)\s*$", line)
            if match:
                version = match.group(1)
                break
    package_version = subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}", DEBIAN_PACKAGE],
        capture_output=True, text=True, check=False).stdout.strip()
    return f"{version} (Debian package {DEBIAN_PACKAGE} {package_version})".strip()


def require_tools(dictionary: Path = DICTIONARY) -> None:
    if shutil.which("hunspell") is None:
        raise RuntimeError("hunspell is missing: apt-get install hunspell")
    for suffix in (".dic", ".aff"):
        if not dictionary.with_suffix(suffix).is_file():
            raise RuntimeError(f"{dictionary.with_suffix(suffix)} is missing: "
                               f"apt-get install {DEBIAN_PACKAGE}")


def _run(dictionary: Path, option: str, words: list[str]) -> str:
    # Hunspell passes its analyses through the locale's character set: outside a
    # UTF-8 locale they come out garbled.
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(
        ["hunspell", "-d", str(dictionary), "-i", "utf-8", option],
        input="\n".join(words) + "\n", capture_output=True, text=True,
        encoding="utf-8", env=environment, check=True).stdout
