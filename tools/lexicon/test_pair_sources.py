# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two packages' files, read from small stand-ins built here."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import pair_sources

MODEL = """
\\data\\
ngram 1=4
ngram 2=2

\\1-grams:
1 <s>
300 de
200 la
100 Seconde

\\2-grams:
40 de la
7 Seconde Guerre

\\end\\
"""

ONBOARD_COPYRIGHT = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Onboard

Files: layouts/*
Copyright: 2009, marmuta <marmvta@gmail.com>
License: GPL-3+

Files: models/*
Copyright: 2013, 2014, marmuta <marmvta@gmail.com>
  2011, 2012, Francesco Fumanti <francesco.fumanti@gmx.net>
License: GPL-3+
"""

DASHER_COPYRIGHT = """Copyright (C) 1998-2016 The Dasher Project

   the Free Software Foundation; either version 2 of the License, or
   (at your option) any later version.
"""


class ModelTest(unittest.TestCase):
    def test_reads_each_order_and_counts_the_words_without_markers(self):
        model = pair_sources.parse_model(MODEL)
        self.assertEqual({("de", "la"): 40, ("Seconde", "Guerre"): 7}, model.ngrams[2])
        self.assertEqual(600, model.tokens())

    def test_a_model_unlike_its_header_is_refused(self):
        cases = [
            ("a count missing", MODEL.replace("40 de la", "de la")),
            ("three words in a bigram", MODEL.replace("40 de la", "40 de la vie")),
            ("fewer bigrams than declared", MODEL.replace("7 Seconde Guerre\n", "")),
            ("no end", MODEL.replace("\\end\\", "")),
            ("a line outside any section", "\\data\\\nngram 1=1\n1 de\n\\end\\\n"),
        ]
        for name, text in cases:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    pair_sources.parse_model(text)

    def test_the_models_holders_come_from_their_stanza_under_gpl_3(self):
        self.assertEqual(["2013, 2014, marmuta <marmvta@gmail.com>",
                          "2011, 2012, Francesco Fumanti <francesco.fumanti@gmx.net>"],
                         pair_sources.models_copyright(ONBOARD_COPYRIGHT))
        cases = [
            ("another licence", ONBOARD_COPYRIGHT.replace(
                "Fumanti <francesco.fumanti@gmx.net>\nLicense: GPL-3+",
                "Fumanti <francesco.fumanti@gmx.net>\nLicense: GPL-2+")),
            ("no stanza", ONBOARD_COPYRIGHT.replace("models/*", "voices/*")),
        ]
        for name, notice in cases:
            with self.subTest(name):
                with self.assertRaises(RuntimeError):
                    pair_sources.models_copyright(notice)


class SignsTest(unittest.TestCase):
    def test_controls_are_read_as_the_windows_1252_signs_of_their_bytes(self):
        cases = [("l\x92homme", "l’homme"), ("c\x9cur", "cœur"), ("fin\x85", "fin…"),
                 ("5 \x80", "5 €"), ("a\x81b", "a b"), ("déjà", "déjà")]
        for text, signs in cases:
            with self.subTest(text=text):
                self.assertEqual(signs, pair_sources.windows_1252_signs(text))


@unittest.skipUnless(shutil.which("dpkg-deb"), "dpkg-deb is missing")
class PackageTest(unittest.TestCase):
    def _deb(self, folder: Path, package: str, files: dict[str, bytes]) -> Path:
        root = folder / package
        (root / "DEBIAN").mkdir(parents=True)
        (root / "DEBIAN" / "control").write_text(
            f"Package: {package}\nVersion: 1.0-1\nArchitecture: all\n"
            "Maintainer: Nobody <nobody@example.org>\nDescription: stand-in\n")
        for path, data in files.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_bytes(data)
        deb = folder / f"{package}_1.0-1_all.deb"
        subprocess.run(["dpkg-deb", "--root-owner-group", "--build", str(root), str(deb)],
                       check=True, capture_output=True)
        return deb

    def test_reads_the_text_the_model_and_their_holders_from_the_debs(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            dasher = self._deb(folder, "dasher-data", {
                # The package's own controls for œ and ’, and a decomposed é.
                pair_sources.DASHER_TEXT: "Le c\x9cur d\x92un e\u0301t\xe9".encode(),
                "usr/share/doc/dasher-data/copyright": DASHER_COPYRIGHT.encode()})
            onboard = self._deb(folder, "onboard-data", {
                pair_sources.ONBOARD_MODEL: MODEL.encode(),
                "usr/share/doc/onboard-data/copyright": ONBOARD_COPYRIGHT.encode()})
            package, text = pair_sources.read_dasher(dasher)
            self.assertEqual(("dasher-data", "1.0-1", "1998-2016 The Dasher Project"),
                             (package.name, package.version, package.copyright))
            self.assertEqual("Le cœur d’un été", text)
            package, model = pair_sources.read_onboard(onboard)
            self.assertEqual(("onboard-data", "1.0-1"), (package.name, package.version))
            self.assertIn("Francesco Fumanti", package.copyright)
            self.assertEqual(7, model.ngrams[2][("Seconde", "Guerre")])
            with self.assertRaises(RuntimeError):
                pair_sources.read_onboard(dasher)


if __name__ == "__main__":
    unittest.main()
