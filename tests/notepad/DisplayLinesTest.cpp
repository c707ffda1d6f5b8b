// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/DisplayLines.h"
#include "notepad/FixedWidthWrapper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace letrano::notepad {
namespace {

// Splits text into display lines and checks where they wrap, what an edit leaves of the lines
// already found, and which line holds a caret. allLines starts from an empty DisplayLines, so its
// result serves as the reference for an instance that is kept and edited. FixedWidthWrapper
// decides how much of a paragraph fits on a line, and DisplayLines turns that into ranges of the
// text.
std::vector<std::string> allLines(const std::string& text, const LineWrapper& wrapper) {
    DisplayLines lines;
    std::vector<std::string> out;
    const std::size_t n = lines.count(text, wrapper) + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const LineRange r = lines.line(text, wrapper, i);
        out.push_back(text.substr(r.start, r.end - r.start));
    }
    return out;
}

TEST(FixedWidthWrapperTest, WrapsAfterTheLastBlankThatFits) {
    struct Case {
        std::size_t width;
        const char* rest;
        std::size_t length;
    };
    // Width 0 means no wrapping. A blank just after the width still belongs to the line, so "abc
    // def" at width 3 gives 4; a word with no blank is cut at the width.
    const std::vector<Case> cases = {
        {0, "no wrap at all here", 19}, {10, "short", 5},     {5, "abc defgh", 4},
        {3, "abc def", 4},              {3, "abcdefg", 3},    {4, "a bc defg", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedWidthWrapper(c.width).lineLength(c.rest), c.length) << c.rest;
}

TEST(DisplayLinesTest, WrappedParagraphsKeepTheirBreaks) {
    const FixedWidthWrapper wrap(5);
    EXPECT_EQ(allLines("Le chat dort\r\n\r\nbien", wrap),
              (std::vector<std::string>{"Le ", "chat ", "dort", "", "bien", ""}));
}

// An edit must leave the kept lines exactly as a fresh walk finds them.
TEST(DisplayLinesTest, InvalidationAfterAnyEditMatchesAFreshWalk) {
    // The fixed seed gives the same edits at each run, so a failing round can be repeated.
    std::mt19937 random(7);
    // With so few characters, edits often split or join a CR and LF pair.
    const std::string alphabet = "ab \r\n";
    const FixedWidthWrapper wrap(3);
    std::string text = "abc de\r\nfg h\r\n";
    DisplayLines cached;
    for (int round = 0; round < 500; ++round) {
        cached.line(text, wrap, random() % 8); // walk part of the way
        const std::size_t pos = random() % (text.size() + 1);
        // Cut to what is left after pos, so an edit at the very end removes nothing.
        const std::size_t removed = std::min<std::size_t>(random() % 3, text.size() - pos);
        std::string inserted;
        for (std::size_t k = random() % 3; k > 0; --k)
            inserted += alphabet[random() % alphabet.size()];
        text.replace(pos, removed, inserted);
        cached.invalidateFrom(text, pos);

        const std::vector<std::string> fresh = allLines(text, wrap);
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            const LineRange r = cached.line(text, wrap, i);
            ASSERT_EQ(text.substr(r.start, r.end - r.start), fresh[i])
                << "round " << round << " line " << i;
        }
        // Lines kept beyond the new end would escape the loop above, but not this count.
        ASSERT_EQ(cached.count(text, wrap) + 1, fresh.size());
    }
}

TEST(DisplayLinesTest, CaretBetweenCrAndLfBelongsToTheLineTheCrEnds) {
    const FixedWidthWrapper none;
    const std::string text = "ab\r\ncd";
    // Offset 3 lies after the CR at 2 and before the LF. The range stops at 2, leaving the break
    // out.
    const LineRange r = DisplayLines::lineAt(text, none, 3);
    EXPECT_EQ(r.start, 0u);
    EXPECT_EQ(r.end, 2u);
}

} // namespace
} // namespace letrano::notepad
