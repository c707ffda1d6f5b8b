#include "tools/rate/PerfectUser.h"

#include "notepad/Cp1252.h"
#include "scan/WordCase.h"
#include "scan/WordStrip.h"

#include <algorithm>
#include <stdexcept>

namespace letrano::rate {

namespace {

// Far enough ahead for a case change or a word's repair to weigh in the comparison.
constexpr int kHorizonCharacters = 48;
// The longest walk of the scan to an entry: once round the list and the words.
constexpr int kLongestWalk = scan::kScanCount + scan::kMaxWords + 2;

} // namespace

PerfectUser::PerfectUser(CountingDriver& driver, const TextToType& text, bool wordsOffered)
    : m_driver(driver), m_text(text), m_wordsOffered(wordsOffered),
      m_paths(*driver.keyboard().layout, wordsOffered) {}

void PerfectUser::write() {
    // Each move writes a character or more, or erases one typed wrong: a model of
    // the keyboard at odds with the program would end here rather than run on.
    const std::size_t mostMoves = 4 * m_text.bytes.size() + 16;
    for (std::size_t moves = 0; m_driver.text() != m_text.bytes; ++moves) {
        if (moves == mostMoves)
            throw std::logic_error("the text could not be written with the keys");
        move();
    }
}

void PerfectUser::move() {
    const std::string_view written = m_driver.text();
    const std::string_view text = m_text.bytes;
    if (!text.starts_with(written)) {
        ++m_unplannedErasures;
        pressKey(m_paths.erasePosition());
        return;
    }
    const std::size_t at = written.size();
    if (putInDirectly(at)) {
        putIn(at);
        return;
    }
    const scan::CaseMode mode = m_driver.keyboard().caseMode;
    const std::vector<WordMove> words =
        m_wordsOffered ? wordMoves(m_driver.keyboard().strip, written, text)
                       : std::vector<WordMove>{};
    const std::optional<SmallStart> small =
        mode == scan::CaseMode::Lower ? smallStart(written) : std::nullopt;
    std::size_t farthest = at;
    for (const WordMove& word : words)
        farthest = std::max(farthest, word.covered);
    if (small)
        farthest = std::max(farthest, small->word.covered);
    const std::size_t end = horizon(farthest);

    const KeyPlan keys = m_paths.cheapest(m_text, at, end, mode);
    const WordMove* best = nullptr;
    int bestSteps = keys.steps;
    for (const WordMove& word : words) {
        // On equal steps a word wins: it takes fewer presses.
        if (const int steps = stepsWith(word, end, mode); steps <= bestSteps) {
            best = &word;
            bestSteps = steps;
        }
    }
    if (small && small->keySteps + stepsWith(small->word, end, mode) < bestSteps) {
        for (const int position : small->keys)
            pressKey(position);
        if (m_driver.keyboard().strip.words != m_driver.stripAfter(small->typed).words)
            throw std::logic_error("the strip after a small first letter is not the one foreseen");
        choose(small->word, end, mode);
        return;
    }
    if (best) {
        choose(*best, end, mode);
        return;
    }
    for (const int position : keys.firstPositions)
        pressKey(position);
}

std::optional<PerfectUser::SmallStart> PerfectUser::smallStart(std::string_view written) const {
    const std::size_t at = written.size();
    if (!m_wordsOffered || at >= m_text.bytes.size() || m_text.substitute[at] ||
        !scan::startsSentence(written))
        return std::nullopt;
    const char capital = m_text.bytes[at];
    const char small = notepad::cp1252Lower(capital);
    if (small == capital)
        return std::nullopt;
    const KeyWay* plain = nullptr;
    for (const KeyWay& way : m_paths.waysFor(std::string_view(&small, 1))) {
        if (way.from == scan::CaseMode::Lower && way.to == scan::CaseMode::Lower &&
            (!plain || way.steps < plain->steps))
            plain = &way;
    }
    if (!plain)
        return std::nullopt;
    SmallStart start;
    start.typed = std::string(written) + small;
    start.keys = plain->positions;
    start.keySteps = plain->steps;
    const std::vector<WordMove> words =
        wordMoves(m_driver.stripAfter(start.typed), start.typed, m_text.bytes);
    if (words.empty())
        return std::nullopt;
    // The strip shows them in order: the first costs the fewest steps.
    start.word = words.front();
    return start;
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
    stepTo(scan::kWordsSelector);
    m_driver.press();
    stepTo(scan::kFirstWord + word.index);
    m_driver.press();
    if (word.eraseSpace)
        pressKey(m_paths.erasePosition());
    // The punctuation goes in at once, while it still takes the space's place.
    if (word.spaceTaken) {
        for (const int position : m_paths.cheapest(m_text, word.covered, end, mode).firstPositions)
            pressKey(position);
    }
}

void PerfectUser::pressKey(int position) {
    stepTo(rowHolding(position).selector);
    m_driver.press();
    stepTo(position);
    m_driver.press();
}

void PerfectUser::stepTo(int position) {
    for (int walked = 0; m_driver.keyboard().position != position; ++walked) {
        if (walked == kLongestWalk)
            throw std::logic_error("the scan never reaches position " + std::to_string(position));
        m_driver.step();
    }
}

std::size_t PerfectUser::horizon(std::size_t from) const {
    std::size_t end = from;
    for (int i = 0; i < kHorizonCharacters && end < m_text.bytes.size(); ++i)
        end += unitLength(m_text.bytes, end);
    return end;
}

} // namespace letrano::rate
