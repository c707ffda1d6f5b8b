# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For the builder's tests: Hunspell's verdicts, keeping the spellings asked of them."""

from hunspell_judgements import Judgements


class RecordingJudgements(Judgements):
    """The verdicts of `Judgements`; `asked` holds every spelling a rule looked at."""

    def __init__(self, accepted: set[str], analyses: dict[str, list[str]]):
        super().__init__(accepted, analyses)
        self.asked: set[str] = set()

    def accepts(self, spelling):
        self.asked.add(spelling)
        return super().accepts(spelling)

    def analyses(self, spelling):
        self.asked.add(spelling)
        return super().analyses(spelling)
