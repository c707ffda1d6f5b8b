// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorBox.h"
#include "core/Speaker.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "tests/support/FormDoubles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace letrano::form {
namespace {

using test::NoMasks;
using test::NoErrors;

// Records what it is asked: "say TEXT" and "stop".
class FakeSpeaker : public Speaker {
public:
    std::optional<std::string> unavailable() const override { return missing; }
    void say(const std::string& text) override { log.push_back("say " + text); }
    void stop() override { log.push_back("stop"); }

    std::optional<std::string> missing;
    std::vector<std::string> log;
};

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

} // namespace
} // namespace letrano::form
