# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pairs counted in a text and a model, merged, and written to the pairs file."""

import tempfile
import unittest
from collections import Counter
from pathlib import Path

import pairs_file
from lexicon_spellings import LexiconSpellings
from pair_counts import PER_WORDS, SourceCounts, merge, model_pairs, text_pairs
from pair_sources import Model, Package

LEXICON = LexiconSpellings(["de", "la", "l'", "homme", "cœur", "seconde", "guerre",
                            "c'", "est", "un", "aujourd'hui"])


class TextPairsTest(unittest.TestCase):
    def test_pairs_are_of_lexicon_words_within_a_stretch(self):
        cases = [
            ("de la", {("de", "la"): 1}),
            ("De l'homme", {("de", "l'"): 1, ("l'", "homme"): 1}),
            ("Le coeur de l’homme", {("cœur", "de"): 1, ("de", "l'"): 1, ("l'", "homme"): 1}),
            ("de zorglub la", {}),
            ("de. la", {}),
            ("de 12 la", {}),
            ("de, la; de la", {("de", "la"): 2, ("la", "de"): 1}),
            ("C'est aujourd'hui", {("c'", "est"): 1, ("est", "aujourd'hui"): 1}),
        ]
        for text, pairs in cases:
            with self.subTest(text=text):
                self.assertEqual(Counter(pairs), text_pairs(text, LEXICON).pairs)

    def test_every_word_counts_among_the_texts_words(self):
        self.assertEqual(5, text_pairs("De zorglub. L'homme 3 la", LEXICON).tokens)


class ModelPairsTest(unittest.TestCase):
    def test_a_bigram_is_the_pair_across_its_two_tokens(self):
        model = Model({1: {("de",): 60, ("<s>",): 1, ("zorglub",): 40}, 2: {
            ("Seconde", "Guerre"): 7,
            ("de", "l'homme"): 3,     # the pair of "de" and "l'" only
            ("l'homme", "de"): 2,
            ("<s>", "de"): 9,
            ("de", "zorglub"): 5,
            ("de", "3"): 4,
            ("de.", "la"): 6,
        }})
        counts = model_pairs(model, LEXICON)
        self.assertEqual(Counter({("seconde", "guerre"): 7, ("de", "l'"): 3,
                                  ("homme", "de"): 2}), counts.pairs)
        self.assertEqual(100, counts.tokens)


class MergeTest(unittest.TestCase):
    def test_rates_of_the_sources_listing_a_pair_are_averaged(self):
        text = SourceCounts(Counter({("de", "la"): 30, ("la", "de"): 1, ("un", "homme"): 2}),
                            tokens=1000)
        model = SourceCounts(Counter({("de", "la"): 10_000, ("seconde", "guerre"): 500}),
                             tokens=1_000_000)
        cases = [
            (1, {("de", "la"): round((0.03 + 0.01) / 2 * PER_WORDS),
                 ("la", "de"): PER_WORDS // 1000, ("un", "homme"): 2 * PER_WORDS // 1000,
                 ("seconde", "guerre"): 500 * PER_WORDS // 1_000_000}),
            (2, {("de", "la"): round((0.03 + 0.01) / 2 * PER_WORDS),
                 ("un", "homme"): 2 * PER_WORDS // 1000,
                 ("seconde", "guerre"): 500 * PER_WORDS // 1_000_000}),
            (1000, {("de", "la"): round((0.03 + 0.01) / 2 * PER_WORDS)}),
        ]
        for minimum, counts in cases:
            with self.subTest(minimum=minimum):
                self.assertEqual(counts, merge([text, model], minimum))

    def test_a_count_is_at_least_one(self):
        rare = SourceCounts(Counter({("de", "la"): 1}), tokens=10 * PER_WORDS)
        self.assertEqual({("de", "la"): 1}, merge([rare], 1))


class PairsFileTest(unittest.TestCase):
    def test_the_same_pairs_give_the_same_bytes_in_code_point_order(self):
        dasher = Package("dasher-data", "5.0", "ab" * 32, "1998-2016 The Dasher Project")
        onboard = Package("onboard-data", "1.4", "cd" * 32, "2013, marmuta\n2011, Fumanti")
        header = pairs_file.header(dasher, onboard, 1)
        counts = {("la", "de"): 5, ("de", "la"): 7, ("de", "l'"): 9, ("État", "de"): 2,
                  ("état", "de"): 3}
        shuffled = dict(reversed(list(counts.items())))
        with tempfile.TemporaryDirectory() as folder:
            first, second = Path(folder) / "a.txt", Path(folder) / "b.txt"
            pairs_file.write(first, header, counts)
            pairs_file.write(second, header, shuffled)
            self.assertEqual(first.read_bytes(), second.read_bytes())
            lines = first.read_text(encoding="utf-8").splitlines()
        self.assertEqual(["de\tl'\t9", "de\tla\t7", "la\tde\t5", "État\tde\t2",
                          "état\tde\t3"], [line for line in lines if not line.startswith("#")])
        text = "\n".join(header)
        for needed in ("GPL-2", "gpl-2.0", "gpl-3.0", "The Dasher Project", "marmuta",
                       "Fumanti", "dasher-data 5.0", "onboard-data 1.4"):
            with self.subTest(needed=needed):
                self.assertIn(needed, text.replace("\n# ", " "))


if __name__ == "__main__":
    unittest.main()
