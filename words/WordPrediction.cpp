// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordPrediction.h"

#include "core/ReplaceFile.h"
#include "core/SystemErrorText.h"
#include "notepad/Cp1252.h"
#include "predict/Lexicon.h"
#include "predict/ModelRanking.h"
#include "predict/Predictor.h"
#include "predict/UserModelFile.h"
#include "predict/WordPairs.h"
#include "scan/TypedText.h"
#include "words/WordCase.h"

#include <algorithm>
#include <cerrno>
#include <array>
#include <future>

namespace letrano::scan {

namespace {

bool endsWithApostrophe(std::string_view word) {
    return !word.empty() && (word.back() == '\'' || word.back() == '\x92');
}

bool isPunctuationAfterWord(std::string_view text) {
    return text == "." || text == "," || text == ")";
}

// Offered after a chosen word, in place of its space: on the keyboard they cost far more.
constexpr std::array<std::string_view, 2> kPunctuationOffers = {".", ","};

bool isPunctuationOffer(std::string_view word) {
    return std::find(kPunctuationOffers.begin(), kPunctuationOffers.end(), word) !=
           kPunctuationOffers.end();
}

} // namespace

WordPrediction::WordPrediction(KeyboardState& keyboard, ScanOptions& options,
                               notepad::Notepad& notepad, notepad::NotepadEditor& editor)
    : m_keyboard(keyboard), m_options(options), m_notepad(notepad), m_editor(editor) {}

WordPrediction::~WordPrediction() = default;

void WordPrediction::Prdictiondemots1Click() {
    m_options.predictWords = !m_options.predictWords;
    // Unticked while the scan is on the strip: it goes on from the rest blank.
    if (m_keyboard.position >= kWordsSelector)
        m_keyboard.position = kRestBlank;
    m_offeredAt = ~0u;
    m_keyboard.strip = {};
    m_growth.remember(context());
}

void WordPrediction::useModelFile(std::optional<std::string> path) {
    m_modelPath = std::move(path);
    // The lexicon and its pairs are read aside while the window shows itself; the first
    // word typed, long after, finds them ready.
    if (m_options.predictWords && !m_predictor)
        m_lexiconReady = std::async(std::launch::async, [] { predict::WordPairs::french(); });
}

void WordPrediction::saveModel() {
    if (!m_predictor || !m_modelPath)
        return;
    // The words another program on the same folders stored meanwhile come in too.
    m_modelStored = predict::storeUserModel(*m_modelPath, m_modelStored, m_predictor->model());
    m_predictor->model() = m_modelStored;
    // The words first: losing the letters' file must not cost the words.
    if (m_lettersLearnt && m_userLetters) {
        const std::string path = *lettersPath();
        if (!replaceFile(path, m_userLetters->serialize(), FileAccess::OwnerOnly))
            throw predict::UserModelWriteFailure(path, systemErrorText(errno));
        m_lettersLearnt = false;
    }
}

predict::Predictor& WordPrediction::predictor() {
    // The lexicon is read only once a user asks for words.
    if (!m_predictor) {
        m_predictor = std::make_unique<predict::Predictor>(predict::Lexicon::french(),
                                                           predict::WordPairs::french());
        if (m_modelPath) {
            m_modelStored = predict::readUserModel(*m_modelPath);
            m_predictor->model() = m_modelStored;
        }
    }
    return *m_predictor;
}

std::size_t WordPrediction::insertionPoint() const {
    return scan::insertionPoint(m_notepad, m_editor);
}

std::string_view WordPrediction::context() const {
    return textBeforeInsertion(m_notepad, m_editor);
}

bool WordPrediction::inside() const {
    return m_keyboard.strip.entered || m_keyboard.strip.holds(m_keyboard.position);
}

void WordPrediction::afterEvent() {
    // The probable letters learn from the user's words too.
    if (!m_options.predictWords && !m_options.probableLetters)
        return;
    const std::string_view before = context();
    if (m_changes != m_offeredAt) {
        learnFinishedWord(before);
        m_growth.remember(before);
    }
    if (!m_options.predictWords) {
        m_offeredAt = m_changes;
        return;
    }
    if (inside())
        return;
    if (m_changes == m_offeredAt && before.size() == m_offeredContext &&
        m_keyboard.caseMode == m_offeredCase && m_editor.insertMode() == m_offeredInsert)
        return;
    offerWords();
}

void WordPrediction::learnLastWord() {
    if (!m_learning || (!m_options.predictWords && !m_options.probableLetters))
        return;
    const std::string_view before = context();
    if (!before.empty() && isWordByte(before.back()))
        predictor().learn(std::string(before) + ' ');
}

void WordPrediction::learnFinishedWord(std::string_view before) {
    const std::optional<std::string_view> added = m_growth.added(before);
    if (!added)
        return;
    const bool oneSeparator = (added->size() == 1 && !isWordByte(added->front())) || *added == "\r\n";
    if (m_learning && oneSeparator) {
        predictor().learn(before);
        if (m_charModel)
            learnLetters(before);
    }
}

void WordPrediction::learnLetters(std::string_view before) {
    // The word just finished and its separator.
    std::size_t start = before.size() - (before.ends_with("\r\n") ? 2 : 1);
    while (start > 0 && isWordByte(before[start - 1]))
        --start;
    userLetters().learn(before, start);
    m_lettersLearnt = true;
}

predict::UserLetters& WordPrediction::userLetters() {
    if (!m_userLetters) {
        m_userLetters.emplace();
        if (const std::optional<std::string> path = lettersPath())
            if (const std::optional<std::string> bytes = predict::loadFile(*path))
                m_userLetters = predict::UserLetters::parse(*bytes);
    }
    return *m_userLetters;
}

std::optional<std::string> WordPrediction::lettersPath() const {
    if (!m_modelPath)
        return std::nullopt;
    // Beside the learnt words: "letrano.MOTS" and "letrano.LETTRES".
    std::string path = *m_modelPath;
    if (path.ends_with(".MOTS"))
        path.resize(path.size() - 5);
    return path + ".LETTRES";
}

void WordPrediction::offerWords() {
    const std::string_view before = context();
    m_keyboard.strip = stripFor(before);
    m_offeredAt = m_changes;
    m_offeredContext = before.size();
    m_offeredCase = m_keyboard.caseMode;
    m_offeredInsert = m_editor.insertMode();
}

WordStrip WordPrediction::stripFor(std::string_view before) {
    // Nothing written, nothing to offer: no word begun, no word before it.
    if (before.empty())
        return {};
    const auto count = static_cast<std::size_t>(std::clamp(m_options.wordCount, 1, kMaxWords));
    // A few more than shown: two words may look alike once their case is set. A word
    // typed past keeps its place, measured with letrano-rate: put behind the others it
    // saved steps for a user who never misses one, and cost more for one who misses a
    // word in three.
    predict::Offer offer = predictor().offer(before, m_charModel ? kModelPool : count + 4);
    if (m_charModel)
        predict::rankByModel(*m_charModel, before, offer.replaced, offer.words,
                             std::min(offer.fillFrom, offer.words.size()), &userLetters());
    const std::size_t typedStart = before.size() - std::min(offer.replaced, before.size());
    const std::string_view typed = before.substr(typedStart);
    const bool start = startsSentence(before.substr(0, typedStart));
    const bool capitalsGoOn =
        m_keyboard.caseMode == CaseMode::Upper && followsCapitals(before.substr(0, typedStart));
    WordStrip strip;
    strip.replaced = typed.size();
    // The marks after a chosen word come before the words that only fill the strip.
    const bool marks = typed.empty() && spaceOfChoiceEnds(before);
    const auto addMarks = [&] {
        for (const std::string_view mark : kPunctuationOffers) {
            if (strip.words.size() < count)
                strip.words.emplace_back(mark);
        }
    };
    for (std::size_t i = 0; i < offer.words.size() && strip.words.size() < count; ++i) {
        if (marks && i == offer.fillFrom)
            addMarks();
        std::string cased = casedWord(offer.words[i], typed, start, capitalsGoOn);
        if (strip.words.size() == count || cased == typed ||
            std::find(strip.words.begin(), strip.words.end(), cased) != strip.words.end())
            continue;
        strip.words.push_back(std::move(cased));
    }
    if (marks && offer.fillFrom >= offer.words.size())
        addMarks();
    return strip;
}

bool WordPrediction::spaceOfChoiceEnds(std::string_view before) const {
    return m_choice && m_choice->spaceAdded && m_choice->changes == m_changes &&
           before.size() == m_choice->at + m_choice->inserted.size();
}

void WordPrediction::choose(int position) {
    WordStrip& strip = m_keyboard.strip;
    if (!strip.holds(position))
        return;
    const std::string& word = strip.words[static_cast<std::size_t>(position - kFirstWord)];
    if (isPunctuationOffer(word) && spaceOfChoiceEnds(context())) {
        choosePunctuation(word);
        return;
    }
    const std::size_t at = insertionPoint();
    const std::size_t replaced = std::min(strip.replaced, at);
    Choice choice;
    choice.at = at - replaced;
    choice.removed = m_notepad.text().substr(choice.at, replaced);
    // An elision ("l'", "qu'") runs on into the next word without a space.
    choice.spaceAdded = !endsWithApostrophe(word);
    choice.inserted = choice.spaceAdded ? word + " " : word;
    m_editor.TypeWord(replaced, choice.inserted);
    choice.changes = m_changes;
    if (m_learning && choice.spaceAdded)
        predictor().learn(context());
    // A second word chosen from the same strip follows this one.
    strip.replaced = 0;
    m_choice = std::move(choice);
}

void WordPrediction::choosePunctuation(std::string_view mark) {
    // The mark takes the word's space and brings its own.
    const std::size_t space = insertionPoint() - 1;
    Choice choice;
    choice.at = space;
    choice.removed = " ";
    choice.inserted = std::string(mark) + " ";
    m_editor.TypeWord(1, choice.inserted);
    choice.changes = m_changes;
    m_keyboard.strip.replaced = 0;
    m_choice = std::move(choice);
}

void WordPrediction::undoChoice() {
    if (!m_choice || m_choice->changes != m_changes)
        return;
    const Choice choice = *m_choice;
    m_choice.reset();
    m_notepad.userEdit(choice.at, choice.inserted.size(), choice.removed);
}

void WordPrediction::beforeTyping(std::string_view text) {
    if (!m_choice || !m_choice->spaceAdded || m_choice->changes != m_changes ||
        !isPunctuationAfterWord(text))
        return;
    const std::size_t end = m_choice->at + m_choice->inserted.size();
    m_choice.reset();
    if (insertionPoint() == end)
        m_notepad.userEdit(end - 1, 1, "");
}

} // namespace letrano::scan
