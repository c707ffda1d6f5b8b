// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help document read into paragraphs for the program's own reader: the RTF that word
// processors write for a plain document, then the manual itself.

#include "help/RtfReader.h"
#include "tests/help/RealManual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>


namespace letrano::help {
namespace {

// Held as a separate constant because a no-break space typed into a literal looks like an ordinary
// one. A char array also joins a std::string with plain +, as the search for the quoted name below
// needs.
constexpr char kNoBreakSpace[] = "\u00A0";

// A document's paragraphs as "kind|text" lines, the level or number after the kind.
std::string outline(const Document& document) {
    // A level or number is glued to the kind, so a numbered paragraph 12 with the text Douze gives
    // "item12|Douze". A line break inside a paragraph stays in its text, so one paragraph can span
    // two lines here: only a line that begins with a kind and a bar starts a new one.
    std::string out;
    for (const Paragraph& paragraph : document.paragraphs) {
        switch (paragraph.kind) {
        case ParagraphKind::Body:
            out += "body";
            break;
        case ParagraphKind::Heading:
            out += "heading" + std::to_string(paragraph.headingLevel);
            break;
        case ParagraphKind::Bullet:
            out += "bullet";
            break;
        case ParagraphKind::Numbered:
            out += "item" + std::to_string(paragraph.number);
            break;
        }
        out += '|';
        out += paragraph.text();
        out += '\n';
    }
    return out;
}

// The views own nothing, so cases must be built from string literals, which live as long as the
// program. The name becomes part of the test's name and must therefore be unique and made of
// letters and digits.
struct OutlineCase {
    const char* name;
    std::string_view rtf;
    std::string_view outline;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the type. Without it
// a failure would print the raw bytes of the case.
void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }

class OutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineTest, ReadsWhatAReaderShows) {
    EXPECT_EQ(outline(readRtf(GetParam().rtf)), GetParam().outline);
}

// A macro rather than a constant, so that it can be joined to the literals around it. The colour
// table opens with an empty entry, the automatic colour, so \cf1 means 0,51,102 and \cbpat2 means
// 242,242,242. A colour put in front would shift both and break the formatting tests.
#define TABLES                                                                                  \
    "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"                              \
    "{\\colortbl;\\red0\\green51\\blue102;\\red242\\green242\\blue242;}"

INSTANTIATE_TEST_SUITE_P(
    Samples, OutlineTest,
    ::testing::Values(
        OutlineCase{"Windows1252Escapes",
                    "{\\rtf1 R\\'e9initialiser apr\\'e8s, coup d\\'92\\'9cil \\'85\\par}",
                    "body|R\u00e9initialiser apr\u00e8s, coup d\u2019\u0153il \u2026\n"},
        OutlineCase{"SymbolsAndSignWords",
                    "{\\rtf1 \\'ab\\~a\\~\\'bb\\tab b\\line c\\emdash d \\{\\}\\\\ \\bullet\\par}",
                    "body|\u00ab\u00a0a\u00a0\u00bb\tb\nc\u2014d {}\\ \u2022\n"},
        OutlineCase{"UnicodeWithItsStandIn", "{\\rtf1\\uc1 prix \\u8364? et \\u-4064?\\par}",
                    "body|prix \u20ac et \uf020\n"},
        OutlineCase{"HiddenGroups",
                    "{\\rtf1\\ansi" TABLES "{\\info{\\title T}{\\author A}}{\\*\\generator W;}"
                    "{\\stylesheet{\\s0 Normal;}}Texte\\par}",
                    "body|Texte\n"},
        OutlineCase{"LineEndsAndWordBlanks", "{\\rtf1\\b0 x\\fs22 y\r\n z\\par}", "body|xy z\n"},
        OutlineCase{"UnknownWordsLeftOut", "{\\rtf1\\sl276\\slmult1\\tx720\\brdrw10 a\\par}",
                    "body|a\n"},
        OutlineCase{"BlankParagraphsDropped", "{\\rtf1 a\\par\\par \\tab\\par b}",
                    "body|a\nbody|b\n"},
        OutlineCase{"HeadingsBySize",
                    "{\\rtf1\\pard\\qc\\fs40\\b Titre\\par\\pard\\plain\\fs32\\b Partie\\par"
                    "\\pard\\plain\\fs28\\b Sous-partie\\par\\pard\\plain\\fs22\\b Gras\\par"
                    "\\pard\\plain\\fs32 Grand\\par}",
                    "heading1|Titre\nheading2|Partie\nheading3|Sous-partie\nbody|Gras\n"
                    "body|Grand\n"},
        OutlineCase{"HeadingWithAPlainPart", "{\\rtf1\\fs32\\b Partie {\\b0 suite}\\par}",
                    "body|Partie suite\n"},
        OutlineCase{"Lists",
                    "{\\rtf1\\pard\\fi-360\\li720 \\bullet\\tab {\\b Les menus}, en haut\\par"
                    "\\pard\\fi-360\\li720 1.\\tab Un\\par\\pard\\fi-360\\li720 12.\\tab Douze\\par"
                    "\\pard\\fi-360\\li720 Pendant\\par\\pard\\fi-360\\li720 Mot\\tab suite\\par"
                    "\\pard 2.\\tab Sans retrait\\par}",
                    "bullet|Les menus, en haut\nitem1|Un\nitem12|Douze\nbody|Pendant\n"
                    "body|Mot\tsuite\nbody|2.\tSans retrait\n"},
        OutlineCase{"Unclosed", "{\\rtf1 {\\b a", "body|a\n"},
        OutlineCase{"BackslashAtTheEnd", "{\\rtf1 a}\\", "body|a\n"},
        OutlineCase{"BrokenEscape", "{\\rtf1 a\\'zb\\'4\\par}", "body|azb4\n"},
        OutlineCase{"ExtraClose", "{\\rtf1 a}} b}", "body|a b\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ formatting

TEST(RtfFormattingTest, RunsFollowTheGroupsAndResets) {
    // Closing a brace restores the formatting from before it opened, so " d" loses both bold and
    // italic, while "c" keeps the bold of the group around it. \plain brings the size back to 24
    // half points, the RTF default, not to the 22 set at the start.
    const Document document = readRtf("{\\rtf1" TABLES
                                      "\\f0\\fs22 a {\\b b {\\i c}} d\\plain e \\cf1 f\\cf0 g"
                                      "\\f1 h\\par}");
    ASSERT_EQ(document.paragraphs.size(), 1U);
    const std::vector<help::Run>& runs = document.paragraphs[0].runs;
    // This must stop the test on a mismatch, since the loop below indexes the expected table by
    // the number of runs.
    ASSERT_EQ(runs.size(), 8U);
    struct Expected {
        std::string_view text;
        bool bold, italic, monospace;
        int halfPoints;
        bool coloured;
    };
    // Each row differs from the one before it in at least one property, so a reader that joins
    // equal neighbours still has to give eight runs.
    const Expected expected[] = {
        {"a ", false, false, false, 22, false}, {"b ", true, false, false, 22, false},
        {"c", true, true, false, 22, false},    {" d", false, false, false, 22, false},
        {"e ", false, false, false, 24, false}, {"f", false, false, false, 24, true},
        {"g", false, false, false, 24, false},  {"h", false, false, true, 24, false},
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].bold, expected[i].bold);
        EXPECT_EQ(runs[i].italic, expected[i].italic);
        EXPECT_EQ(runs[i].monospace, expected[i].monospace);
        EXPECT_EQ(runs[i].halfPoints, expected[i].halfPoints);
        EXPECT_EQ(runs[i].colour.has_value(), expected[i].coloured);
    }
    // Run 5 is "f", the one between \cf1 and \cf0. The loop above checks just that a colour is
    // there; its value is checked here.
    EXPECT_EQ(runs[5].colour, (Colour{0, 51, 102}));
    EXPECT_EQ(document.paragraphs[0].text(), "a b c de fgh");
}

TEST(RtfFormattingTest, ParagraphFormattingHoldsUntilReset) {
    // \par ends a paragraph without resetting its formatting, so "Encore" must keep the frame,
    // shading and indents given to the paragraph before it. The \pard that follows has to drop
    // them again, and the first \pard after the title likewise ends the centring.
    const Document document =
        readRtf("{\\rtf1" TABLES "{\\info{\\title Letrano - Lisez-moi}}"
                "\\pard\\qc\\sb120\\sa240 Centr\\'e9\\par"
                "\\pard\\li360\\ri360\\box\\cbpat2 Encadr\\'e9\\par Encore\\par"
                "\\pard\\f1\\li567 [Form]\\par}");
    EXPECT_EQ(document.title, "Letrano - Lisez-moi");
    ASSERT_EQ(document.paragraphs.size(), 4U);
    const Paragraph& centred = document.paragraphs[0];
    EXPECT_TRUE(centred.centred);
    EXPECT_EQ(centred.spaceBefore, 120);
    EXPECT_EQ(centred.spaceAfter, 240);
    EXPECT_FALSE(centred.framed);
    // Pointers avoid copying the paragraphs into the list. They stay valid because the document
    // outlives the loop.
    for (const Paragraph* framed : {&document.paragraphs[1], &document.paragraphs[2]}) {
        EXPECT_FALSE(framed->centred);
        EXPECT_TRUE(framed->framed);
        EXPECT_EQ(framed->shading, (Colour{242, 242, 242}));
        EXPECT_EQ(framed->leftIndent, 360);
        EXPECT_EQ(framed->rightIndent, 360);
    }
    const Paragraph& code = document.paragraphs[3];
    EXPECT_FALSE(code.framed);
    EXPECT_EQ(code.leftIndent, 567);
    ASSERT_EQ(code.runs.size(), 1U);
    EXPECT_TRUE(code.runs[0].monospace);
}

// ------------------------------------------------------------------ the manual

std::vector<const Paragraph*> ofKind(ParagraphKind kind) {
    // The pointers lead into the static manual, so they remain valid after this returns, and they
    // keep the order of the document.
    std::vector<const Paragraph*> found;
    for (const Paragraph& paragraph : manual().paragraphs) {
        if (paragraph.kind == kind)
            found.push_back(&paragraph);
    }
    return found;
}

TEST(ManualTest, EveryPartOfTheContentsIsAHeading) {
    const std::vector<Paragraph>& paragraphs = manual().paragraphs;
    ASSERT_FALSE(paragraphs.empty());
    EXPECT_EQ(manual().title, "Letrano - Lisez-moi");
    EXPECT_EQ(paragraphs[0].kind, ParagraphKind::Heading);
    EXPECT_EQ(paragraphs[0].headingLevel, 1);
    EXPECT_EQ(paragraphs[0].text(), "Letrano \u2014 Lisez-moi");

    auto contents = std::find_if(paragraphs.begin(), paragraphs.end(), [](const Paragraph& p) {
        return p.kind == ParagraphKind::Heading && p.text() == "Sommaire";
    });
    ASSERT_NE(contents, paragraphs.end());
    std::vector<std::string> parts;
    for (auto item = contents + 1; item != paragraphs.end() &&
                                   item->kind == ParagraphKind::Numbered;
         ++item)
        parts.push_back(std::to_string(item->number) + ". " + item->text());
    EXPECT_EQ(parts.size(), 31U);

    std::vector<std::string> headings;
    for (const Paragraph* heading : ofKind(ParagraphKind::Heading)) {
        if (heading->headingLevel == 2)
            headings.push_back(heading->text());
    }
    for (const std::string& part : parts)
        EXPECT_NE(std::find(headings.begin(), headings.end(), part), headings.end())
            << "no heading \"" << part << "\"";
    EXPECT_NE(std::find(headings.begin(), headings.end(), "18. \u00c0 propos de Letrano"),
              headings.end());
}

TEST(ManualTest, TheTextIsFrenchWithoutRtfLeftInIt) {
    std::string all;
    for (const Paragraph& paragraph : manual().paragraphs)
        all += paragraph.text() + "\n";
    for (const std::string_view phrase :
         {"R\u00e9initialiser apr\u00e8s choix", "coup d\u2019\u0153il", "\u00c9crire un caract\u00e8re",
          "existe d\u00e9j\u00e0. Ecraser", "la fen\u00eatre", "Double-Clic = effacer"})
        EXPECT_NE(all.find(phrase), std::string::npos) << phrase;
    EXPECT_NE(all.find(std::string("\u00ab") + kNoBreakSpace + "Cache-Clavier" + kNoBreakSpace +
                       "\u00bb"),
              std::string::npos);
    for (const std::string_view leftover : {"\u00c3", "\ufffd", "Arial;"})
        EXPECT_EQ(all.find(leftover), std::string::npos) << leftover;
    // The page of signs shows "\\", "{" and "}" as signs, each alone between spaces;
    // anywhere else they are RTF left in the text.
    for (std::size_t at = all.find_first_of("\\{}"); at != std::string::npos;
         at = all.find_first_of("\\{}", at + 1)) {
        const bool alone = at > 0 && all[at - 1] == ' ' && at + 1 < all.size() &&
                           (all[at + 1] == ' ' || all[at + 1] == '\n');
        EXPECT_TRUE(alone) << "RTF left in: " << all.substr(at > 20 ? at - 20 : 0, 40);
    }
}

// The window numbers each list from 1 on: the manual's numbered lists must count so.
TEST(ManualTest, ListsAreBulletsOrCountFromOne) {
    EXPECT_GT(ofKind(ParagraphKind::Bullet).size(), 50U);
    // A numbered paragraph that follows one of another kind starts a new list: 1, 2, body, 1
    // passes, but 1, 2, body, 3 fails.
    int expected = 1;
    ParagraphKind previous = ParagraphKind::Body;
    for (const Paragraph& paragraph : manual().paragraphs) {
        if (paragraph.kind == ParagraphKind::Numbered) {
            if (previous != ParagraphKind::Numbered)
                expected = 1;
            EXPECT_EQ(paragraph.number, expected++) << paragraph.text();
        }
        // Updated for each paragraph, not just numbered ones, or a break between two lists would
        // go unseen.
        previous = paragraph.kind;
    }
}

TEST(ManualTest, NotesAreFramedAndTheSettingsFileIsInFixedPitch) {
    const std::vector<const Paragraph*> notes = [] {
        std::vector<const Paragraph*> framed;
        for (const Paragraph& paragraph : manual().paragraphs) {
            if (paragraph.framed)
                framed.push_back(&paragraph);
        }
        return framed;
    }();
    // The checks in the loop would pass unnoticed if no paragraph were framed.
    ASSERT_FALSE(notes.empty());
    for (const Paragraph* note : notes) {
        EXPECT_TRUE(note->text().starts_with("\u00c0 savoir.")) << note->text();
        EXPECT_TRUE(note->shading.has_value());
    }
    const auto settings = std::find_if(
        manual().paragraphs.begin(), manual().paragraphs.end(),
        [](const Paragraph& p) { return p.text() == "[Form]"; });
    ASSERT_NE(settings, manual().paragraphs.end());
    // at() throws if the paragraph has no runs, which GoogleTest reports as a failure, where plain
    // indexing would be undefined.
    EXPECT_TRUE(settings->runs.at(0).monospace);
}

} // namespace
} // namespace letrano::help
