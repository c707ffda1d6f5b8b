#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ScriptLine.h"
#include "tools/replay/StateLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace letrano::replay {
namespace {

TEST(ScriptLineTest, WordsAndQuotedTexts) {
    const auto words = splitScriptLine("  type \"a\\\\b\\\"c\\r\\n\\t\\xE9\\x00\"  ");
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[0].text, "type");
    EXPECT_FALSE((*words)[0].quoted);
    EXPECT_EQ((*words)[1].text, std::string("a\\b\"c\r\n\t\xE9\0", 10));
    EXPECT_TRUE((*words)[1].quoted);
}

TEST(ScriptLineTest, BlankLinesAndCommentsAreSkipped) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented"})
        EXPECT_FALSE(splitScriptLine(line)) << line;
}

TEST(ScriptLineTest, MalformedTextsAreRefused) {
    for (const char* line : {"text \"open", "text \"bad \\q\"", "text \"\\xG1\"", "text \"\\x4\"",
                             "text \"a\"b", "text \"ends with \\"})
        EXPECT_THROW(splitScriptLine(line), ScriptError) << line;
}

TEST(StateLinesTest, EscapesEveryByteThatIsNotPlainAscii) {
    EXPECT_EQ(quotedText(std::string("a\"\\\r\n\t\x7F\xE9\x01 ~", 11)),
              "\"a\\\"\\\\\\r\\n\\x09\\x7F\\xE9\\x01 ~\"");
}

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
        {"later command", "menu Imprimer1\n", 2, "", "line 1: not supported yet\n"},
        {"dialog without a choice", "menu Ouvrir1\n", 3, "", "line 1: the open dialog needs a choice\n"},
        {"bad number", "wait soon\n", 2, "", "line 1: not an integer: soon\n"},
        {"press out of range", "press 60\n", 2, "", "line 1: out of range: 60\n"},
        {"text needs quotes", "text abc\n", 2, "", "line 1: usage: text TEXT\n"},
        {"lines before the error ran", "options\nclick nowhere\n", 2,
         "options CacheClavier1=on Rinitialiseraprschoix1=on Activerdoubleclic1=off "
         "DoubleCliceffacer1=on/disabled AlternanceMAJmin1=off mask=shown\n",
         "line 2: usage: click [rest]\n"},
    };
    for (const RunCase& c : cases) {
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
