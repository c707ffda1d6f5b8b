# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which lexicon word a spelling of a text counts for."""

import tempfile
import unittest
from pathlib import Path

import lexicon_spellings

LEXICON = """# a comment\tline
de\t1000
le\t900
Le\t10
ça\t800
cœur\t700
état\t600
État\t5
aujourd'hui\t500
"""


class LexiconSpellingsTest(unittest.TestCase):
    def setUp(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "lexique.txt"
            path.write_text(LEXICON, encoding="utf-8")
            self.lexicon = lexicon_spellings.read(path)

    def test_a_spelling_counts_for_itself_else_a_case_else_its_merge(self):
        cases = [
            ("de", "de"), ("Le", "Le"), ("LE", "le"), ("De", "de"),
            ("État", "État"), ("ÉTAT", "état"), ("Etat", "état"), ("etat", "état"),
            ("ca", "ça"), ("Ca", "ça"), ("coeur", "cœur"), ("Coeur", "cœur"),
            ("Aujourd'hui", "aujourd'hui"), ("zorglub", None), ("coeurs", None),
        ]
        for spelling, word in cases:
            with self.subTest(spelling=spelling):
                self.assertEqual(word, self.lexicon.word_for(spelling))

    def test_a_run_is_known_in_any_case_but_not_merged(self):
        cases = [("AUJOURD'HUI", True), ("de", True), ("coeur", False), ("l'", False)]
        for run, known in cases:
            with self.subTest(run=run):
                self.assertEqual(known, self.lexicon.knows(run))
        self.assertEqual(8, len(self.lexicon))


if __name__ == "__main__":
    unittest.main()
