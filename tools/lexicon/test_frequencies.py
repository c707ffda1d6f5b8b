# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Frequencies estimated from the source's ranks."""

import unittest

from frequencies import Entry, estimate
from spellings import KEPT, MERGED, REJECTED, Resolution


def kept(word):
    return Resolution(word, KEPT)


DROPPED = Resolution(None, REJECTED)


class EstimateTest(unittest.TestCase):
    def test_counts_follow_the_rank_and_merged_spellings_add_up(self):
        resolutions = [kept("de"), kept("est"), DROPPED, Resolution("de", MERGED)]
        entries, _ = estimate(resolutions, added_words=())
        self.assertEqual([Entry("de", 1_250_000), Entry("est", 500_000)], entries)

    def test_equal_frequencies_keep_the_source_order(self):
        # Ranks 3,000 and 3,001 both count 333; the names sort the other way round.
        resolutions = [kept(f"w{10_000 - rank}") for rank in range(1, 3002)]
        entries, _ = estimate(resolutions, added_words=())
        self.assertEqual([Entry("w7000", 333), Entry("w6999", 333)], entries[2999:3001])

    def test_an_added_word_takes_its_anchors_count_unless_it_has_more(self):
        resolutions = [kept("de"), kept("et"), kept("le"), kept("à"), kept("y")]
        cases = [
            # (added word, anchor, list, word added)
            ("a", "et", ["de", "et", "a", "le", "à", "y"], True),
            ("à", "et", ["de", "et", "à", "le", "y"], True),
            ("de", "et", ["de", "et", "le", "à", "y"], False),
        ]
        for word, anchor, order, added in cases:
            with self.subTest(word=word):
                entries, added_words = estimate(resolutions, added_words=((word, anchor, ""),))
                self.assertEqual(order, [entry.word for entry in entries])
                frequency = {entry.word: entry.frequency for entry in entries}
                self.assertEqual(frequency[anchor] if added else 1_000_000, frequency[word])
                self.assertEqual([word] if added else [], added_words)

    def test_an_anchor_missing_from_the_list_stops_the_build(self):
        with self.assertRaises(RuntimeError):
            estimate([kept("de")], added_words=(("à", "et", ""),))


if __name__ == "__main__":
    unittest.main()
