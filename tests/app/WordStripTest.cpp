// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Cp1252Text.h"
#include "app/window/MainWindow.h"

#include "tests/app/HandMovedTime.h"
#include "tests/app/OffscreenApplication.h"
#include "tests/app/ScanBoxInk.h"
#include "tests/app/WindowClicks.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::app {
namespace {

bool isPunctuationAfterWord(char c) {
    return c == '.' || c == ',' || c == ')';
}

// A user who never misses a step: they watch the highlight and press the switch (a
// click on the window's bare surface) when it reaches what they want. Where the strip
// offers a word that writes on towards their text they choose it; otherwise they type
// the next character, changing case with "verrou" and "maj/min" where it needs to.
class PerfectUser {
public:
    PerfectUser(MainWindow& window, FakeTime& time) : m_window(window), m_time(time) {}

    // Writes `target` (Windows-1252) after what the notepad holds; the words chosen on
    // the way are in `chosen`.
    void write(std::string_view target) {
        for (int action = 0; action < 200; ++action) {
            const std::string text = m_window.form().notepad().text();
            if (text == target)
                return;
            const std::optional<std::size_t> done = written(target, text);
            ASSERT_TRUE(done) << "the text went astray: \"" << text << "\"";
            if (!chooseWord(target, text))
                typeCharacter(target[*done]);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        FAIL() << "the text was not written";
    }

    std::vector<std::string> chosen;

private:
    const scan::KeyboardState& keyboard() const { return m_window.form().keyboard(); }

    // How much of `target` the text holds; a chosen word's space counts for nothing
    // while a "." "," or ")" is still to take its place.
    static std::optional<std::size_t> written(std::string_view target, std::string_view text) {
        if (target.starts_with(text))
            return text.size();
        const std::size_t before = text.size() - 1;
        if (text.ends_with(' ') && target.starts_with(text.substr(0, before)) &&
            isPunctuationAfterWord(target[before]))
            return before;
        return std::nullopt;
    }

    // Whether `text` with `word` chosen is on the way to `target`.
    bool leadsTo(std::string_view target, std::string_view text, const std::string& word) const {
        const std::string_view kept = text.substr(0, text.size() - keyboard().strip.replaced);
        const bool elision = word.ends_with('\'') || word.ends_with('\x92');
        const std::string result = std::string(kept) + word + (elision ? "" : " ");
        if (target.starts_with(result))
            return true;
        const std::size_t wordEnd = result.size() - 1;
        return !elision && target.size() > wordEnd &&
               target.starts_with(std::string_view(result).substr(0, wordEnd)) &&
               isPunctuationAfterWord(target[wordEnd]);
    }

    // Reads the words off the strip's keys, as the user sees them.
    bool chooseWord(std::string_view target, std::string_view text) {
        for (int i = 0; i < scan::kMaxWords; ++i) {
            const KeyButton* key = m_window.wordStrip()->key(scan::kFirstWordButton + i);
            if (!key->isVisible())
                break;
            const std::string word = toCp1252(key->accessibleName()).value_or("");
            if (!leadsTo(target, text, word))
                continue;
            pressAt(scan::kWordsSelector);
            pressAt(scan::kFirstWord + i);
            chosen.push_back(word);
            return true;
        }
        return false;
    }

    // A character in the current case, or first the command that changes the case.
    void typeCharacter(char c) {
        const bool upper = keyboard().caseMode == scan::CaseMode::Upper;
        if (const int key = keyFor(c, upper); key != scan::kNoPosition) {
            pressInRow(key);
            return;
        }
        if (keyFor(c, !upper) == scan::kNoPosition) {
            // A sign of the other page: its key first, the sign at the next action.
            const scan::KeyLayout* other = keyboard().layout->otherPage();
            ASSERT_TRUE(other && holds(*other, c)) << "no key types '" << c << "'";
            pressInRow(positionOf(keyboard().layout->pageKeyButton()));
            return;
        }
        pressInRow(commandPosition(upper ? "maj/min" : "verrou"));
    }

    static bool holds(const scan::KeyLayout& layout, char c) {
        const std::string_view wanted(&c, 1);
        for (int position = 0; position < scan::kScanCount; ++position) {
            const scan::ScanEntry& entry = layout.entry(position);
            if (entry.kind == scan::EntryKind::Character &&
                (entry.lower == wanted || entry.upper == wanted))
                return true;
        }
        return false;
    }

    int positionOf(int button) const {
        for (int position = 0; position < scan::kScanCount; ++position) {
            if (keyboard().layout->entry(position).button == button)
                return position;
        }
        return scan::kNoPosition;
    }

    int keyFor(char c, bool upper) const {
        const std::string_view wanted(&c, 1);
        for (int position = 0; position < scan::kScanCount; ++position) {
            const scan::ScanEntry& entry = keyboard().layout->entry(position);
            if (entry.kind == scan::EntryKind::Character &&
                (upper ? entry.upper : entry.lower) == wanted)
                return position;
        }
        return c == ' ' ? commandPosition("espace") : scan::kNoPosition;
    }

    int commandPosition(std::string_view command) const {
        for (int position = scan::kFirstCommand; position < scan::kScanCount; ++position) {
            if (keyboard().layout->entry(position).lower == command)
                return position;
        }
        return scan::kNoPosition;
    }

    void pressInRow(int position) {
        for (const scan::RowInfo& row : scan::rows()) {
            if (position >= row.firstKey && position <= row.lastKey) {
                pressAt(row.selector);
                pressAt(position);
                return;
            }
        }
        FAIL() << "position " << position << " is in no row";
    }

    // Waits for the scan to reach `position`, sees its key drawn pressed, and presses.
    void pressAt(int position) {
        for (int step = 0; step < 2 * scan::kScanCount && keyboard().position != position; ++step)
            wakeAt(m_time, m_window, m_window.form().timers().timer1.dueAt());
        ASSERT_EQ(keyboard().position, position);
        const int button = keyboard().entry(position).button;
        const KeyButton* key = button < scan::kWordsButton ? m_window.keyboardPanel()->key(button)
                                                           : m_window.wordStrip()->key(button);
        EXPECT_TRUE(key->isDown()) << "position " << position;
        QTest::mouseClick(m_window.surface(), Qt::LeftButton, {}, QPoint(400, 570));
    }

    MainWindow& m_window;
    FakeTime& m_time;
};

// The real window on a time that the test moves.
class WordStripTest : public ::testing::Test {
protected:
    WordStripTest() : window(testApplication(), QStringLiteral(LETRANO_RESOURCES), &time) {
        window.show();
    }

    void choose(const char* item) { window.mainMenu()->item(item)->trigger(); }
    // Ticks "Prédiction de mots" and begins a word, which brings the strip its words.
    void offerWords() {
        choose("Prdictiondemots1");
        window.run([this] { window.form().notepad().setText("j"); });
        ASSERT_FALSE(keyboard().strip.empty());
    }
    void step() { wakeAt(time, window, window.form().timers().timer1.dueAt()); }
    const scan::KeyboardState& keyboard() { return window.form().keyboard(); }
    KeyButton* stripKey(int number) { return window.wordStrip()->key(number); }
    // The strip's keys as a screen reader names those shown.
    std::vector<std::string> shownWords() {
        std::vector<std::string> words;
        for (int i = 0; i < scan::kMaxWords; ++i) {
            if (stripKey(scan::kFirstWordButton + i)->isVisible())
                words.push_back(
                    toCp1252(stripKey(scan::kFirstWordButton + i)->accessibleName()).value_or("?"));
        }
        return words;
    }

    FakeTime time;
    MainWindow window;
};

TEST_F(WordStripTest, APersonWritesByChoosingTheOfferedWords) {
    choose("Prdictiondemots1");
    ASSERT_TRUE(window.wordStrip()->isVisible());
    PerfectUser user(window, time);
    // Words come once a word is begun.
    user.write("Bonjour, je v");
    ASSERT_FALSE(keyboard().strip.empty());
    EXPECT_EQ(shownWords(), keyboard().strip.words);
    EXPECT_TRUE(stripKey(scan::kWordsButton)->isVisible());
    EXPECT_EQ(stripKey(scan::kWordsButton)->accessibleName(), QStringLiteral("mots"));

    user.write("Bonjour, je voudrais un caf\xE9.");
    EXPECT_EQ(window.form().notepad().text(), "Bonjour, je voudrais un caf\xE9.");
    EXPECT_EQ(window.notepad()->toPlainText(), QString::fromUtf8("Bonjour, je voudrais un café."));
    EXPECT_FALSE(user.chosen.empty());
}

// Every sign a French writer needs, on the frequency keyboard and its page of signs,
// typed by switch in the window.
TEST_F(WordStripTest, APersonWritesAnAddressADateAndASumOnTheFrequencyKeyboard) {
    choose("Clavierparfrquence1");
    PerfectUser user(window, time);
    const std::string sentence = "jean.dupont@exemple.fr, le 12/03 \xE0 20 \xB0" "C : 3 + 4 = 7";
    user.write(sentence);
    EXPECT_EQ(window.notepad()->toPlainText(),
              QString::fromUtf8("jean.dupont@exemple.fr, le 12/03 à 20 °C : 3 + 4 = 7"));
    // The letters are back after the last sign.
    EXPECT_EQ(keyboard().layout, &scan::KeyLayout::frequency());
}

TEST_F(WordStripTest, TheStripIsShownOnlyWhileItsOptionIsTicked) {
    QAction* item = window.mainMenu()->item("Prdictiondemots1");
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(window.wordStrip()->isVisible());
    // The band is the window's bare surface then: a press there is a switch press.
    step();
    step(); // "ligne 1"
    clickAt(window.surface(), QPoint(400, 312));
    EXPECT_EQ(keyboard().position, 0);

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(window.wordStrip()->isVisible());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(window.wordStrip()->isVisible());
}

// At a fresh step on "ligne 1" with words offered: a key of the strip only shows
// itself pressed, its bare surface is the switch.
TEST_F(WordStripTest, PressesOnTheStrip) {
    struct Case {
        const char* name;
        QPoint at; // within the strip
        int down;  // the key shown pressed after it
        int position;
    };
    const Case cases[] = {
        {"the first word", {60, 12}, scan::kFirstWordButton, scan::kFirstRowSelector},
        {"\"mots\"", {12, 12}, scan::kWordsButton, scan::kFirstRowSelector},
        {"between \"mots\" and the words", {28, 12}, 54, 0}, // "ligne 1" entered
    };
    offerWords();
    for (const Case& c : cases) {
        // A fresh step: what the presses before showed pressed is released.
        step();
        for (int i = 0; i < scan::kScanCount && keyboard().position != scan::kFirstRowSelector; ++i)
            step();
        ASSERT_EQ(keyboard().position, scan::kFirstRowSelector) << c.name;
        clickAt(window.wordStrip(), c.at);
        EXPECT_EQ(keyboard().downButton, c.down) << c.name;
        EXPECT_EQ(keyboard().position, c.position) << c.name;
        EXPECT_EQ(window.form().notepad().text(), "j") << c.name;
        EXPECT_TRUE(c.down < scan::kWordsButton || stripKey(c.down)->isDown()) << c.name;
    }
}

// A press reaches the strip's keys only where they show something.
TEST_F(WordStripTest, OnlyTheKeysShownTakeAPress) {
    for (const int button : {scan::kWordsButton, scan::kFirstWordButton}) {
        window.run([this, button] { window.form().KeyButtonPress(button); });
        EXPECT_EQ(keyboard().downButton, 0) << button;
    }

    offerWords();
    const auto offered = static_cast<int>(keyboard().strip.words.size());
    ASSERT_LT(offered, scan::kMaxWords);
    EXPECT_FALSE(stripKey(scan::kFirstWordButton + offered)->isVisible());
    window.run([this, offered] { window.form().KeyButtonPress(scan::kFirstWordButton + offered); });
    EXPECT_EQ(keyboard().downButton, 0);
    window.run(
        [this, offered] { window.form().KeyButtonPress(scan::kFirstWordButton + offered - 1); });
    EXPECT_EQ(keyboard().downButton, scan::kFirstWordButton + offered - 1);
}

TEST_F(WordStripTest, TheFrequencyKeyboardIsTickedFromTheMenu) {
    QAction* item = window.mainMenu()->item("Clavierparfrquence1");
    for (const scan::KeyLayout* layout :
         {&scan::KeyLayout::frequency(), &scan::KeyLayout::azerty()}) {
        item->trigger();
        EXPECT_EQ(item->isChecked(), layout == &scan::KeyLayout::frequency());
        for (int key = 1; key <= scan::kCharacterKeyCount; ++key)
            EXPECT_EQ(window.keyboardPanel()->key(key)->caption(),
                      fromCp1252(layout->lowerCaption(key)))
                << key;
    }
}

// What the scan box shows of the entry the scan is on: the whole name, within its frame.
struct BoxEntry {
    const char* name;
    const char* option; // the menu item ticked first, or none
    const char* text;   // what the notepad holds, in Windows-1252
    const char* entry;  // the entry the scan stops on, in Windows-1252
    const char* shown;  // what the box shows of it, in UTF-8
};

class ScanBoxEntryTest : public WordStripTest, public ::testing::WithParamInterface<BoxEntry> {
protected:
    // Walks the scan to `entry`: into its row, or into the strip, then along it.
    bool reach(std::string_view entry) {
        for (int step = 0; step < 4 * scan::kScanCount; ++step) {
            this->step();
            const int at = keyboard().position;
            if (keyboard().lowerEntry() == entry)
                return true;
            if ((scan::rowOfSelector(at) || at == scan::kWordsSelector) && leadsTo(at, entry))
                clickAt(window.surface(), QPoint(400, 570));
        }
        return false;
    }

    // Whether the row or strip a selector opens holds `entry`.
    bool leadsTo(int selector, std::string_view entry) {
        const std::vector<std::string>& words = keyboard().strip.words;
        if (selector == scan::kWordsSelector)
            return std::find(words.begin(), words.end(), entry) != words.end();
        const scan::RowInfo* row = scan::rowOfSelector(selector);
        for (int position = row->firstKey; position <= row->lastKey; ++position) {
            if (keyboard().layout->entry(position).lower == entry)
                return true;
        }
        return false;
    }
};

TEST_P(ScanBoxEntryTest, ShowsTheWholeNameWithinItsFrame) {
    const BoxEntry& entry = GetParam();
    if (*entry.option != '\0')
        choose(entry.option);
    window.run([&] { window.form().notepad().setText(entry.text); });
    ASSERT_TRUE(reach(entry.entry)) << "the scan never reached \"" << entry.entry << '"';
    ScanBox* box = window.lowerBox();
    EXPECT_EQ(box->text(), QString::fromUtf8(entry.shown));
    const ScanBoxInk drawn = scanBoxInk(*box);
    EXPECT_TRUE(drawn.clearOfTheFrame())
        << "ink " << drawn.ink.left() << ".." << drawn.ink.right() << " inside "
        << drawn.contents.left() << ".." << drawn.contents.right();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ScanBoxEntryTest,
    ::testing::Values(
        BoxEntry{"ALongWordOfTheStrip", "Prdictiondemots1", "Pouv", "Pouvez-vous", "Pouvez-vous"},
        // Its own key, in "ligne 1", not the command of the commands' row.
        BoxEntry{"TheSpaceOfTheFrequencyKeyboard", "Clavierparfrquence1", "", " ", "espace"},
        BoxEntry{"ALetter", "", "", "a", "a"}),
    [](const ::testing::TestParamInfo<BoxEntry>& info) { return info.param.name; });

} // namespace
} // namespace letrano::app
