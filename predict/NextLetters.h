// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/Lexicon.h"
#include "predict/UserModel.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::predict {

// The letters most likely to come next in the word being typed, best first, each a
// small letter ("'" and "-" too, inside a word, and the space where it may end): every
// word of the lexicon and of this user that goes on from the letters typed or ends
// with them (blind to case and accents, as the offers are) gives its next letter, or
// the space, its frequency, and this user's words their worth as the offers rank them.
// The words that begin with the letters as typed, accents included, come first: after
// "é" the letters are those of "été", "école"..., and those of "est" only fill the
// places left.
// Before a word's first letter, the words foreseen after the previous one give their
// first letters their share of what follows it, and all words share the rest; inside
// it, those that go on from the letters typed add their pair's weight to their
// frequency, as the offers rank them ("un c" is no "c'", which never follows "un").
class NextLetters {
public:
    struct Letter {
        std::string text;
        // Its share of the words that go on from what is typed or end there; the first
        // letters of the words foreseen take their share as they stand among all.
        double share = 0;
        bool operator==(const Letter&) const = default;
    };

    // A word foreseen next, and its share of the words written after the previous one.
    struct Foreseen {
        std::string_view word;
        double share = 0;
    };

    NextLetters(const Lexicon& lexicon, const UserModel& model);

    // With elisionsAllForeseen, an elision that nextWords lacks (nextWords being all
    // the previous word's followers) never comes next and gives no letter.
    std::vector<Letter> after(std::string_view typed, std::span<const Foreseen> nextWords,
                              std::size_t count, bool elisionsAllForeseen = false) const;

private:
    // By byte; the words that end with what is typed count at 0.
    using Weights = std::array<double, 256>;
    // The words of the key's range that begin with asTyped (an accented key) weigh in
    // `exact`, the others in `others`.
    // Whether a word may come next: any, except an elision missing from foreseenElisions
    // when elisionsAllForeseen.
    struct Admitted {
        bool elisionsAllForeseen = false;
        std::vector<std::string_view> foreseenElisions;
        bool operator()(std::string_view word) const;
    };
    void addLexiconWords(std::string_view key, std::string_view asTyped, const Admitted& admitted,
                         Weights& exact, Weights& others) const;
    void addUserWords(std::string_view key, std::string_view asTyped, const Admitted& admitted,
                      Weights& exact, Weights& others) const;
    void addForeseenWords(std::string_view key, std::string_view asTyped,
                          std::span<const Foreseen> nextWords, Weights& exact,
                          Weights& others) const;

    const Lexicon& m_lexicon;
    const UserModel& m_model;
    // The lexicon's first letters, the same before every word.
    mutable std::optional<Weights> m_firstLetters;
};

} // namespace letrano::predict
