# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which spelling each source word gets, against a small stand-in for Hunspell."""

import unittest

import spellings
from hunspell_judgements import Judgements
from recording_judgements import RecordingJudgements

# What Hunspell says of these spellings: accepted as written, and analysed when
# the dictionary derives them from an entry (the analysis text is Hunspell's).
ACCEPTED = {
    "ça", "écoute", "cœur", "thé", "paris", "l'", "t'", "va-t'", "maison'", "York",
    "jean-pierre", "Jean-Pierre", "est-ce", "At-il", "OK", "CA", "MCKENNA", "II",
}
ANALYSES = {
    "ça": ["st:ça po:prodem"],
    "écoute": ["st:écouter po:ipre"],
    "cœur": ["st:cœur po:nom"],
    "thé": ["st:thé po:nom"],
    "paris": ["st:pari po:nom is:pl"],
    "l'": ["po:det st:le"],
    "t'": ["po:properobj st:te"],
    "York": ["st:York po:npr"],
    "Jean-Pierre": ["st:Jean-Pierre po:prn"],
    "OK": [" st:OK po:interj", " st:Ok po:interj"],
    "CA": [" st:CA po:nom"],
    "MCKENNA": [" st:Mckenna po:patr"],
    "II": [" st:II po:nbro"],
}
# Source words, most frequent first, with the spelling each must get and why.
CASES = [
    ("ça", "ça", spellings.KEPT),
    ("paris", "paris", spellings.KEPT),
    ("écoute", "écoute", spellings.KEPT),
    ("cœur", "cœur", spellings.KEPT),
    ("thé", "thé", spellings.KEPT),
    ("l'", "l'", spellings.KEPT),
    ("va-t'", "va-t'", spellings.KEPT),
    ("est-ce", "est-ce", spellings.KEPT),
    ("york", "York", spellings.CAPITALISED),
    ("ok", "OK", spellings.CAPITALISED),
    ("jean-pierre", "Jean-Pierre", spellings.CAPITALISED),
    ("ca", "ça", spellings.MERGED),
    ("ecoute", "écoute", spellings.MERGED),
    ("coeur", "cœur", spellings.MERGED),
    ("the", None, spellings.REJECTED),
    ("maison'", None, spellings.REJECTED),
    ("at-il", None, spellings.REJECTED),
    ("mckenna", None, spellings.REJECTED),
    ("ii", None, spellings.NUMBER),
    ("1er", None, spellings.NUMBER),
    ("m.", None, spellings.SIGNS),
    ("'je", None, spellings.SIGNS),
    ("şura", None, spellings.CODEPAGE),
]


class ResolveTest(unittest.TestCase):
    def test_each_source_word_gets_its_spelling(self):
        words = [word for word, _, _ in CASES]
        resolutions = spellings.resolve(words, Judgements(ACCEPTED, ANALYSES))
        for (word, spelling, outcome), resolution in zip(CASES, resolutions):
            with self.subTest(word=word):
                self.assertEqual((spelling, outcome), (resolution.spelling, resolution.outcome))

    def test_every_spelling_resolve_looks_at_is_judged(self):
        words = [word for word, _, _ in CASES]
        judgements = RecordingJudgements(ACCEPTED, ANALYSES)
        spellings.resolve(words, judgements)
        self.assertLessEqual(judgements.asked, spellings.spellings_to_judge(words))

    def test_a_rejected_variant_joins_the_most_frequent_of_its_look_alikes(self):
        judgements = Judgements({"écoute", "Écoute"},
                                {"écoute": ["st:écouter"], "Écoute": ["st:Écoute"]})
        for kept in (["écoute", "Écoute"], ["Écoute", "écoute"]):
            with self.subTest(kept=kept):
                resolutions = spellings.resolve([*kept, "ecoute"], judgements)
                self.assertEqual((kept[0], spellings.MERGED),
                                 (resolutions[2].spelling, resolutions[2].outcome))


if __name__ == "__main__":
    unittest.main()
