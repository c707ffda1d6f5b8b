# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The ranked French word list of the npm package @zxcvbn-ts/language-fr."""

import hashlib
import json
import subprocess
import tarfile
import unicodedata
from dataclasses import dataclass
from pathlib import Path

PACKAGE = "@zxcvbn-ts/language-fr"
VERSION = "4.1.2"
WORDS_MEMBER = "package/src/commonWords.json"
NOTICE_MEMBER = "package/NOTICE.md"
MANIFEST_MEMBER = "package/package.json"


@dataclass(frozen=True)
class WordSource:
    words: list[str]  # most frequent first: a word's rank is its index + 1
    version: str
    sha256: str


def fetch_tarball(folder: Path) -> Path:
    """Downloads the package's tarball into folder with npm and returns its path."""
    subprocess.run(["npm", "pack", "--silent", f"{PACKAGE}@{VERSION}"],
                   cwd=folder, check=True, stdout=subprocess.DEVNULL)
    tarballs = sorted(folder.glob("*.tgz"))
    if len(tarballs) != 1:
        raise RuntimeError(f"npm pack left {len(tarballs)} tarballs in {folder}")
    return tarballs[0]


def read_tarball(path: Path) -> WordSource:
    with tarfile.open(path, "r:gz") as archive:
        manifest = json.load(_member(archive, MANIFEST_MEMBER))
        words = json.load(_member(archive, WORDS_MEMBER))
        notice = _member(archive, NOTICE_MEMBER).read().decode("utf-8")
    if manifest.get("name") != PACKAGE:
        raise RuntimeError(f"{path} holds {manifest.get('name')}, not {PACKAGE}")
    # The lexicon's header states ODC-BY: a release under other terms needs a new look.
    if "ODC-BY" not in notice:
        raise RuntimeError(f"{NOTICE_MEMBER} of {path} no longer states ODC-BY")
    if not isinstance(words, list) or not all(isinstance(w, str) for w in words):
        raise RuntimeError(f"{WORDS_MEMBER} of {path} is not a list of strings")
    # Some entries are decomposed ("e" + combining accent): the same words as the
    # composed ones, which they join once composed.
    return WordSource(
        words=[unicodedata.normalize("NFC", w) for w in words],
        version=str(manifest.get("version")),
        sha256=hashlib.sha256(path.read_bytes()).hexdigest(),
    )


def _member(archive: tarfile.TarFile, name: str):
    try:
        member = archive.extractfile(name)
    except KeyError:
        member = None
    if member is None:
        raise RuntimeError(f"{name} is not a file in {archive.name}")
    return member
