# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tarballs of npm packages: fetched with npm pack, then read member by member."""

import hashlib
import json
import subprocess
import tarfile
from pathlib import Path

MANIFEST_MEMBER = "package/package.json"


def fetch(package: str, version: str, folder: Path) -> Path:
    """Downloads the package's tarball into folder with npm and returns its path."""
    subprocess.run(["npm", "pack", "--silent", f"{package}@{version}"],
                   cwd=folder, check=True, stdout=subprocess.DEVNULL)
    tarballs = sorted(folder.glob("*.tgz"))
    if len(tarballs) != 1:
        raise RuntimeError(f"npm pack left {len(tarballs)} tarballs in {folder}")
    return tarballs[0]


def manifest(archive: tarfile.TarFile, path: Path, package: str) -> dict:
    """The package.json of archive, which must be that of package."""
    fields = json.load(member(archive, MANIFEST_MEMBER))
    if fields.get("name") != package:
        raise RuntimeError(f"{path} holds {fields.get('name')}, not {package}")
    return fields


def member(archive: tarfile.TarFile, name: str):
    try:
        found = archive.extractfile(name)
    except KeyError:
        found = None
    if found is None:
        raise RuntimeError(f"{name} is not a file in {archive.name}")
    return found


def sha256(path: Path) -> str:
    return hashlib.sha256(path.read_bytes()).hexdigest()
