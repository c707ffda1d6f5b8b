# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which lower-case words of the subtitles take the capitals written French gives them,
against small stand-ins for Hunspell, aspell's names and Onboard's counts."""

import unittest

import spellings
import written_case
from hunspell_judgements import Judgements
from spellings import Resolution

ACCEPTED = {"japon", "Japon", "dieu", "Dieu", "paris", "Paris", "terre", "Terre", "noël",
            "Noël", "bonjour", "Bonjour", "vienne", "Vienne"}
ANALYSES = {
    "japon": ["st:japon po:nom is:mas is:sg"],
    "Japon": ["st:japon po:nom is:mas is:sg", "st:Japon po:nom is:mas is:inv"],
    "dieu": ["st:dieu po:nom is:mas is:sg"],
    "Dieu": ["st:dieu po:nom is:mas is:sg", "st:Dieu po:npr is:mas is:inv"],
    "paris": ["st:pari po:nom is:mas is:pl"],
    "Paris": ["st:pari po:nom is:mas is:pl", "st:Paris po:npr is:epi is:inv"],
    "terre": ["st:terre po:nom is:fem is:sg"],
    "Terre": ["st:terre po:nom is:fem is:sg", "st:Terre po:nom is:fem is:sg"],
    "noël": ["st:noël po:nom is:mas is:sg"],
    "Noël": ["st:noël po:nom is:mas is:sg", "st:Noël po:prn is:mas is:inv"],
    "bonjour": ["st:bonjour po:nom is:mas is:sg"],
    "Bonjour": ["st:bonjour po:nom is:mas is:sg"],
    "vienne": ["st:venir po:v3 po:spre po:3sg"],
    "Vienne": ["st:venir po:v3 po:spre po:3sg", "st:Vienne po:npr is:epi is:inv"],
}
FRENCH_NAMES = frozenset({"Japon", "Dieu", "Paris", "Terre", "Noël", "Bonjour"})
COUNTS = {"Japon": 50165, "Dieu": 29830, "dieu": 12873, "Paris": 235107, "paris": 1042,
          "Terre": 30303, "terre": 60390, "Noël": 900, "Bonjour": 476, "Vienne": 23200,
          "vienne": 1189}


class CapitaliseTest(unittest.TestCase):
    def test_a_name_written_french_gives_capitals_takes_them(self):
        cases = [
            ("japon", "Japon"),      # never written in small letters
            ("paris", "Paris"),      # the bets are written too, 200 times less
            ("dieu", "dieu"),        # written so about half as often: both are common
            ("terre", "terre"),      # in small letters more often
            ("noël", "noël"),        # too seldom written to tell
            ("bonjour", "bonjour"),  # capitals of the dictionary's own word only
            ("vienne", "vienne"),    # no name of aspell's French dictionary
        ]
        judgements = Judgements(ACCEPTED, ANALYSES)
        for word, expected in cases:
            with self.subTest(word=word):
                resolved = written_case.capitalise(
                    [Resolution(word, spellings.KEPT)], judgements, FRENCH_NAMES, COUNTS)
                self.assertEqual(expected, resolved[0].spelling)

    def test_the_spellings_merged_into_a_name_follow_it(self):
        resolutions = [Resolution("japon", spellings.KEPT), Resolution("japon", spellings.MERGED),
                       Resolution(None, spellings.REJECTED)]
        self.assertEqual([
            Resolution("Japon", written_case.WRITTEN_CAPITALS),
            Resolution("Japon", spellings.MERGED),
            Resolution(None, spellings.REJECTED),
        ], written_case.capitalise(resolutions, Judgements(ACCEPTED, ANALYSES), FRENCH_NAMES,
                                   COUNTS))

    def test_the_counts_are_the_models_unigrams_as_written(self):
        self.assertEqual({"Japon": 5, "japon": 1},
                         written_case.written_counts({("Japon",): 5, ("japon",): 1}))


if __name__ == "__main__":
    unittest.main()
