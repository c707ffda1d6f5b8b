// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseTyping.h"

#include <gtest/gtest.h>

namespace letrano::phrases {

namespace {

// Checks two functions that work on the text around the caret: phraseAsTyped() fits a phrase to
// what stands before it, and sentenceToKeep() picks out the text worth keeping as a phrase. Both
// are run from tables of plain values, with no state between cases.
struct TypingCase {
    const char* before;
    const char* phrase;
    bool capitalsLocked;
    const char* typed;
};

// Texts are the notepad's Windows-1252.
TEST(PhraseTyping, ComesInAsAChosenWordWithItsCapitalAndSpace) {
    // A space comes first after a word or a full stop, but not after a space, a line break, "(" or
    // an apostrophe. A phrase that ends in an apostrophe gets no space behind it. Locked capitals
    // count only when the text before is in capitals too: "JE DIS " gives "OUI MERCI ", "Je dis "
    // leaves "oui ".
    const TypingCase cases[] = {
        {"", "Oui", false, "Oui "},
        {"", "j'ai soif", false, "J'ai soif "},
        {"Il a dit ", "merci", false, "merci "},
        {"Il a dit", "merci", false, " merci "},
        {"Bonjour.", "j'ai soif", false, " J'ai soif "},
        {"Bonjour. ", "\xE0 demain", false, "\xC0 demain "},
        {"Bonjour\r\n", "oui", false, "Oui "},
        {"(", "oui", false, "Oui "},
        {"Il dit qu'", "oui", false, "oui "},
        {"JE DIS ", "oui merci", true, "OUI MERCI "},
        {"Je dis ", "oui", true, "oui "},
        {"", "Qu'", false, "Qu'"},
    };
    for (const TypingCase& c : cases)
        EXPECT_EQ(phraseAsTyped(c.before, c.phrase, c.capitalsLocked), c.typed)
            << '"' << c.before << "\" + " << c.phrase;
}

struct KeepCase {
    std::string text;
    std::size_t caret;
    std::string kept;
};

TEST(PhraseKeeping, KeepsTheShortTextOrTheSentenceOfTheCaret) {
    // Long enough that the whole text is no longer kept and a sentence has to be chosen.
    const std::string longStart(130, 'x');
    const std::string text = longStart + ". Pouvez-vous fermer la porte ? Merci.";
    // A caret right behind the question mark, at 161, still belongs to the question; one place on,
    // at the M, it belongs to "Merci.". A line break also ends a sentence, and inside a short text
    // it becomes a space.
    const KeepCase cases[] = {
        {"  Ferme la porte\r\ns'il te pla\xEEt  ", 3, "Ferme la porte s'il te pla\xEEt"},
        {"", 0, ""},
        {text, text.find("fermer"), "Pouvez-vous fermer la porte ?"},
        {text, text.find(" Merci"), "Pouvez-vous fermer la porte ?"},
        {text + "  ", text.size() + 2, "Merci."},
        {text, text.size(), "Merci."},
        {text, text.find("Merci"), "Merci."},
        {longStart + "\r\nSur une ligne", longStart.size() + 5, "Sur une ligne"},
    };
    for (const KeepCase& c : cases)
        EXPECT_EQ(sentenceToKeep(c.text, c.caret), c.kept) << c.caret;
}

} // namespace

} // namespace letrano::phrases
