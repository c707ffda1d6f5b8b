// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseText.h"
#include "phrases/ShippedPhrases.h"

#include <gtest/gtest.h>

namespace letrano::phrases {

namespace {

using namespace std::string_literals;

// Checks the phrase file's text format without touching a disk: parsePhrases() turns bytes into
// groups plus the lines it could not use, and formatPhrases() goes the other way. The table of
// FileCase values feeds one parameterised test, and a round trip then ties writer to reader. The
// problem functions are held to the same limits, so that a text accepted for a group or a phrase
// can be read back from the file. The last test puts the shipped phrases through the same parser.
struct FileCase {
    const char* name;
    std::string bytes;
    std::vector<PhraseGroup> groups;
    std::vector<std::string> setAside;
};

// GoogleTest finds this by its name and argument types; without it a failure would print the raw
// bytes of the case, control characters included.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class PhrasesFileReading : public testing::TestWithParam<FileCase> {};

// Both halves of the reading are compared in full, so a line that is lost, or that lands in both,
// fails the case.
TEST_P(PhrasesFileReading, GivesTheGroupsAndSetsTheRestAside) {
    const PhrasesReading reading = parsePhrases(GetParam().bytes);
    EXPECT_EQ(reading.groups, GetParam().groups);
    EXPECT_EQ(reading.setAside, GetParam().setAside);
}

// Used for reading and for writing, so a sign that only one direction handles shows up.
const std::string kEverySign =
    "«Œuvre» d’été : à â ç é è ê ë î ï ô ù û ü ÿ æ œ Æ Œ À É È Ê Ç … – — € ° § ²";

// Lines are split at LF alone: the foreign file gives three, the first still ending in its CR,
// while a CR after a good line is dropped. E9 and E0 open longer UTF-8 sequences that the next
// letter breaks off; the check mark E2 9C 93 is sound UTF-8 but has no place in Windows-1252.
// Length is counted in characters: 498 letters and two accented ones are 502 bytes and still pass.
// The s suffix keeps the bytes after a zero, where a plain literal would be cut short.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhrasesFileReading,
    testing::Values(
        FileCase{"groups", "[Réponses]\nOui\nNon\n[Besoins]\nJ'ai soif\n",
                 {{"Réponses", {"Oui", "Non"}}, {"Besoins", {"J'ai soif"}}}, {}},
        FileCase{"blank lines and blanks around",
                 "\n\n  [ Réponses ]  \n\n\t Oui \n   \nNon\n\n",
                 {{"Réponses", {"Oui", "Non"}}}, {}},
        FileCase{"CR LF and a byte order mark", "\xEF\xBB\xBF[Réponses]\r\nOui\r\nNon\r\n",
                 {{"Réponses", {"Oui", "Non"}}}, {}},
        FileCase{"no line break at the end", "[Réponses]\nOui", {{"Réponses", {"Oui"}}}, {}},
        FileCase{"a heading without phrases", "[Vide]\n[Réponses]\nOui\n[Fin]\n",
                 {{"Vide", {}}, {"Réponses", {"Oui"}}, {"Fin", {}}}, {}},
        FileCase{"a heading met twice adds to its group",
                 "[Réponses]\nOui\n[Besoins]\nJ'ai soif\n[Réponses]\nNon\n",
                 {{"Réponses", {"Oui", "Non"}}, {"Besoins", {"J'ai soif"}}}, {}},
        FileCase{"phrases before any heading", "Oui\nNon\n[Besoins]\nJ'ai soif\n",
                 {{kUngroupedName, {"Oui", "Non"}}, {"Besoins", {"J'ai soif"}}}, {}},
        FileCase{"every French sign", "[Signes]\n" + kEverySign + "\n",
                 {{"Signes", {kEverySign}}}, {}},
        FileCase{"a damaged UTF-8 byte sets its line aside only",
                 "[Réponses]\nOui\nd\xE9j\xE0 vu\nNon\n",
                 {{"Réponses", {"Oui", "Non"}}}, {"d\xE9j\xE0 vu"}},
        FileCase{"a sign the notepad cannot hold", "[Réponses]\nOui \xE2\x9C\x93\nNon\n",
                 {{"Réponses", {"Non"}}}, {"Oui \xE2\x9C\x93"}},
        FileCase{"control characters", "[R]\nOui\0Non\nD'accord\x01\nNon\n"s,
                 {{"R", {"Non"}}}, {"Oui\0Non"s, "D'accord\x01"}},
        FileCase{"an empty heading, its phrases go on in the group before",
                 "[Réponses]\nOui\n[]\nNon\n",
                 {{"Réponses", {"Oui", "Non"}}}, {"[]"}},
        FileCase{"a phrase of 501 characters", "[R]\n" + std::string(501, 'a') + "\nOui\n",
                 {{"R", {"Oui"}}}, {std::string(501, 'a')}},
        FileCase{"a phrase of 500 characters, accented ones counted once",
                 "[R]\n" + std::string(498, 'a') + "éè\n",
                 {{"R", {std::string(498, 'a') + "éè"}}}, {}},
        FileCase{"a foreign file: no line makes sense", "\x89PNG\r\n\x1A\n\x00\x00"s,
                 {}, {"\x89PNG\r", "\x1A", "\x00\x00"s}}));

TEST(PhrasesFileWriting, WhatIsWrittenReadsBackToTheSamePhrases) {
    // "[rire" opens a bracket without closing it and must stay a phrase; "Vide" must come back
    // although it has none.
    const std::vector<PhraseGroup> groups = {
        {"Réponses", {"Oui", "Non", "[rire"}}, {"Vide", {}}, {"Signes", {kEverySign}}};
    const std::string written = formatPhrases(groups);
    // A blank line parts two groups and none follows the last. The reader skips blank lines, so
    // they add no phrase.
    EXPECT_EQ(written, "[Réponses]\nOui\nNon\n[rire\n\n[Vide]\n\n[Signes]\n" + kEverySign + "\n");
    const PhrasesReading back = parsePhrases(written);
    EXPECT_EQ(back.groups, groups);
    EXPECT_TRUE(back.setAside.empty());
}

struct TextCase {
    const char* text;
    bool phrase;    // whether it may be a phrase
    bool groupName; // and a group's name
};

TEST(PhrasesTexts, TheDialogRefusesWhatTheFileCouldNotHold) {
    // A bracketed text would read back as a heading, a line break would make two lines of it, and
    // blanks alone would be skipped. Brackets further in do no harm to a phrase, but a group's
    // name may not hold them.
    const TextCase cases[] = {
        {"Oui", true, true},
        {"   ", false, false},
        {"[Réponses]", false, false},
        {"Bonjour [Marie]", true, false},
        {"Oui \xE2\x9C\x93", false, false},
        {"ligne\nautre", false, false},
    };
    for (const TextCase& c : cases) {
        // The functions return the problem, so an empty result means the text is accepted.
        EXPECT_EQ(!phraseProblem(c.text), c.phrase) << c.text;
        EXPECT_EQ(!groupNameProblem(c.text), c.groupName) << c.text;
    }
    EXPECT_EQ(phraseProblem(std::string(501, 'a')), "Une phrase a au plus 500 caractères");
    EXPECT_FALSE(phraseProblem(std::string(500, 'a')));
    // A name has a shorter limit than a phrase: 60 characters pass and 61 do not.
    EXPECT_FALSE(groupNameProblem(std::string(60, 'a')));
    EXPECT_TRUE(groupNameProblem(std::string(61, 'a')));
}

// The shipped set reads whole, in groups the page shows on one page each, and holds
// the phrases the program is known by.
TEST(ShippedPhrases, ReadWholeInGroupsOfAPage) {
    // The text is parsed here rather than taken from shippedPhrases(), because only the reading
    // shows the lines set aside.
    const PhrasesReading reading = parsePhrases(shippedPhrasesText());
    EXPECT_TRUE(reading.setAside.empty());
    // An assertion that stops the test, since front() below needs a group to exist.
    ASSERT_GE(reading.groups.size(), 2u);
    EXPECT_LE(reading.groups.size(), 8u);
    std::vector<std::string> all;
    for (const PhraseGroup& group : reading.groups) {
        EXPECT_LE(group.phrases.size(), 8u) << group.name;
        all.insert(all.end(), group.phrases.begin(), group.phrases.end());
    }
    EXPECT_EQ(reading.groups.front().phrases.front(), "Oui");
    for (const char* known : {"Oui", "Non", "Je ne sais pas", "Merci", "Attendez, j'écris.",
                              "Pouvez-vous m'aider ?", "J'ai mal", "J'ai soif", "J'ai froid",
                              "J'ai chaud", "Appelez quelqu'un, s'il vous plaît."})
        EXPECT_NE(std::find(all.begin(), all.end(), known), all.end()) << known;
    // With at most 8 phrases to a group, 30 phrases take at least 4 groups, more than the 2 asked
    // for above.
    EXPECT_GE(all.size(), 30u);
}

} // namespace

} // namespace letrano::phrases
