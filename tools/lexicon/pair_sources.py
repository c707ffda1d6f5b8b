# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two sources of word pairs, Debian packages of data read from their .deb files:
the French training text of dasher-data and the French language model of
onboard-data. Neither package's program is installed or run."""

import hashlib
import io
import re
import subprocess
import tarfile
import unicodedata
from dataclasses import dataclass
from pathlib import Path

DASHER_PACKAGE = "dasher-data"
DASHER_TEXT = "usr/share/dasher/training_french_FR.txt"
ONBOARD_PACKAGE = "onboard-data"
ONBOARD_MODEL = "usr/share/onboard/models/fr_FR.lm"


@dataclass(frozen=True)
class Package:
    name: str
    version: str
    sha256: str  # of the .deb
    copyright: str  # the holders named for the file used, one per line


@dataclass(frozen=True)
class Model:
    """An n-gram model: the count of each sequence of n words, by n."""
    ngrams: dict[int, dict[tuple[str, ...], int]]

    def tokens(self) -> int:
        """The words of the text counted: the unigrams' counts, markers left out."""
        return sum(count for (word,), count in self.ngrams.get(1, {}).items()
                   if not is_marker(word))


def fetch(folder: Path, package: str) -> Path:
    """Downloads the package's .deb into folder with apt-get and returns its path."""
    subprocess.run(["apt-get", "download", package], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    debs = sorted(folder.glob(f"{package}_*.deb"))
    if len(debs) != 1:
        raise RuntimeError(f"apt-get download left {len(debs)} {package} files in {folder}")
    return debs[0]


def read_dasher(deb: Path) -> tuple[Package, str]:
    """The package and its French training text, composed to NFC."""
    files = _members(deb, DASHER_PACKAGE, DASHER_TEXT)
    notice = files[_copyright(DASHER_PACKAGE)].decode("utf-8")
    # The file's header states GPL-2+: a release under other terms needs a new look.
    holders = re.findall(r"^Copyright \(C\) (.+)$", notice, re.MULTILINE)
    if "either version 2 of the License, or" not in notice or not holders:
        raise RuntimeError(f"the copyright file of {deb} no longer states GPL-2+ and a holder")
    text = unicodedata.normalize("NFC", files[DASHER_TEXT].decode("utf-8"))
    return _package(deb, DASHER_PACKAGE, holders), windows_1252_signs(text)


def windows_1252_signs(text: str) -> str:
    """text with the control characters U+0080 to U+009F read as the Windows-1252
    signs of those bytes: dasher's text holds its ’ œ … € as such controls, bytes of
    Windows-1252 once taken for Latin-1. The bytes Windows-1252 leaves unused become
    spaces."""
    def sign(control: re.Match) -> str:
        decoded = control.group(0).encode("latin-1").decode("cp1252", errors="replace")
        return " " if decoded == "\ufffd" else decoded
    return re.sub("[\x80-\x9f]", sign, text)


def read_onboard(deb: Path) -> tuple[Package, Model]:
    """The package and its French model, words composed to NFC."""
    files = _members(deb, ONBOARD_PACKAGE, ONBOARD_MODEL)
    notice = files[_copyright(ONBOARD_PACKAGE)].decode("utf-8")
    holders = models_copyright(notice)
    model = parse_model(unicodedata.normalize("NFC", files[ONBOARD_MODEL].decode("utf-8")))
    return _package(deb, ONBOARD_PACKAGE, holders), model


def models_copyright(notice: str) -> list[str]:
    """The holders of the "Files: models/*" stanza of a machine-readable copyright
    file, which must license them under GPL-3+."""
    for stanza in re.split(r"\n\s*\n", notice):
        fields = _fields(stanza)
        if fields.get("Files", "").split() == ["models/*"]:
            if fields.get("License", "").strip() != "GPL-3+":
                raise RuntimeError("onboard-data's models are no longer under GPL-3+")
            return [line.strip() for line in fields.get("Copyright", "").splitlines()
                    if line.strip()]
    raise RuntimeError("onboard-data's copyright file has no stanza for models/*")


def parse_model(text: str) -> Model:
    """An ARPA-like model as the file lays it out: "\\data\\", a line "ngram N=COUNT"
    for each order, then for each a section "\\N-grams:" of lines "COUNT WORD...",
    and "\\end\\". Raises ValueError when a section is not as its header says."""
    declared: dict[int, int] = {}
    ngrams: dict[int, dict[tuple[str, ...], int]] = {}
    order = None
    ended = False
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        if not line or ended:
            continue
        if line == "\\data\\":
            order = None
        elif (header := re.fullmatch(r"ngram (\d+)=(\d+)", line)) and order is None:
            declared[int(header.group(1))] = int(header.group(2))
        elif section := re.fullmatch(r"\\(\d+)-grams:", line):
            order = int(section.group(1))
            ngrams[order] = {}
        elif line == "\\end\\":
            ended = True
        elif order is not None:
            fields = line.split()
            if len(fields) != order + 1 or not fields[0].isdigit():
                raise ValueError(f"line {number}: not a count and {order} words: {line!r}")
            words = tuple(fields[1:])
            ngrams[order][words] = ngrams[order].get(words, 0) + int(fields[0])
        else:
            raise ValueError(f"line {number}: outside any section: {line!r}")
    if not ended:
        raise ValueError("no \\end\\ line")
    for size, count in declared.items():
        if len(ngrams.get(size, {})) != count:
            raise ValueError(f"{len(ngrams.get(size, {}))} {size}-grams, {count} declared")
    return Model(ngrams)


def is_marker(word: str) -> bool:
    """A token that stands for no word: <s>, </s>, <unk>, <num>."""
    return word.startswith("<") and word.endswith(">")


def _copyright(package: str) -> str:
    return f"usr/share/doc/{package}/copyright"


def _members(deb: Path, package: str, path: str) -> dict[str, bytes]:
    name = _field(deb, "Package")
    if name != package:
        raise RuntimeError(f"{deb} holds {name}, not {package}")
    tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", str(deb)], check=True,
                         capture_output=True).stdout
    wanted = {path, _copyright(package)}
    files = {}
    with tarfile.open(fileobj=io.BytesIO(tar)) as archive:
        for member in archive.getmembers():
            name = member.name.removeprefix("./")
            if name in wanted and member.isfile():
                files[name] = archive.extractfile(member).read()
    missing = wanted - files.keys()
    if missing:
        raise RuntimeError(f"{deb} has no {', '.join(sorted(missing))}")
    return files


def _package(deb: Path, name: str, holders: list[str]) -> Package:
    return Package(name, _field(deb, "Version"),
                   hashlib.sha256(deb.read_bytes()).hexdigest(), "\n".join(holders))


def _field(deb: Path, field: str) -> str:
    return subprocess.run(["dpkg-deb", "-f", str(deb), field], check=True,
                          capture_output=True, text=True).stdout.strip()


def _fields(stanza: str) -> dict[str, str]:
    """A copyright stanza's fields, continuation lines joined by line breaks."""
    fields: dict[str, str] = {}
    name = None
    for line in stanza.splitlines():
        if line[:1].isspace() and name is not None:
            fields[name] += "\n" + line.strip()
        elif ":" in line:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields
