// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace letrano::settings {
namespace {

TEST(IniFileTest, ReadingFindsTheValueAsTheDesktopGivesIt) {
    struct Case {
        const char* name;
        // A std::string and not a plain pointer, so that a case can hold a NUL by giving its
        // length.
        std::string bytes;
        const char* section;
        const char* key;
        // nullopt is an entry that was not found; an empty string is an entry with nothing after
        // its sign.
        std::optional<std::string> expected;
    };
    // Some rules meet in these cases. Blanks are trimmed before one matching pair of quotes is
    // removed, so blanks inside the quotes survive. A second section of the same name is not
    // searched, even when the first lacks the key. A header without its bracket neither opens a
    // section nor closes the current one.
    const std::vector<Case> cases = {
        {"plain", "[Form]\r\nCoche1=1\r\n", "Form", "Coche1", "1"},
        {"section in capitals", "[FORM]\r\nCoche1=1\r\n", "Form", "Coche1", "1"},
        {"key in small letters", "[Form]\r\ncoche1=0\r\n", "Form", "Coche1", "0"},
        {"letters beyond ASCII match exactly", "[F\xC9]\r\nk=1\r\n", "F\xE9", "k", std::nullopt},
        {"blanks trimmed", "[Form]\r\nPolice= \t Comic Sans MS\t \r\n", "Form", "Police",
         "Comic Sans MS"},
        {"blanks around names", "  [ Form ]  \r\n\t Police \t=x\r\n", "Form", "Police", "x"},
        {"nothing after the sign", "[Form]\r\nPolice=\r\n", "Form", "Police", ""},
        {"value holding a sign", "[Form]\r\na=b=c\r\n", "Form", "a", "b=c"},
        {"double quotes removed", "[Form]\r\nPolice=\" Arial \"\r\n", "Form", "Police", " Arial "},
        {"single quotes removed", "[Form]\r\nPolice='Arial'\r\n", "Form", "Police", "Arial"},
        {"one pair only", "[Form]\r\nPolice=\"\"x\"\"\r\n", "Form", "Police", "\"x\""},
        {"unmatched quotes kept", "[Form]\r\nPolice=\"Arial'\r\n", "Form", "Police", "\"Arial'"},
        {"lone quote kept", "[Form]\r\nPolice=\"\r\n", "Form", "Police", "\""},
        {"missing key", "[Form]\r\nCoche1=1\r\n", "Form", "Coche2", std::nullopt},
        {"missing section", "[Other]\r\nCoche1=1\r\n", "Form", "Coche1", std::nullopt},
        {"key in another section", "[Form]\r\n[Other]\r\nCoche1=1\r\n", "Form", "Coche1",
         std::nullopt},
        {"key before any section", "Coche1=1\r\n[Form]\r\n", "Form", "Coche1", std::nullopt},
        {"first of two entries", "[Form]\r\nCoche1=1\r\ncoche1=2\r\n", "Form", "Coche1", "1"},
        {"only the first section", "[Form]\r\na=1\r\n[form]\r\nCoche1=2\r\n", "Form", "Coche1",
         std::nullopt},
        {"comment is no entry", "[Form]\r\n;Coche1=1\r\n", "Form", "Coche1", std::nullopt},
        {"header without bracket opens nothing", "[Form\r\nCoche1=1\r\n", "Form", "Coche1",
         std::nullopt},
        {"header without bracket closes nothing", "[Form]\r\n[Other\r\nCoche1=1\r\n", "Form",
         "Coche1", "1"},
        {"text after the header", "[Form] old\r\nCoche1=1\r\n", "Form", "Coche1", "1"},
        {"line without sign", "[Form]\r\nCoche1\r\n", "Form", "Coche1", std::nullopt},
        {"lone line feeds", "[Form]\nCoche1=1\nCoche2=2\n", "Form", "Coche2", "2"},
        {"lone carriage returns", "[Form]\rCoche1=1\rCoche2=2", "Form", "Coche2", "2"},
        {"CR CR LF", "[Form]\r\r\nCoche2=2\r\r\n", "Form", "Coche2", "2"},
        {"no final break", "[Form]\r\nCoche1=1", "Form", "Coche1", "1"},
        {"NUL inside a value", std::string("[Form]\r\nk=a\0b\r\n", 13), "Form", "k",
         std::string("a\0b", 3)},
        {"empty file", "", "Form", "Coche1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniFile::parse(c.bytes).read(c.section, c.key), c.expected) << c.name;
}

TEST(IniFileTest, ReadingCutsLongValues) {
    // 3002 bytes as stored. The quotes have to go before the cut, or the result would begin with
    // one.
    const std::string quoted = "\"" + std::string(3000, 'q') + "\"";
    const struct {
        // Values are cut to 2047 bytes after trimming. The third case loses its blanks first,
        // which leaves 2046 "a" and "bc", 2048 in all; the cut then drops the "c".
        std::string stored;
        std::string expected;
    } cases[] = {
        {std::string(2047, 'a'), std::string(2047, 'a')},
        {std::string(2048, 'a'), std::string(2047, 'a')},
        {"  " + std::string(2046, 'a') + "bc  ", std::string(2046, 'a') + "b"},
        {quoted, std::string(2047, 'q')},
    };
    for (const auto& c : cases) {
        const IniFile file = IniFile::parse("[Form]\r\nk=" + c.stored + "\r\n");
        EXPECT_EQ(file.read("Form", "k"), c.expected) << c.stored.size();
    }
}

TEST(IniFileTest, UntouchedBytesComeBackExactly) {
    // Mixed line breaks, blank lines, junk, an unclosed header and bytes such as NUL: parsing must
    // keep the lines it cannot interpret, each with its own break.
    const std::vector<std::string> inputs = {
        "",
        "[Form]",
        "\r\n\r\n",
        "[Form]\nA=1\rB=2\r\n\r\r\n; note\n  garbage  \r\n[x",
        std::string("\0\xFF\x80=\x1A\r\n[\0]\n", 12),
    };
    for (const std::string& bytes : inputs)
        EXPECT_EQ(IniFile::parse(bytes).serialise(), bytes);
}

TEST(IniFileTest, WritingChangesOnlyWhatItMust) {
    struct Case {
        const char* name;
        // The whole file before the write; after holds the whole file again, so a change to any
        // other line makes the case fail.
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // A replaced line is rebuilt from the name as the file spells it, "=" and the value, with its
    // own break kept: "  COCHE1 = 5 " becomes "COCHE1=1". A new entry goes behind the last entry
    // of the first matching section, or behind its header when it has none, and so ahead of
    // trailing blank lines and comments. Added lines end in CR LF even among lone line feeds, and
    // a last line without a break is given one first.
    const std::vector<Case> cases = {
        {"empty file", "", "Form", "C", "3", "[Form]\r\nC=3\r\n"},
        {"replaced in place, spelling kept",
         "; mine\r\n[form]\r\n; note\r\n  COCHE1 = 5 \r\nOther=x\r\n[Z]\r\nCoche1=7\r\n", "Form",
         "Coche1", "1", "; mine\r\n[form]\r\n; note\r\nCOCHE1=1\r\nOther=x\r\n[Z]\r\nCoche1=7\r\n"},
        {"replaced line keeps its break", "[Form]\nA=1\nB=2\n", "Form", "A", "9",
         "[Form]\nA=9\nB=2\n"},
        {"replaced last line without break", "[Form]\r\nA=1", "Form", "A", "9", "[Form]\r\nA=9"},
        {"first of two entries replaced", "[Form]\r\nA=1\r\na=2\r\n", "Form", "A", "9",
         "[Form]\r\nA=9\r\na=2\r\n"},
        {"added after the last entry", "[Form]\r\nA=1\r\n\r\n; about Z\r\n[Z]\r\nB=2\r\n", "Form",
         "C", "3", "[Form]\r\nA=1\r\nC=3\r\n\r\n; about Z\r\n[Z]\r\nB=2\r\n"},
        {"added after lines of other kinds", "[Form]\r\njunk\r\nA=1\r\n[x\r\n", "Form", "C", "3",
         "[Form]\r\njunk\r\nA=1\r\nC=3\r\n[x\r\n"},
        {"added right after an empty section's header", "[Form]\r\n\r\n[Z]\r\n", "Form", "C", "3",
         "[Form]\r\nC=3\r\n\r\n[Z]\r\n"},
        {"added to the first of two sections", "[Form]\r\nA=1\r\n[FORM]\r\nB=2\r\n", "Form", "B",
         "9", "[Form]\r\nA=1\r\nB=9\r\n[FORM]\r\nB=2\r\n"},
        {"added after a last entry without break", "[Form]\r\nA=1", "Form", "C", "3",
         "[Form]\r\nA=1\r\nC=3\r\n"},
        {"added after a header without break", "[Form]", "Form", "C", "3", "[Form]\r\nC=3\r\n"},
        {"added among lone line feeds", "[Form]\nA=1\n[Z]\n", "Form", "C", "3",
         "[Form]\nA=1\nC=3\r\n[Z]\n"},
        {"added among lone carriage returns", "[Form]\rA=1\r", "Form", "C", "3",
         "[Form]\rA=1\rC=3\r\n"},
        {"section added at the end", "[Z]\r\nB=2\r\n\r\n", "Form", "C", "3",
         "[Z]\r\nB=2\r\n\r\n[Form]\r\nC=3\r\n"},
        {"section added after a last line without break", "[Z]\r\nB=2", "Form", "C", "3",
         "[Z]\r\nB=2\r\n[Form]\r\nC=3\r\n"},
        {"entries before any section ignored", "C=0\r\n", "Form", "C", "3",
         "C=0\r\n[Form]\r\nC=3\r\n"},
        {"empty value", "[Form]\r\nPolice=Arial\r\n", "Form", "Police", "",
         "[Form]\r\nPolice=\r\n"},
    };
    for (const Case& c : cases) {
        IniFile file = IniFile::parse(c.before);
        file.write(c.section, c.key, c.value);
        EXPECT_EQ(file.serialise(), c.after) << c.name;
        // Reading back shows that write changed the entry that read finds, which matters when a
        // name occurs twice.
        EXPECT_EQ(file.read(c.section, c.key), c.value) << c.name;
    }
}

// Each case would read back as something else. "]" ends a header early, and a line break starts a
// new line. Blanks around a name are trimmed, so the name would not match again. A key "a=b" would
// be read as "a" with the value "b=v", and a key starting with ";" or "[" would turn the line into
// a comment or a header.
TEST(IniFileTest, NamesAndValuesThatCouldNotBeReadBackAreRefused) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"Fo]rm", "k", "v"},  {"Form\r\n[Z", "k", "v"}, {" Form", "k", "v"},
        {"Form", "a=b", "v"}, {"Form", ";k", "v"},      {"Form", "[k", "v"},
        {"Form", "k ", "v"},  {"Form", "k\n", "v"},     {"Form", "k", "v\r\nx=1"},
        {"Form", "k", "v\r"},
    };
    // Holds the key that several cases write to, so a write that replaced it before refusing would
    // show.
    const std::string before = "[Form]\r\nk=old\r\n";
    for (const Case& c : cases) {
        IniFile file = IniFile::parse(before);
        EXPECT_THROW(file.write(c.section, c.key, c.value), std::invalid_argument)
            << c.section << " / " << c.key << " / " << c.value;
        // The refusal has to come before any change, so that a caller can catch it and still save
        // the file as it was.
        EXPECT_EQ(file.serialise(), before);
    }
}

// Ten megabytes of hostile input must be read and written in one pass each.
TEST(IniFileTest, LargeHostileInputsAreHandledInLinearTime) {
    // 10485760 bytes, so the input of line feeds alone makes over ten million lines. No time is
    // measured here; work repeated over the whole file for each line would show as a test that
    // hardly ends.
    constexpr std::size_t kSize = 10 * 1024 * 1024;
    // A fixed seed, so the generator gives the same sequence on each run and a failure can be
    // repeated.
    std::mt19937 generator(20240611);
    // Drawn as int because the standard does not allow character types for this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string noise(kSize, '\0');
    for (char& c : noise)
        c = static_cast<char>(byte(generator));
    std::string manySections;
    // Each copy is 19 bytes, which makes more than half a million sections. The name in small
    // letters still matches "Form".
    while (manySections.size() < kSize)
        manySections += "[form]\r\nVitesse=1\r\n";

    struct Input {
        const char* name;
        std::string bytes;
        // Tells whether a write finds a "Form" section to work in or has to append one at the end.
        bool holdsTheSection;
    };
    const std::vector<Input> inputs = {
        {"random bytes", noise, false},
        {"only line feeds", std::string(kSize, '\n'), false},
        {"only carriage returns", std::string(kSize, '\r'), false},
        {"one line of signs", std::string(kSize, '='), false},
        {"one endless header", "[" + std::string(kSize, 'F'), false},
        {"one endless value", "[Form]\r\nPolice=" + std::string(kSize, ' ') + "x", true},
        {"a section over and over", manySections, true},
    };
    for (const auto& [name, bytes, holdsTheSection] : inputs) {
        IniFile file = IniFile::parse(bytes);
        // The result is not needed; the call makes the search run over the whole input before a
        // write has changed it.
        file.read("Form", "Vitesse");
        // Where the section is absent, the first write creates it and the second must find it
        // again and add to it.
        for (const char* key : {"Police", "Vitesse"}) {
            file.write("Form", key, "7");
            EXPECT_EQ(file.read("Form", key), "7") << name;
        }
        if (!holdsTheSection) {
            // With no section to write in, the additions go behind the input, which must remain as
            // an exact prefix. Where the section exists, lines inside it change, so this would not
            // hold: the first "Vitesse=1" becomes "Vitesse=7" in place.
            EXPECT_TRUE(file.serialise().starts_with(bytes)) << name;
        }
    }
}

} // namespace
} // namespace letrano::settings
