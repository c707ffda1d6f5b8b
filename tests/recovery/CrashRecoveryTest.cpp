// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempFolder.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <tuple>

namespace letrano::replay {
namespace {

using test::TempFolder;

// What the notepad shows of a text the user must not lose.
struct Kept {
    std::string text;
    notepad::Offset selStart, selLength;
    bool modified;
    std::string path;

    bool operator==(const Kept&) const = default;
};

void PrintTo(const Kept& kept, std::ostream* os) {
    *os << kept.text.size() << " bytes \"" << kept.text.substr(0, 40) << "\" caret " << kept.selStart << '+' << kept.selLength
        << (kept.modified ? " modified " : " saved ") << kept.path;
}

Kept keptOf(form::MainForm& form) {
    notepad::Notepad& notepad = form.notepad();
    return {notepad.text(), notepad.selStart(), notepad.selLength(), notepad.modified(),
            form.documents().path()};
}

// A writing session by switch and by hand, with word prediction, saves and opened
// documents, cut at random moments by a kill or by the system's end request: after each
// new start the notepad is as it was after the last event that changed its text, its
// document or whether it is modified (a caret moved alone is not journaled).
class CrashRecoveryTest : public ::testing::TestWithParam<unsigned> {
protected:
    CrashRecoveryTest() { test::writeBytes(folder / "lettre.txt", "Chère Marie,\r\n"); }

    std::string run(ReplayRunner& runner, const std::string& line) {
        const auto before = out.str().size();
        runner.runLine(line);
        return out.str().substr(before);
    }
    // One action of the user, drawn at random.
    std::string action(std::mt19937& random, ReplayRunner& runner) {
        const int roll = std::uniform_int_distribution(0, 99)(random);
        if (roll < 45)
            return "tick Timer1";
        if (roll < 70)
            return "click";
        if (roll < 78)
            return "type \"" + std::string(1, "abcdefgh ,.\xE9"[roll % 12]) + "\"";
        if (roll < 82) {
            const auto size = static_cast<int>(runner.form().notepad().text().size());
            return "caret " + std::to_string(std::uniform_int_distribution(0, size)(random));
        }
        if (roll < 85)
            return "wait 700";
        if (roll < 87)
            return "answer non\nchoose " + folder / "lettre.txt" + "\nmenu Ouvrir1";
        if (roll < 89)
            return "choose " + folder / "copie.txt" + "\nanswer oui\nmenu Enregistrer1";
        if (roll < 90)
            return "text \"\"";
        return "tick Timer1";
    }

    TempFolder folder{"crash"};
    AlwaysLoadedMasks masks;
    std::ostringstream out;
};

TEST_P(CrashRecoveryTest, TheNotepadComesBackAsItWasAtEveryEnd) {
    std::mt19937 random(GetParam());
    ReplayRunner runner(masks, out);
    runner.start(folder / "letrano.INI");
    run(runner, "menu Prdictiondemots1");
    int ends = 0;
    Kept before = keptOf(runner.form());
    for (int step = 0; step < 600; ++step) {
        std::istringstream lines(action(random, runner));
        for (std::string line; std::getline(lines, line);) {
            run(runner, line);
            const Kept now = keptOf(runner.form());
            if (now.text != before.text || now.modified != before.modified ||
                now.path != before.path)
                before = now;
        }
        if (std::uniform_int_distribution(0, 39)(random) != 0)
            continue;
        const bool killed = std::uniform_int_distribution(0, 1)(random) == 0;
        run(runner, killed ? "crash" : "terminate");
        const std::string said = run(runner, "restart");
        EXPECT_EQ(keptOf(runner.form()), before) << "step " << step << (killed ? ", killed" : ", ended");
        EXPECT_EQ(said, before.text.empty() ? "restart\n"
                                : "restart\nrecovered " + std::to_string(before.text.size()) + "\n")
            << "step " << step;
        ++ends;
    }
    EXPECT_GT(ends, 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrashRecoveryTest, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
} // namespace letrano::replay
