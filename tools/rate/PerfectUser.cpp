// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/PerfectUser.h"

#include "tools/rate/LigatureLetters.h"

#include "notepad/Cp1252.h"
#include "predict/Letters.h"
#include "words/WordCase.h"
#include "scan/WordStrip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace letrano::rate {

namespace {

// Far enough ahead for a case change or a word's repair to weigh in the comparison.
constexpr int kHorizonCharacters = 48;
// The longest walk of the scan to an entry: once round the list, the words and the
// letters.
constexpr int kLongestWalk = scan::kScanCount + scan::kMaxWords + scan::kMaxLetters + 4;

std::string smallLetters(std::string_view word) {
    std::string small(word);
    std::transform(small.begin(), small.end(), small.begin(), notepad::cp1252Lower);
    return small;
}

// Whether `word`, foreseen after a ligature's letters, is still offered once they are
// typed when `first` is the strip after the first of them: typing on passes over every
// word a strip showed, in whatever case, so one shown there in another case only may
// be gone by then.
bool keptAfter(const scan::WordStrip& first, std::string_view word) {
    const std::string small = smallLetters(word);
    return std::find(first.words.begin(), first.words.end(), word) != first.words.end() ||
           std::none_of(first.words.begin(), first.words.end(),
                        [&](const std::string& shown) { return smallLetters(shown) == small; });
}

// Where the layout holds the command `name`.
int commandPosition(const scan::KeyLayout& layout, std::string_view name) {
    for (const scan::RowInfo& row : scan::rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            const scan::ScanEntry& entry = layout.entry(p);
            if (entry.kind == scan::EntryKind::Command && entry.lower == name)
                return p;
        }
    }
    throw std::logic_error("no command " + std::string(name));
}

// What the steps walked go to while it lives: the keys pressed to repair a word or to
// type a mark after it count for the word.
class Spending {
public:
    Spending(PerfectUser::Spent& now, PerfectUser::Spent on) : m_now(now), m_before(now) {
        m_now = on;
    }
    ~Spending() { m_now = m_before; }
    Spending(const Spending&) = delete;
    Spending& operator=(const Spending&) = delete;

private:
    PerfectUser::Spent& m_now;
    PerfectUser::Spent m_before;
};

} // namespace

PerfectUser::PerfectUser(CountingDriver& driver, const TextToType& text,
                         const RateOptions& options)
    : m_driver(driver), m_text(text), m_wordsOffered(options.predict),
      m_lettersOffered(options.letters), m_keysMove(options.adaptive), m_overlook(options.overlook), m_draws(options.seed),
      m_paths(*driver.keyboard().layout, (options.predict ? 1 : 0) + (options.letters ? 1 : 0)),
      m_smallLetters(commandPosition(*driver.keyboard().layout, "maj/min")) {}

void PerfectUser::write() {
    // Each move writes a character or more, or erases one typed wrong: a model of
    // the keyboard at odds with the program would end here rather than run on.
    // Every late press may cost a wrong word's erasure and the row it led into; a user
    // who slips on most presses may never be done.
    const std::size_t mostMoves = 4 * m_text.bytes.size() + 16;
    for (std::size_t moves = 0; m_driver.text() != m_text.bytes; ++moves) {
        const auto slips = static_cast<std::size_t>(m_driver.slips());
        if (moves >= mostMoves + std::min(64 * slips, 16 * mostMoves))
            throw std::logic_error("the text could not be written with the keys");
        try {
            move();
        } catch (const Slipped&) {
            // The rest of the move was meant for another state: the next one sees this.
        }
    }
}

void PerfectUser::move() {
    if (m_keysMove)
        m_paths.layoutChanged();
    const std::string_view written = m_driver.text();
    const std::string_view text = m_text.bytes;
    const scan::CaseMode mode = m_driver.keyboard().caseMode;
    // Letters typed for a ligature stand for it until the word that writes it is chosen.
    const std::optional<LettersForLigature> standing = lettersForLigature(written, text, mode);
    const bool wrong = !standing && !text.starts_with(written);
    if (settleAfterSlip(wrong))
        return;
    if (wrong) {
        ++m_unplannedErasures;
        pressKey(m_paths.erasePosition());
        return;
    }
    const std::size_t at = standing ? standing->at : written.size();
    const std::size_t standIns = standing ? standing->letters : 0;
    // What no key types may still come with a word of the strip; so must the ligature
    // whose letters stand for it.
    const bool untypable = standing || putInDirectly(at);
    std::vector<WordMove> words =
        m_wordsOffered ? wordMoves(m_driver.keyboard().strip, text.substr(0, at), text, standIns)
                       : std::vector<WordMove>{};
    std::erase_if(words, [&](const WordMove&) { return !sees(); });
    const std::optional<LeadIn> lead = leadIn(written, at, standIns);
    std::size_t farthest = at;
    for (const WordMove& word : words)
        farthest = std::max(farthest, word.covered);
    if (lead)
        farthest = std::max(farthest, lead->word.covered);
    const std::size_t end = horizon(farthest);

    const KeyPlan keys = m_paths.cheapest(m_text, at, end, mode);
    const WordMove* best = nullptr;
    // Keys that cannot type the next character are no way at all.
    int bestSteps = untypable ? std::numeric_limits<int>::max() : keys.steps;
    for (const WordMove& word : words) {
        // On equal steps a word wins: it takes fewer presses.
        if (const int steps = stepsWith(word, end, mode); steps <= bestSteps) {
            best = &word;
            bestSteps = steps;
        }
    }
    // A letter of the strip types the next character in the case shown.
    if (const std::optional<int> letter = standing ? std::nullopt : offeredLetter(at, mode)) {
        const std::size_t next = at + unitLength(text, at);
        const int steps = letterSteps(*letter) + m_paths.cheapest(m_text, next, end, mode).steps;
        if (steps < bestSteps && !(lead && lead->keySteps + stepsWith(lead->word, end, mode) < steps)) {
            chooseLetter(*letter);
            return;
        }
    }
    if (lead && lead->keySteps + stepsWith(lead->word, end, mode) < bestSteps) {
        for (const int position : lead->keys)
            pressKey(position);
        if (lead->more)
            return;
        if (m_driver.keyboard().strip.words != m_driver.stripAfter(lead->typed).words)
            throw std::logic_error("the strip after the letters leading to a word is not the one foreseen");
        choose(lead->word, end, mode);
        return;
    }
    if (best) {
        choose(*best, end, mode);
        return;
    }
    if (standing)
        throw std::logic_error("the letters typed for a ligature lead to no word that writes it");
    if (untypable) {
        if (smallLettersFirst(at, end, keys.steps))
            pressKey(m_smallLetters);
        else
            putIn(at);
        return;
    }
    for (const int position : keys.firstPositions)
        pressKey(position);
}

std::optional<PerfectUser::LeadIn> PerfectUser::plainKeys(std::string_view letters,
                                                          scan::CaseMode mode) const {
    LeadIn lead;
    for (const char letter : letters) {
        const KeyWay* plain = nullptr;
        for (const KeyWay& way : m_paths.waysFor(std::string_view(&letter, 1))) {
            if (way.from == mode && way.to == mode && (!plain || way.steps < plain->steps))
                plain = &way;
        }
        if (!plain)
            return std::nullopt;
        if (lead.keys.empty())
            lead.keys = plain->positions;
        lead.keySteps += plain->steps;
    }
    lead.more = letters.size() > 1;
    return lead;
}

std::optional<PerfectUser::LeadIn> PerfectUser::leadIn(std::string_view written, std::size_t at,
                                                       std::size_t standIns) const {
    if (!m_wordsOffered || at >= m_text.bytes.size() || m_text.substitute[at])
        return std::nullopt;
    const scan::CaseMode mode = m_driver.keyboard().caseMode;
    std::optional<LeadIn> best;
    // `ligature`: how many letters stand for the ligature at `at` once `typed` is; none
    // when `typed` is one letter in place of the character.
    const auto weigh = [&](const std::string& typed, std::size_t ligature) {
        std::optional<LeadIn> lead = plainKeys(typed, mode);
        if (!lead)
            return;
        lead->typed = std::string(written) + typed;
        const scan::WordStrip strip = m_driver.stripAfter(lead->typed);
        std::vector<WordMove> words =
            ligature == 0 ? wordMoves(strip, lead->typed, m_text.bytes)
                          : wordMoves(strip, written.substr(0, at), m_text.bytes, ligature);
        if (lead->more) {
            const scan::WordStrip first = m_driver.stripAfter(std::string(written) + typed.front());
            std::erase_if(words, [&](const WordMove& word) {
                return !keptAfter(first, strip.words[static_cast<std::size_t>(word.index)]);
            });
        }
        if (words.empty())
            return;
        // The strip shows them in order: the first costs the fewest steps.
        lead->word = words.front();
        if (!best || lead->keySteps + lead->word.index < best->keySteps + best->word.index)
            best = std::move(lead);
    };
    const char letter = m_text.bytes[at];
    // Only a letter has a stand-in: "'" for "’" would stay in the text, the word after
    // an elision replacing none of it.
    if (standIns == 0 && mode == scan::CaseMode::Lower &&
        predict::isLetter(static_cast<unsigned char>(letter))) {
        const std::string small(1, notepad::cp1252Lower(letter));
        const std::string plain = predict::foldedKey(small);
        // One letter only: the strip is foreseen after it, whereas each further letter
        // would pass over the words shown before it.
        std::vector<std::string> tries;
        for (const std::string& typed : {small, plain, plain.substr(0, 1)}) {
            if (typed.size() == 1 && typed != std::string(1, letter) &&
                std::find(tries.begin(), tries.end(), typed) == tries.end())
                tries.push_back(typed);
        }
        for (const std::string& typed : tries)
            weigh(typed, 0);
    }
    // A ligature's letters go in one to a move, so that the strip after the last is
    // foreseen from the one before it. Foreseen from here, a word may only come sooner,
    // the words passed over on the way going behind it; one shown sooner is taken then.
    if (const std::string letters = ligatureLetters(letter, mode);
        !letters.empty() && standIns < letters.size() && putInDirectly(at))
        weigh(letters.substr(standIns), letters.size());
    return best;
}

bool PerfectUser::smallLettersFirst(std::size_t at, std::size_t end, int keySteps) const {
    const char letter = m_text.bytes[at];
    if (!m_wordsOffered || m_driver.keyboard().caseMode != scan::CaseMode::Upper ||
        m_text.substitute[at] || notepad::cp1252Lower(letter) != letter ||
        ligatureLetters(letter, scan::CaseMode::Lower).empty())
        return false;
    return m_paths.stepsTo(m_smallLetters) +
               m_paths.cheapest(m_text, at, end, scan::CaseMode::Lower).steps <=
           keySteps;
}

bool PerfectUser::putInDirectly(std::size_t offset) const {
    const std::string_view unit = std::string_view(m_text.bytes).substr(
        offset, unitLength(m_text.bytes, offset));
    return m_text.substitute[offset] || m_paths.waysFor(unit).empty();
}

void PerfectUser::putIn(std::size_t offset) {
    const std::string unit = m_text.bytes.substr(offset, unitLength(m_text.bytes, offset));
    if (m_untypable.find(unit) == std::string::npos)
        m_untypable += unit;
    m_driver.putIn(unit);
}

int PerfectUser::stepsWith(const WordMove& word, std::size_t end, scan::CaseMode mode) const {
    // From the rest blank: "mots" first, then along the words.
    int steps = 1 + scan::kFirstWord - scan::kWordsSelector + word.index;
    if (word.eraseSpace)
        steps += m_paths.stepsTo(m_paths.erasePosition());
    return steps + m_paths.cheapest(m_text, word.covered, end, mode).steps;
}

void PerfectUser::choose(const WordMove& word, std::size_t end, scan::CaseMode mode) {
    const Spending words(m_spending, Spent::Words);
    stepTo(scan::kWordsSelector);
    press();
    stepTo(scan::kFirstWord + word.index);
    press();
    if (word.eraseSpace)
        pressKey(m_paths.erasePosition());
    // The punctuation goes in at once, while it still takes the space's place: from the
    // strip when it offers the mark for less.
    if (word.spaceTaken) {
        const KeyPlan keys = m_paths.cheapest(m_text, word.covered, end, mode);
        if (!takeMarkFromStrip(word.covered, keys.steps - m_paths.cheapest(m_text, word.covered + 1, end, mode).steps)) {
            for (const int position : keys.firstPositions)
                pressKey(position);
        }
    }
}

bool PerfectUser::takeMarkFromStrip(std::size_t at, int keySteps) {
    const std::vector<std::string>& offered = m_driver.keyboard().strip.words;
    const auto found = std::find(offered.begin(), offered.end(), std::string(1, m_text.bytes[at]));
    if (found == offered.end())
        return false;
    const int index = static_cast<int>(found - offered.begin());
    // The mark brings a space: one the text has not must go again.
    const bool spaceFollows = at + 1 < m_text.bytes.size() && m_text.bytes[at + 1] == ' ';
    const int steps = 1 + scan::kFirstWord - scan::kWordsSelector + index +
                      (spaceFollows ? 0 : m_paths.stepsTo(m_paths.erasePosition()));
    if (steps >= keySteps)
        return false;
    const Spending words(m_spending, Spent::Words);
    stepTo(scan::kWordsSelector);
    press();
    stepTo(scan::kFirstWord + index);
    press();
    if (!spaceFollows)
        pressKey(m_paths.erasePosition());
    return true;
}

std::optional<int> PerfectUser::offeredLetter(std::size_t at, scan::CaseMode mode) {
    if (!m_lettersOffered || m_text.substitute[at])
        return std::nullopt;
    const scan::LetterStrip& strip = m_driver.keyboard().letters;
    const std::vector<std::string>& shown =
        mode == scan::CaseMode::Lower ? strip.letters : strip.capitals;
    const std::string unit = m_text.bytes.substr(at, unitLength(m_text.bytes, at));
    const auto found = std::find(shown.begin(), shown.end(), unit);
    if (found == shown.end() || !sees())
        return std::nullopt;
    return static_cast<int>(found - shown.begin());
}

int PerfectUser::letterSteps(int index) const {
    // From the rest blank: past "mots" while words are offered, "lettres", its letters.
    return (m_wordsOffered ? 1 : 0) + 1 + scan::kFirstLetter - scan::kLettersSelector + index;
}

void PerfectUser::chooseLetter(int index) {
    const Spending letters(m_spending, Spent::Letters);
    stepTo(scan::kLettersSelector);
    press();
    stepTo(scan::kFirstLetter + index);
    press();
}

bool PerfectUser::sees() {
    if (m_overlook <= 0)
        return true;
    return std::uniform_real_distribution<double>(0, 1)(m_draws) >= m_overlook;
}

void PerfectUser::pressKey(int position) {
    stepTo(rowHolding(position).selector);
    press();
    stepTo(position);
    press();
}

void PerfectUser::press() {
    m_driver.press();
    if (m_driver.lastPressSlipped())
        throw Slipped{};
}

void PerfectUser::stepTo(int position) {
    for (int walked = 0; m_driver.keyboard().position != position; ++walked) {
        if (walked == kLongestWalk)
            throw std::logic_error("the scan never reaches position " + std::to_string(position));
        m_driver.step();
        ++m_spent[static_cast<std::size_t>(m_spending)];
    }
}

std::size_t PerfectUser::horizon(std::size_t from) const {
    std::size_t end = from;
    for (int i = 0; i < kHorizonCharacters && end < m_text.bytes.size(); ++i)
        end += unitLength(m_text.bytes, end);
    return end;
}

} // namespace letrano::rate
