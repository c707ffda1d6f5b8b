// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ScriptLine.h"
#include "tools/replay/StateLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace letrano::replay {
namespace {

// Checks the replay tool from the reading of one line up to whole runs: splitScriptLine cuts a
// line into words, quotedText escapes bytes for printing, and ReplayRunner executes a script and
// answers with a status and two streams. The settings tests go through runScript, which starts a
// new runner for each script, so whatever survives from one run to the next has to come from the
// settings file.
TEST(ScriptLineTest, WordsAndQuotedTexts) {
    const auto words = splitScriptLine("  type \"a\\\\b\\\"c\\r\\n\\t\\xE9\\x00\"  ");
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[0].text, "type");
    EXPECT_FALSE((*words)[0].quoted);
    // The length is given because the text ends in a zero byte, at which a plain literal would be
    // cut: ten bytes, one for each escape or character.
    EXPECT_EQ((*words)[1].text, std::string("a\\b\"c\r\n\t\xE9\0", 10));
    EXPECT_TRUE((*words)[1].quoted);
}

TEST(ScriptLineTest, BlankLinesAndCommentsAreSkipped) {
    // Nothing to run is a result without words, while a malformed line throws.
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented"})
        EXPECT_FALSE(splitScriptLine(line)) << line;
}

TEST(ScriptLineTest, MalformedTextsAreRefused) {
    // In turn: no closing quote, an unknown escape, a digit that is not hexadecimal, only one
    // digit, a character right after the closing quote, and an end just after a backslash.
    for (const char* line : {"text \"open", "text \"bad \\q\"", "text \"\\xG1\"", "text \"\\x4\"",
                             "text \"a\"b", "text \"ends with \\"})
        EXPECT_THROW(splitScriptLine(line), ScriptError) << line;
}

TEST(StateLinesTest, EscapesEveryByteThatIsNotPlainAscii) {
    // Carriage return and line feed have short escapes, but a tab comes out as \x09, although the
    // script reader also takes \t. Space and ~ are the outermost bytes left as they are; \x7F is
    // already escaped.
    EXPECT_EQ(quotedText(std::string("a\"\\\r\n\t\x7F\xE9\x01 ~", 11)),
              "\"a\\\"\\\\\\r\\n\\x09\\x7F\\xE9\\x01 ~\"");
}

// Both streams are compared whole, so an empty `out` also proves that no command after the failing
// one printed anything.
struct RunCase {
    const char* name;
    const char* script;
    int status;
    const char* out;
    const char* err;
};

TEST(ReplayRunnerTest, StatusAndMessages) {
    const std::vector<RunCase> cases = {
        {"empty script", "", 0, "", ""},
        {"unknown command stops there", "tick Timer1\nfly\ndump\n", 2, "", "line 2: unknown command: fly\n"},
        {"unknown menu item", "menu Fermer1\n", 2, "", "line 1: unknown menu item: Fermer1\n"},
        {"dialog without a choice", "menu Ouvrir1\n", 3, "", "line 1: the open dialog needs a choice\n"},
        {"bad number", "wait soon\n", 2, "", "line 1: not an integer: soon\n"},
        {"press out of range", "press 60\n", 2, "", "line 1: out of range: 60\n"},
        {"text needs quotes", "text abc\n", 2, "", "line 1: usage: text TEXT\n"},
        {"lines before the error ran", "options\nclick nowhere\n", 2,
         "options CacheClavier1=on Rinitialiseraprschoix1=on Activerdoubleclic1=off "
         "DoubleCliceffacer1=on/disabled AlternanceMAJmin1=off mask=shown\n",
         "line 2: usage: click [rest|right]\n"},
    };
    for (const RunCase& c : cases) {
        // A runner of its own for each case, so that no state or output carries over to the next.
        AlwaysLoadedMasks masks;
        std::ostringstream out, err;
        ReplayRunner runner(masks, out);
        runner.start();
        std::istringstream script(c.script);
        EXPECT_EQ(runner.run(script, err), c.status) << c.name;
        EXPECT_EQ(out.str(), c.out) << c.name;
        EXPECT_EQ(err.str(), c.err) << c.name;
    }
}

} // namespace
} // namespace letrano::replay

namespace letrano::replay {
namespace {

// Returns the normal output followed by the messages and drops the status, so a failing script
// shows only in the text.
std::string runScript(const std::string& script, const std::optional<std::string>& settings) {
    AlwaysLoadedMasks masks;
    std::ostringstream out, err;
    ReplayRunner runner(masks, out);
    runner.start(settings);
    std::istringstream in(script);
    runner.run(in, err);
    return out.str() + err.str();
}

TEST(ReplayRunnerTest, FirstRunWritesTheNineLinesAndTheNextStartReadsThemBack) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("letrano-replay-" + std::to_string(::getpid()));
    // The folder has to exist before the first close, since the settings cannot be written into a
    // missing one.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Letrano.INI").string();

    EXPECT_EQ(runScript("close\n", path), "exit\n");
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    // Read in binary and compared byte for byte, so the \r\n line ends count too.
    EXPECT_EQ(written, "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=0\r\nCoche4=0\r\n"
                       "Police=Arial\r\nClavier=Courier New\r\nTaille=12\r\nVitesse=10\r\n");

    // Changed choices come back at the next start; "Quitter" keeps none of them.
    EXPECT_EQ(runScript("menu Activerdoubleclic1\nspeed 14\nsize \"16\"\nclose\n", path),
              "exit\n");
    // The options are printed before the menu toggles AlternanceMAJmin1, so "off" here is the
    // stored value; the run after this one shows that the toggle was not kept.
    EXPECT_EQ(runScript("options\nfonts\ndump\nmenu AlternanceMAJmin1\nmenu Quitter1\n", path),
              "options CacheClavier1=on Rinitialiseraprschoix1=on Activerdoubleclic1=on "
              "DoubleCliceffacer1=on/disabled AlternanceMAJmin1=off mask=shown\n"
              "fonts memo=\"Arial\" 16 keyboard=\"Courier New\" dialog=\"Arial\" 16 "
              "ComboBox2=\"Courier New\" ComboBox4=\"Arial\" ComboBox5=\"16\"\n"
              "pos=-1 phase=Label4 row=0 case=lower down=none fuchsia=none insert=0 circ=0 "
              "diaer=0 t1=on/714 t2=on/357 t3=on/257 t4=off/1500 speed=14 bls=0 bli=0 "
              "scrolls=0 caret=0 sel=0 focus=ComboBox1 modified=0 text=\"\"\n"
              "exit\n");
    EXPECT_NE(runScript("options\n", path).find("AlternanceMAJmin1=off"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// The dump after the failed close still answers, and no "exit" comes between the two. Only the
// start of the output is compared, as the rest of the state line does not matter here.
TEST(ReplayRunnerTest, SettingsWriteFailureKeepsTheWindowOpen) {
    const std::string path = "/nonexistent-letrano-folder/Letrano.INI";
    const std::string out = runScript("close\ndump\n", path);
    const std::string expected =
        "error: Impossible d'écrire dans " + path + ".\npos=-1 phase=Label4 row=0 ";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
}

} // namespace
} // namespace letrano::replay
