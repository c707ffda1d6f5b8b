# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The coarse and offensive French words of the npm package french-badwords-list.

The list was made for filtering chat: it also holds words whose ordinary sense a
writer needs every day ("sale", "manche"), an insult being only one of their
senses. Those are kept, by ORDINARY_WORDS below.
"""

import tarfile
import unicodedata
from dataclasses import dataclass
from pathlib import Path

import npm_tarball

PACKAGE = "french-badwords-list"
VERSION = "1.0.7"
LIST_MEMBER = "package/list.txt"
LICENSE_MEMBER = "package/LICENSE"

# Words of the list kept in the lexicon, with the ordinary sense that earns it.
ORDINARY_WORDS = {
    "andouille": "a sausage",
    "bouffon": "a jester; farcical",
    "bougre": "a fellow (un pauvre bougre)",
    "chauffard": "a reckless driver",
    "coche": "a tick in a box, a coach (cocher, rater le coche)",
    "courtaud": "stocky",
    "cricri": "a cricket",
    "crotte": "a dropping; a mild oath",
    "crotté": "muddy",
    "croûton": "a crust of bread",
    "enflure": "a swelling",
    "épais": "thick",
    "fumier": "manure",
    "gland": "an acorn",
    "gourde": "a water bottle",
    "lavette": "a dish mop",
    "magot": "a hoard of savings",
    "manche": "a sleeve, a handle, a round; la Manche",
    "minable": "shabby, paltry",
    "misérable": "wretched, poor",
    "pédale": "a pedal",
    "pet": "a fart, the everyday word",
    "pouf": "a pouffe",
    "pourriture": "rot",
    "punaise": "a bedbug, a drawing pin",
    "raton": "a young rat (raton laveur: a raccoon)",
    "rosbif": "roast beef",
    "sale": "dirty",
    "stéarique": "stearic (acide stéarique)",
    "traînée": "a trail, a streak (une traînée de poudre)",
}


@dataclass(frozen=True)
class CoarseWords:
    words: frozenset[str]  # lower case, every entry of the list
    version: str
    sha256: str
    licence: str  # the package's LICENSE, to be quoted whole


def fetch_tarball(folder: Path) -> Path:
    """Downloads the package's tarball into folder with npm and returns its path."""
    return npm_tarball.fetch(PACKAGE, VERSION, folder)


def read_tarball(path: Path) -> CoarseWords:
    with tarfile.open(path, "r:gz") as archive:
        manifest = npm_tarball.manifest(archive, path, PACKAGE)
        text = npm_tarball.member(archive, LIST_MEMBER).read().decode("utf-8")
        licence = npm_tarball.member(archive, LICENSE_MEMBER).read().decode("utf-8")
    # The lexicon's header quotes an MIT notice: other terms need a new look.
    if manifest.get("license") != "MIT" or "MIT License" not in licence:
        raise RuntimeError(f"{path} is no longer under the MIT License")
    # Most entries spell a word with digits and signs ("m3rd3"), which no lexicon
    # word has: they cost nothing and are kept as they are.
    words = frozenset(unicodedata.normalize("NFC", line.strip()).lower()
                      for line in text.splitlines() if line.strip())
    if not words:
        raise RuntimeError(f"{LIST_MEMBER} of {path} is empty")
    return CoarseWords(words=words, version=str(manifest.get("version")),
                       sha256=npm_tarball.sha256(path), licence=licence.strip())
