# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which words the lexicon leaves out though Hunspell accepts them, against small
stand-ins for Hunspell, the coarse list and the lists of names."""

import unittest

import exclusions
import reference_lists
import spellings
from hunspell_judgements import Judgements
from recording_judgements import RecordingJudgements
from spellings import Resolution

# What Hunspell says of these spellings (the analysis text is Hunspell's).
ACCEPTED = {
    "enfoiré", "enfoirés", "étron", "sale", "sales", "fous", "restaurant", "paris", "James",
    "Jane", "Paul", "Jean-Pierre", "Chloé", "Kevin", "Cléopâtre", "Connor", "Will",
    "Kraut", "City", "CIA", "Midwest", "France", "Londres", "IA", "OK", "Mr", "Mme", "feng",
}
ANALYSES = {
    "enfoiré": ["st:enfoiré po:nom po:adj is:mas is:sg"],
    "enfoirés": ["st:enfoiré po:nom po:adj is:mas is:pl"],
    "étron": ["st:étron po:nom is:mas is:sg"],
    "sale": ["st:sale po:adj is:epi is:sg"],
    "sales": ["st:sale po:adj is:epi is:pl"],
    "fous": ["st:fou po:adj is:mas is:pl", "st:foutre po:v3__t_q__a po:ipre po:1sg"],
    "restaurant": ["st:restaurant po:nom is:mas is:sg"],
    "paris": ["st:pari po:nom is:mas is:pl"],
    "James": ["st:James po:prn is:mas is:inv"],
    "Jane": ["st:Jane po:prn is:fem is:inv"],
    "Paul": ["st:Paul po:prn is:mas is:inv"],
    "Jean-Pierre": ["st:Jean-Pierre po:prn is:mas is:inv"],
    "Chloé": ["st:Chloé po:prn is:fem is:inv"],
    "Kevin": ["st:Kevin po:prn is:mas is:inv"],
    "Cléopâtre": ["st:Cléopâtre po:prn is:fem is:inv"],
    "Connor": ["st:Connor po:prn is:mas is:inv"],
    "Will": ["st:Will po:prn is:mas is:inv"],
    "Kraut": ["st:Kraut po:nom is:mas is:sg"],
    "City": ["st:City po:nom is:fem is:sg"],
    "CIA": [" st:CIA po:nom is:fem is:inv"],
    "Midwest": ["st:Midwest po:nom is:mas is:inv"],
    "France": ["st:France po:nom is:fem is:inv"],
    "Londres": ["st:Londres po:npr is:epi is:inv"],
    "IA": [" st:IA po:nom is:fem is:inv"],
    "OK": [" st:OK po:interj"],
    "Mr": [" st:Mr po:titr"],
    "Mme": [" st:Mme po:titr"],
    "feng": ["st:feng po:nom is:mas is:inv"],
}
REFERENCES = exclusions.References(
    coarse=frozenset({"enfoiré", "étron", "foutre", "sale", "kraut"}),
    english=frozenset({"James", "Jane", "Paul", "Kevin", "will", "city", "CIA", "Midwest",
                       "France", "IA", "OK", "Mr", "restaurant"}),
    name_days=frozenset({"Paul", "Jean", "Pierre"}),
    given_names=frozenset({"chloé", "kevin", "jane"}),
    french_names=frozenset({"France", "Londres"}),
)
# A spelling the lexicon would keep, and the rule that drops it, or keeps it though
# another would drop it (None: no rule looks at it).
CASES = [
    ("enfoiré", exclusions.COARSE),
    ("enfoirés", exclusions.COARSE),        # derived from a coarse word alone
    ("Kraut", exclusions.COARSE),           # the list's case does not matter
    ("sale", exclusions.ORDINARY),          # "dirty", in the list for "sale con"
    ("sales", None),                        # nor do the ordinary word's inflections
    ("fous", None),                         # "fou" as well as "foutre"
    ("restaurant", None),                   # a lower-case word English has too
    ("paris", None),
    ("James", exclusions.ENGLISH_NAME),
    ("Jane", exclusions.ENGLISH_NAME),      # though given in France too
    ("Will", exclusions.ENGLISH_NAME),      # English has "will" in lower case
    ("Kevin", exclusions.ENGLISH_NAME),
    ("Paul", exclusions.NAME_DAY),          # though English has it
    ("Jean-Pierre", exclusions.NAME_DAY),   # each of its parts has a name day
    ("Chloé", exclusions.GIVEN_NAME),
    ("Cléopâtre", exclusions.FRENCH_LETTERS),
    ("Connor", exclusions.UNKNOWN_NAME),
    ("City", exclusions.ENGLISH_WORD),      # English has "city" in lower case
    ("CIA", exclusions.ENGLISH_WORD),
    ("Midwest", exclusions.ENGLISH_WORD),
    ("France", exclusions.FRENCH_NAME),
    ("Londres", None),                      # English says London
    ("IA", exclusions.FRENCH_ACRONYM),
    ("OK", None),                           # an interjection
    ("Mr", None),                           # a title
    ("feng", exclusions.LOCUTION_HALF),     # of "feng shui", though in lower case
]


class VerdictTest(unittest.TestCase):
    def test_each_spelling_gets_the_verdict_of_its_rule(self):
        judgements = Judgements(ACCEPTED, ANALYSES)
        for spelling, expected in CASES:
            with self.subTest(spelling=spelling):
                self.assertEqual(expected,
                                 exclusions.verdict(spelling, judgements, REFERENCES))


class ExcludeTest(unittest.TestCase):
    def test_a_word_is_dropped_with_every_spelling_merged_into_it(self):
        resolutions = [
            Resolution("étron", spellings.KEPT),
            Resolution("étron", spellings.MERGED),  # "etron"
            Resolution("France", spellings.CAPITALISED),
            Resolution("James", spellings.CAPITALISED),
            Resolution(None, spellings.REJECTED),
        ]
        excluded = exclusions.exclude(resolutions, Judgements(ACCEPTED, ANALYSES), REFERENCES)
        self.assertEqual([
            Resolution(None, exclusions.COARSE, dropped="étron"),
            Resolution(None, exclusions.COARSE, dropped="étron"),
            Resolution("France", spellings.CAPITALISED),
            Resolution(None, exclusions.ENGLISH_NAME, dropped="James"),
            Resolution(None, spellings.REJECTED),
        ], excluded)

    def test_every_spelling_the_rules_look_at_is_judged(self):
        words = ["enfoiré", "enfoirés", "étron", "etron", "sales", "fous", "james", "paul",
                 "jean-pierre", "chloé", "city", "cia", "france", "ia", "ok", "mr"]
        judgements = RecordingJudgements(ACCEPTED, ANALYSES)
        exclusions.exclude(spellings.resolve(words, judgements), judgements, REFERENCES)
        self.assertLessEqual(judgements.asked, spellings.spellings_to_judge(words))


class NameDaysTest(unittest.TestCase):
    def test_the_names_of_each_kind_of_line(self):
        cases = [
            ("01/03\tBonne fête aux Geneviève !", {"Geneviève"}),
            ("01/04\tAujourd'hui, c'est la St(e) Robert.", {"Robert"}),
            ("01/05\tN'oubliez pas les Édouard !", {"Édouard"}),
            ("03/17\tC'est la St Patrick !", {"Patrick"}),
            ("04/29\tAujourd'hui, c'est la St(e) Joseph-Benoît.", {"Joseph-Benoît"}),
            ("01/12\tAujourd'hui, c'est la St(e) Ailred (Aelred, Eilred, Elred).",
             {"Ailred", "Aelred", "Eilred", "Elred"}),
            ("02/18\tBonne fête aux Bernadette et aux Nadine !", {"Bernadette", "Nadine"}),
            ("01/07\tGalette des rois", set()),
            (" *\t Par ex. « St Antoine de Padoue » se retrouve abrégé en", set()),
            ("LANG=UTF-8", set()),
        ]
        for line, names in cases:
            with self.subTest(line=line):
                self.assertEqual(names, reference_lists.name_days(line + "\n"))


if __name__ == "__main__":
    unittest.main()
