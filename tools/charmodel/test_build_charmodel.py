# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import char_counts
import model_file

HERE = Path(__file__).resolve().parent
DATA = HERE / "testdata"


class SmallModelTest(unittest.TestCase):
    def test_the_script_makes_the_committed_small_model_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as folder:
            output = Path(folder) / "modele.bin"
            subprocess.run([sys.executable, "-B", str(HERE / "build_charmodel.py"),
                            "--text", str(DATA / "texte.txt"),
                            "--lexicon", str(DATA / "lexique.txt"),
                            "--pairs", str(DATA / "paires.txt"), "--output", str(output)],
                           check=True, stdout=subprocess.DEVNULL)
            self.assertEqual(output.read_bytes(), (DATA / "modele.bin").read_bytes())

    def test_a_model_too_big_for_the_limit_is_pruned_to_fit(self):
        with tempfile.TemporaryDirectory() as folder:
            output = Path(folder) / "modele.bin"
            subprocess.run([sys.executable, "-B", str(HERE / "build_charmodel.py"),
                            "--text", str(DATA / "texte.txt"), "--lexicon", str(DATA / "lexique.txt"),
                            "--pairs", str(DATA / "paires.txt"), "--output", str(output),
                            "--max-bytes", "6000"], check=True, stdout=subprocess.DEVNULL)
            self.assertLessEqual(len(output.read_bytes()), 6000)


class CountsTest(unittest.TestCase):
    CASES = (
        # (what is counted, context, the counts expected after it)
        ("text: a line starts after the line start and ends with a space",
         lambda c: c.add_text("ab\n"), "\n", {"a": 1}),
        ("text: the line's end goes on with a space", lambda c: c.add_text("ab\n"), "b", {" ": 1}),
        ("words: a word weighs its weight", lambda c: c.add_words([("de", 3)]), " ", {"d": 3}),
        ("words: an elision ends with no space",
         lambda c: c.add_words([("l'", 2)]), "l'", {}),
        ("a sign no key types is read as a space",
         lambda c: c.add_text("a\tb"), "a", {" ": 1}),
        ("a context of order - 1 characters is counted",
         lambda c: c.add_text("abcdefg"), "cdef", {"g": 1}),
        ("a longer one is not", lambda c: c.add_text("abcdefg"), "bcdef", {}),
    )

    def test_counts(self):
        for name, add, context, expected in self.CASES:
            with self.subTest(name):
                counts = char_counts.Counts(order=5)
                add(counts)
                self.assertEqual(dict(counts.following.get(context, {})), expected)

    MODELLED = (
        # (what is counted, context, the file's counts after it)
        ("a shorter context counts the different characters before it",
         lambda c: c.add_text("xab yab xab"), "a", {"b": 2}),
        ("however often they came", lambda c: c.add_words([("chez", 50), ("zoo", 1)]),
         "", {"c": 1, "h": 1, "e": 1, "z": 2, "o": 2, " ": 2}),
        ("a context that began the run counts its times",
         lambda c: c.add_text("ab\nac"), "\n", {"a": 2}),
        ("the longest contexts keep their counts",
         lambda c: c.add_words([("abcde", 4)]), " abc", {"d": 4}),
    )

    def test_the_file_keeps_continuation_counts_below_the_longest_contexts(self):
        for name, add, context, expected in self.MODELLED:
            with self.subTest(name):
                counts = char_counts.Counts(order=5)
                add(counts)
                self.assertEqual(counts.modelled().get(context, {}), expected)

    def test_pruning_keeps_every_suffix_of_a_kept_context(self):
        counts = char_counts.Counts()
        counts.add_text("abcde abcde xbcdz")
        kept = counts.pruned(2)
        self.assertNotIn("xbcd", kept)
        for context in kept:
            for start in range(len(context)):
                self.assertIn(context[start:], kept)

    def test_scaled_weights_are_whole_and_at_least_one(self):
        self.assertEqual(char_counts.scaled([("a", 900.0), ("b", 100.0), ("c", 0.1)], 10),
                         [("a", 9), ("b", 1), ("c", 1)])

    def test_alphabet_is_the_line_break_and_every_printable_sign_of_windows_1252(self):
        alphabet = char_counts.ALPHABET
        for sign in "\n aZ'é€œ«»…’\xa0":
            self.assertIn(sign.encode("cp1252"), alphabet)
        for byte in (0x09, 0x7F, 0x81, 0x8D, 0x90):
            self.assertNotIn(bytes([byte]), alphabet)


class FileTest(unittest.TestCase):
    def test_layout_numbers_children_after_parents_and_closes_the_nodes(self):
        data = model_file.encode(3, b"\nab", {"": {"a": 2, "b": 1}, "a": {"b": 2}, "ba": {"b": 1}})
        order, size, nodes, counts, links = struct.unpack_from("<5I", data, 8)
        self.assertEqual((order, size, nodes, counts, links), (3, 3, 3, 4, 2))
        self.assertEqual(data[:8], model_file.MAGIC)
        self.assertEqual(len(data), 8 + 20 + 4 + 8 * 4 + 4 * 4 + 4 * 2)

    def test_a_count_out_of_range_is_refused(self):
        for count in (0, model_file.MAXIMUM_COUNT + 1):
            with self.subTest(count=count), self.assertRaises(ValueError):
                model_file.encode(2, b"a", {"": {"a": count}})


if __name__ == "__main__":
    unittest.main()
