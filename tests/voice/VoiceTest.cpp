// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorBox.h"
#include "core/Speaker.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "tests/support/FormDoubles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace letrano::form {
namespace {

using test::NoMasks;
using test::NoErrors;

// Records what it is asked: "say TEXT" and "stop"; while `stalled`, it leaves what
// it was asked unanswered.
class FakeSpeaker : public Speaker {
public:
    std::optional<std::string> unavailable() const override { return missing; }
    bool waiting() const override { return stalled; }
    void say(const std::string& text) override { log.push_back("say " + text); }
    void stop() override { log.push_back("stop"); }
    void dropWaiting() override { ++drops; }

    std::optional<std::string> missing;
    bool stalled = false;
    int drops = 0;
    std::vector<std::string> log;
};

constexpr const char* kSilent = "Pas de synthèse vocale pour l'instant : le service ne répond pas";

class VoiceTest : public ::testing::Test {
protected:
    void start(const settings::Settings& stored) {
        form.useSpeaker(speaker);
        dispatcher.dispatch([&] { form.FormCreate(stored, std::nullopt); });
        dispatcher.dispatch([this] { form.FormShow(); });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            dispatcher.dispatch([this] { form.Timer1Timer(); });
    }
    void click() {
        dispatcher.dispatch([this] {
            form.selectSwitchDown();
            form.selectSwitchUp();
        });
    }
    void type(std::string_view text) {
        dispatcher.dispatch([&] { form.notepad().typeText(text); });
    }

    FakeSpeaker speaker;
    NoMasks masks;
    NoErrors errors;
    MainForm form{masks};
    EventDispatcher dispatcher{form, errors};
};

// A phrase said with "Dire les phrases" is not cut off by the scan's next highlights:
// they are said again once the voice has finished it, or once the user presses on.
TEST_F(VoiceTest, APhraseSaidIsHeardToItsEnd) {
    settings::Settings stored;
    stored.balayageAuditif = true;
    stored.phrases = true;
    stored.direPhrases = true;
    start(stored);
    steps(2); // the rest blank, "phrases"
    click();  // the groups
    steps(1); // "Réponses"
    click();  // its phrases
    steps(2); // "Oui", "Non"
    click();
    ASSERT_EQ(speaker.log.back(), "say Non");
    steps(2); // "phrases", "ligne 1"
    EXPECT_EQ(speaker.log.back(), "say Non");
    dispatcher.dispatch([this] { form.speechEnded(); });
    steps(1);
    EXPECT_EQ(speaker.log.back(), "say ligne 2");
    steps(5); // "ligne 3" to "ligne 5", the rest blank, "phrases"
    click();  // the groups
    steps(1);
    click();  // "Réponses"
    steps(1);
    click();  // "Oui"
    ASSERT_EQ(speaker.log.back(), "say Oui");
    click();  // the user goes on: the next highlight is said
    steps(1);
    EXPECT_EQ(speaker.log.back(), "say phrases");
    EXPECT_TRUE(form.notepad().text().empty());
}

// "Écho vocal" says a phrase typed whole, not its last word.
TEST_F(VoiceTest, APhraseTypedIsEchoedWhole) {
    settings::Settings stored;
    stored.echoVocal = true;
    stored.phrases = true;
    start(stored);
    steps(2); // the rest blank, "phrases"
    click();  // the groups
    steps(2); // "Réponses", "Besoins"
    click();  // its phrases
    steps(1); // "J'ai soif"
    click();
    EXPECT_EQ(form.notepad().text(), "J'ai soif ");
    EXPECT_EQ(speaker.log.back(), "say J'ai soif");
}

TEST_F(VoiceTest, WithoutAVoiceNothingIsSaidAndLireStaysOutOfTheScan) {
    speaker.missing = "Aucune voix française";
    settings::Settings stored;
    stored.balayageAuditif = true;
    stored.echoVocal = true;
    start(stored);
    steps(5); // the rest blank, then "ligne 1" to "ligne 4"
    click();  // into the command row
    steps(7); // "effacer" to "parcours", then on
    EXPECT_EQ(form.keyboard().position, scan::kFirstRowSelector);
    type("a ");
    dispatcher.dispatch([this] { form.Lireletexte1Click(); });
    EXPECT_TRUE(speaker.log.empty());
    EXPECT_EQ(form.voice().unavailable(), "Aucune voix française");
}

// Each highlight is said as it comes, cutting off the one before; the text read aloud
// is not cut off by the scan, and a press stops it without acting on the highlight.
TEST_F(VoiceTest, TheReadingGoesOnOverTheScanUntilAPressOrItsEnd) {
    settings::Settings stored;
    stored.balayageAuditif = true;
    start(stored);
    dispatcher.dispatch([this] { form.notepad().setText("Il fait beau."); });
    steps(3);
    EXPECT_EQ(speaker.log, (std::vector<std::string>{"say ligne 1", "say ligne 2"}));
    speaker.log.clear();
    dispatcher.dispatch([this] { form.Lireletexte1Click(); });
    steps(2);
    EXPECT_EQ(speaker.log, (std::vector<std::string>{"say Il fait beau."}));
    click();
    EXPECT_EQ(speaker.log.back(), "stop");
    EXPECT_EQ(form.keyboard().position, 63); // the press entered no row
    steps(1);
    EXPECT_EQ(speaker.log.back(), "say ligne 5");

    // Read to its end, the voice falls silent: the next press acts again.
    dispatcher.dispatch([this] { form.Lireletexte1Click(); });
    dispatcher.dispatch([this] { form.speechEnded(); });
    click();
    EXPECT_EQ(form.keyboard().position, 38); // "ligne 5" entered
}

TEST_F(VoiceTest, EchoSaysEachCharacterAndEachFinishedWord) {
    const struct {
        std::vector<std::string_view> typed;
        std::vector<std::string> said;
    } cases[] = {
        {{"l", "a", " "}, {"say l", "say a", "say la"}},
        {{"oui", ","}, {"say oui", "say oui virgule"}},
        {{" ", "\r\n"}, {"say espace", "say retour"}},
        {{"\xE9t\xE9", "\r\n"}, {"say été", "say été"}},
        {{"peut-", "\xEAtre", "."}, {"say peut-", "say être", "say peut-être point"}},
    };
    settings::Settings stored;
    stored.echoVocal = true;
    start(stored);
    for (const auto& c : cases) {
        dispatcher.dispatch([this] { form.notepad().setText(""); });
        speaker.log.clear();
        for (const std::string_view text : c.typed)
            type(text);
        EXPECT_EQ(speaker.log, c.said) << c.said.back();
    }
}

// A service that leaves a question unanswered for a second counts as absent for now:
// nothing is said, "lire" leaves the scan, the menu's items say why, and what it was
// asked is dropped. It is looked at again three seconds later, or at once when it
// tells that it answers again.
TEST_F(VoiceTest, AServiceThatDoesNotAnswerIsAbsentForNowAndLookedAtAgainLater) {
    const struct {
        std::int64_t at;
        bool stalled;
        bool toldAnswered;
        std::string_view typed;
        std::vector<std::string> said;
        bool absent;
        int drops;
    } cases[] = {
        {999, true, false, "a", {"say a"}, false, 0},   // not a second yet
        {1000, true, false, "b", {}, true, 1},          // a second without an answer
        {2000, false, false, "c", {}, true, 1},         // answered, not looked at yet
        {4000, false, false, "d", {"say d"}, false, 1}, // looked at again
        {5000, true, false, "e", {"say e"}, false, 1},  // a new question
        {6000, true, false, "f", {}, true, 2},
        {6500, false, true, "g", {"say g"}, false, 2}, // told it answers again
    };
    speaker.stalled = true;
    settings::Settings stored;
    stored.balayageAuditif = true;
    stored.echoVocal = true;
    start(stored);
    for (const auto& c : cases) {
        form.clock().setNow(c.at);
        speaker.stalled = c.stalled;
        if (c.toldAnswered)
            dispatcher.dispatch([this] { form.speakerAnswered(); });
        speaker.log.clear();
        type(c.typed);
        EXPECT_EQ(speaker.log, c.said) << c.at;
        EXPECT_EQ(form.voice().unavailable(),
                  c.absent ? std::optional<std::string>(kSilent) : std::nullopt)
            << c.at;
        EXPECT_EQ(form.keyboard().readKeyShown, !c.absent) << c.at;
        EXPECT_EQ(form.voice().saysTheScan(), !c.absent) << c.at;
        EXPECT_EQ(speaker.drops, c.drops) << c.at;
    }
}

// The reading a silent service leaves is over, whether a scan step comes first
// (true) or the press (false): the press acts on the highlight.
class SilencedReadingTest : public VoiceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SilencedReadingTest, ThePressActsOnTheHighlight) {
    settings::Settings stored;
    stored.balayageAuditif = true;
    start(stored);
    dispatcher.dispatch([this] { form.notepad().setText("Il fait beau."); });
    steps(3); // "ligne 2"
    speaker.stalled = true;
    dispatcher.dispatch([this] { form.Lireletexte1Click(); });
    ASSERT_TRUE(form.voice().reading());
    form.clock().setNow(scan::SpeakerWatch::kAnswerMs);
    if (GetParam())
        steps(1);
    const int highlighted = form.keyboard().position;
    speaker.log.clear();
    click();
    EXPECT_FALSE(form.voice().reading());
    EXPECT_TRUE(speaker.log.empty());
    EXPECT_NE(form.keyboard().position, highlighted); // the row was entered
}

INSTANTIATE_TEST_SUITE_P(StepOrPressFirst, SilencedReadingTest, ::testing::Bool());

} // namespace
} // namespace letrano::form
