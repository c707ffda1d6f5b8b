// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/Lexicon.h"
#include "predict/UserModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace letrano::predict {

// The words known to the predictor, the lexicon's and this user's, as one: how a typed
// word is spelt when kept, and how a run of letters splits into words.
class Vocabulary {
public:
    Vocabulary(const Lexicon& lexicon, const UserModel& model);

    // How a typed word is kept: as typed, except that ’ becomes the lexicon's ' and the
    // first word of a sentence that the lexicon, or else this user, has in other case
    // is spelt so ("Le" is "le"). A capital elsewhere is the writer's choice ("Pierre"
    // is not "pierre").
    std::string spelling(std::string_view word, bool startsSentence) const;
    // Whether a known word's key starts with key; with `strictly`, one longer than it.
    bool continues(std::string_view key, bool strictly) const;
    // The words of a run of letters and joiners, spelt to be kept: the run whole when it
    // is known ("aujourd'hui"), else elisions split off one by one ("l'", "qu'"); a
    // trailing apostrophe that ends no known word is a quote and is dropped.
    // startsSentence tells whether the run is the first of its sentence.
    std::vector<std::string> wordsOf(std::string_view run, bool startsSentence) const;

private:
    bool knows(std::string_view word) const;
    // The most used of this user's words that differ from word in case only.
    const UserWord* learntIgnoringCase(std::string_view word) const;

    const Lexicon& m_lexicon;
    const UserModel& m_model;
};

} // namespace letrano::predict
