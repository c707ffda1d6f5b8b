// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Vocabulary.h"

#include "predict/Letters.h"

namespace letrano::predict {

namespace {

std::string_view withoutTrailingJoiners(std::string_view word) {
    while (!word.empty() && isJoiner(static_cast<unsigned char>(word.back())))
        word.remove_suffix(1);
    return word;
}

} // namespace

// Only references are kept: both objects must outlive this one, and words learnt later are seen at
// once.
Vocabulary::Vocabulary(const Lexicon& lexicon, const UserModel& model)
    : m_lexicon(lexicon), m_model(model) {}

// Goes from the surest match to the loosest: the exact word, then straight apostrophes, then, at a
// sentence start only, other case in the lexicon before the user's words. With no match the word
// is kept as typed.
std::string Vocabulary::spelling(std::string_view word, bool startsSentence) const {
    if (m_lexicon.find(word))
        return std::string(word);
    // The two apostrophes are one to the reader: the lexicon's is kept, so that
    // "aujourd’hui" is not learnt beside "aujourd'hui".
    if (const std::string straight = straightApostrophes(word); m_lexicon.find(straight))
        return straight;
    if (!startsSentence)
        return std::string(word);
    if (const auto rank = m_lexicon.findIgnoringCase(word))
        return std::string(m_lexicon.word(*rank));
    if (const UserWord* learnt = learntIgnoringCase(word))
        return learnt->word;
    return std::string(word);
}

const UserWord* Vocabulary::learntIgnoringCase(std::string_view word) const {
    const std::string key = foldedKey(word);
    const std::string lower = lowerCase(word);
    const UserWord* best = nullptr;
    for (const UserWord& learnt : m_model.wordsWithKeyPrefix(key)) {
        // The prefix search also returns longer keys, and words with the same key may differ by
        // more than case, hence both tests. On equal counts the first in order wins.
        if (learnt.key == key && lowerCase(learnt.word) == lower &&
            (best == nullptr || learnt.count > best->count))
            best = &learnt;
    }
    return best;
}

// Case is ignored for the lexicon but not for the user's words.
bool Vocabulary::knows(std::string_view word) const {
    return m_lexicon.findIgnoringCase(word) || m_model.findWord(word) != nullptr;
}

bool Vocabulary::continues(std::string_view key, bool strictly) const {
    const Lexicon::KeyRange range = m_lexicon.rangeOf(key);
    if (strictly ? m_lexicon.growsBeyond(range, key) : range.size() > 0)
        return true;
    // The model's words are in key order too: only the key itself is no longer than it,
    // and it would come first.
    const std::span<const UserWord> learnt = m_model.wordsWithKeyPrefix(key);
    // Looking at the last word is enough: if its key is no longer than the prefix, no other one
    // is.
    return !learnt.empty() && (!strictly || learnt.back().key.size() > key.size());
}

// The whole remainder is tried before each split: "qu'aujourd'hui" gives "qu'", then "aujourd'hui"
// whole if known, instead of being cut again at its own apostrophe.
std::vector<std::string> Vocabulary::wordsOf(std::string_view run, bool startsSentence) const {
    std::vector<std::string> words;
    const auto keep = [&](std::string_view word) {
        // Only the first word kept counts as the sentence's first; after "L'" in "L'Arbre",
        // "Arbre" keeps its capital.
        if (isWord(word))
            words.push_back(spelling(word, startsSentence && words.empty()));
    };
    while (!run.empty()) {
        if (knows(run)) {
            keep(run);
            break;
        }
        const std::size_t apostrophe = firstApostrophe(run);
        // An apostrophe at the very end has nothing to elide before, so an unknown "chat'" is kept
        // as "chat".
        if (apostrophe == std::string_view::npos || apostrophe + 1 == run.size()) {
            keep(withoutTrailingJoiners(run));
            break;
        }
        keep(run.substr(0, apostrophe + 1));
        run.remove_prefix(apostrophe + 1);
    }
    return words;
}

} // namespace letrano::predict
