// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"
#include "predict/UserLetters.h"
#include "predict/UserModel.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "words/TextGrowth.h"

#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::predict {
class CharModel;
class Predictor;
} // namespace letrano::predict

namespace letrano::scan {

// "Prédiction de mots": the strip of words offered for the word being written, found
// again after every change of the text while the scan is not inside it; a chosen word
// replaces the letters typed of it and brings its space; the words the user finishes
// are learnt and kept between runs.
class WordPrediction {
public:
    WordPrediction(KeyboardState& keyboard, ScanOptions& options, notepad::Notepad& notepad,
                   notepad::NotepadEditor& editor);
    ~WordPrediction();
    WordPrediction(const WordPrediction&) = delete;
    WordPrediction& operator=(const WordPrediction&) = delete;

    void Prdictiondemots1Click();
    // Where this user's words are kept between runs; none for a run that keeps nothing.
    // Read at once when the option is ticked, else when it first is.
    void useModelFile(std::optional<std::string> path);
    // Stores the user's words, if the predictor has run, with those another program
    // stored meanwhile. Throws predict::UserModelWriteFailure; what was learnt stays
    // then, for the next save.
    void saveModel();
    // With a character model (which outlives this), the words offered are ranked by its
    // probability of the rest of each word, and the probable letters are its letters.
    void useCharModel(const predict::CharModel* model) { m_charModel = model; }
    const predict::CharModel* charModel() const { return m_charModel; }
    // What the character model learnt of this user's text, read from the file beside
    // the learnt words on first use (a damaged file gives what text it holds); saved
    // with the words, readable by the user alone.
    predict::UserLetters& userLetters();
    // Whether finished and chosen words are learnt (they are unless a measure asks not).
    void setLearning(bool on) { m_learning = on; }

    // The notepad's change event.
    void textChanged() { ++m_changes; }
    // The text leaves the notepad whole: its last word, which no separator finished,
    // is learnt now.
    void learnLastWord();
    // After every event: learns a word just finished and offers new words.
    void afterEvent();

    bool inside() const;
    // The predictor, which reads the lexicon on first use.
    predict::Predictor& predictor();
    // The notepad's text before the insertion point.
    std::string_view context() const;
    // The strip the words would make after `before`, in the case the keyboard is in.
    WordStrip stripFor(std::string_view before);
    void choose(int position);
    // The cancelling double-click after a choice: the typed letters come back.
    void undoChoice();
    // A "." "," or ")" typed right after a chosen word takes the place of its space.
    void beforeTyping(std::string_view text);

private:
    std::size_t insertionPoint() const;
    void learnFinishedWord(std::string_view before);
    void learnLetters(std::string_view before);
    std::optional<std::string> lettersPath() const;
    // Whether `before` ends with the space that the last chosen word brought.
    bool spaceOfChoiceEnds(std::string_view before) const;
    void choosePunctuation(std::string_view mark);
    void offerWords();

    KeyboardState& m_keyboard;
    ScanOptions& m_options;
    notepad::Notepad& m_notepad;
    notepad::NotepadEditor& m_editor;
    std::unique_ptr<predict::Predictor> m_predictor;
    std::future<void> m_lexiconReady;
    std::optional<std::string> m_modelPath;
    // The words as read or last stored: what was learnt since is what the next save adds.
    predict::UserModel m_modelStored;
    bool m_learning = true;
    const predict::CharModel* m_charModel = nullptr;
    // What the character model learnt of this user, read on first use; kept beside the
    // learnt words.
    std::optional<predict::UserLetters> m_userLetters;
    bool m_lettersLearnt = false;
    // How many of the predictor's words the character model ranks.
    static constexpr std::size_t kModelPool = 24;

    // What the strip was found for, to know when to look again.
    unsigned m_changes = 0;
    unsigned m_offeredAt = ~0u;
    std::size_t m_offeredContext = 0;
    CaseMode m_offeredCase = CaseMode::Lower;
    bool m_offeredInsert = false;
    // The text before the last change, to see a word being finished.
    TextGrowth m_growth;

    // The last choice, while nothing else has changed the text.
    struct Choice {
        std::size_t at = 0;
        std::string removed;
        std::string inserted;
        bool spaceAdded = false;
        unsigned changes = 0;
    };
    std::optional<Choice> m_choice;
};

} // namespace letrano::scan
