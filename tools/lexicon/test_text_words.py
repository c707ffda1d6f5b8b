# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A text's words and the stretches they pair in, read as the predictor reads them."""

import unittest

from text_words import is_letter, word_sequences, words_of

KNOWN = {"aujourd'hui", "peut-être", "l'", "qu'", "c'est-à-dire"}


def knows(run):
    return run.lower() in KNOWN


class TextWordsTest(unittest.TestCase):
    def test_letters_are_those_of_windows_1252_and_of_other_scripts(self):
        cases = [("a", True), ("É", True), ("œ", True), ("Ÿ", True), ("ß", True),
                 ("ж", True), ("ł", True), ("×", False), ("÷", False), ("ª", False),
                 ("µ", False), ("'", False), ("-", False), ("3", False), (" ", False)]
        for character, letter in cases:
            with self.subTest(character=character):
                self.assertEqual(letter, is_letter(character))

    def test_a_run_is_split_into_its_elisions_unless_known_whole(self):
        cases = [
            ("l'homme", ["l'", "homme"]),
            ("qu'aujourd'hui", ["qu'", "aujourd'hui"]),
            ("Aujourd'hui", ["Aujourd'hui"]),
            ("peut-être", ["peut-être"]),
            ("dit-il", ["dit-il"]),
            ("bon'", ["bon"]),
            ("peut-", ["peut"]),
            ("l'", ["l'"]),
            ("l''homme", ["l'", "homme"]),
        ]
        for run, words in cases:
            with self.subTest(run=run):
                self.assertEqual(words, words_of(run, knows))

    def test_sentence_ends_and_digits_close_a_stretch_other_signs_do_not(self):
        cases = [
            ("Il a dit l'homme.", [["Il", "a", "dit", "l'", "homme"]]),
            ("un, deux; (trois) « quatre »", [["un", "deux", "trois", "quatre"]]),
            ("un. deux! trois? quatre… cinq", [["un"], ["deux"], ["trois"], ["quatre"],
                                               ["cinq"]]),
            ("un\ndeux\r\ntrois\x85quatre\u2028cinq", [["un"], ["deux"], ["trois"],
                                                      ["quatre"], ["cinq"]]),
            ("les 3 chats", [["les"], ["chats"]]),
            ("3h", [["h"]]),
            ("l’homme", [["l'", "homme"]]),
            ("'bon' -dit", [["bon", "dit"]]),
            ("Москва est loin", [["Москва", "est", "loin"]]),
            ("... 42 !", []),
        ]
        for text, sequences in cases:
            with self.subTest(text=text):
                self.assertEqual(sequences, list(word_sequences(text, knows)))


if __name__ == "__main__":
    unittest.main()
