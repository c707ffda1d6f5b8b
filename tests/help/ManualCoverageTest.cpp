// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The manual speaks of everything the user can choose: each item of the "Options" menu
// has a heading of its own, each setting of "Réglages du contacteur" and each line of the
// settings file is named, every part is listed in the contents under its number, and
// every "partie N" leads to a part that exists. Each check is first shown to reject a
// broken sample, then run on the manual itself, read by the program's own reader.

#include "app/widgets/MenuItems.h"
#include "help/RtfReader.h"
#include "settings/SettingsFile.h"
#include "tests/help/RealManual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace letrano::help {
namespace {

// ------------------------------------------------------------------ what the program shows

// The items of the "Options" and "Affichage" menus as the window shows them, top to
// bottom, a submenu by its own caption once: a new choice needs its chapter, a heading
// of the manual naming it between guillemets.
std::vector<std::string_view> optionsMenu() {
    std::vector<std::string_view> captions;
    // The views returned point into the text of kMenuItems and copy nothing, so the table must
    // outlive them. Both item.name and item.submenu are dereferenced, so an entry leaves one out
    // with an empty string and not with a null pointer.
    for (const app::MenuItem& item : app::kMenuItems) {
        const std::string_view menu(item.menu);
        if ((menu != "Options" && menu != "Affichage") || *item.name == '\0')
            continue;
        // Items that share a submenu all give the same caption here, and the search below keeps
        // only the first. Without it one heading would be tested several times, under one test
        // name, which GoogleTest refuses within a suite.
        const std::string_view caption = *item.submenu != '\0' ? item.submenu : item.caption;
        if (std::find(captions.begin(), captions.end(), caption) == captions.end())
            captions.push_back(caption);
    }
    return captions;
}

// The settings of the "Réglages du contacteur" dialog, as app/SwitchSettingsDialog.cpp
// captions them.
constexpr std::string_view kSwitchSettings[] = {
    "Contacteur clavier (Espace et Entrée)", "Temps d'acceptation", "Anti-rebond",
    "Attente sur le premier élément",        "Balayage pas à pas",  "Pause après N tours",
};

// The parts written for what the program gained after its first version, their titles
// as compared (plain blanks and apostrophes); each must be a part of the manual and be
// listed in its contents.
constexpr std::string_view kAddedParts[] = {
    "Premiers pas",
    "Démarrer Letrano",
    "Le contacteur : « Réglages du contacteur... »",
    "Écrire plus vite : « Prédiction de mots »",
    "L'ordre des lettres : « Clavier par fréquence »",
    "La voix : « Balayage auditif », « Écho vocal », « Lire le texte »",
    "Les statistiques : « Tenir des statistiques », « Statistiques... »",
    "Où Letrano range ses fichiers",
    "Les lettres probables : « Lettres probables »",
    "Écrire dans les autres applications : « Écrire dans les autres applications », « Envoyer "
    "avec Entrée »",
    "La taille et les couleurs : « Affichage »",
    "Les phrases toutes prêtes : « Phrases », « Dire les phrases », « Phrases... »",
    "Le clavier qui se range : « Clavier adaptatif »",
};

// ------------------------------------------------------------------ reading the manual

// A text as a reader compares it: the typographic apostrophe as the plain one, which the
// program's captions use, and the non-breaking spaces as blanks.
std::string plain(std::string_view text) {
    std::string out(text);
    const std::pair<std::string_view, std::string_view> same[] = {
        {"\u2019", "'"}, {"\u00a0", " "}, {"\u202f", " "}};
    for (const auto& [from, to] : same) {
        // The search goes on after the replacement, not after the length of what was replaced: the
        // typographic apostrophe takes three bytes in UTF-8 and its substitute one, so a longer
        // step could jump over the next match. No replacement contains what is sought, so the loop
        // ends.
        for (std::size_t at = out.find(from); at != std::string::npos;
             at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    }
    return out;
}

// How the manual names something the window shows: between guillemets.
std::string quoted(std::string_view name) {
    // The blanks inside the guillemets are ordinary ones, so the text searched must have gone
    // through plain() too. Both guillemets belong to the wanted text, which makes the match cover
    // a whole caption: "« Statistiques... »" is not found in "« Tenir des statistiques »".
    return "« " + plain(name) + " »";
}

// Only headings of level 2 count as parts. The smaller headings inside a part are headings for
// namedInHeading, but they take no number and do not appear in the contents.
bool isPart(const Paragraph& paragraph) {
    return paragraph.kind == ParagraphKind::Heading && paragraph.headingLevel == 2;
}

// A part's heading or a line of the contents: "N. Title".
struct Numbered {
    int number = 0;
    std::string title;

    // Equality asks for the same number and the same title. checkContents and the search in
    // AddedPartTest both rely on this, so a right title under a wrong number counts as a
    // difference.
    bool operator==(const Numbered&) const = default;
};

// Splits "12. Titre" into 12 and "Titre": two digits are counted, ". " is found at offset 2, and
// the title starts at offset 4. The title goes through plain() so that it compares equal to a line
// of the contents typed with other blanks or apostrophes.
std::optional<Numbered> partNumber(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // At most three digits are accepted, which keeps std::stoi below far from overflow. A text
    // made of digits alone is handled too: substr at the very end gives an empty view, which
    // differs from ". ". Past this test the two characters exist, so digits + 2 is a valid offset.
    if (digits == 0 || digits > 3 || text.substr(digits, 2) != ". ")
        return std::nullopt;
    return Numbered{std::stoi(std::string(text.substr(0, digits))), plain(text.substr(digits + 2))};
}

std::string show(const Numbered& part) {
    return std::to_string(part.number) + ". " + part.title;
}

// Whether a heading names the caption between guillemets.
bool namedInHeading(const Document& document, std::string_view caption) {
    const std::string wanted = quoted(caption);
    return std::any_of(document.paragraphs.begin(), document.paragraphs.end(),
                       [&](const Paragraph& paragraph) {
                           // Any heading level will do here, unlike isPart, since an item may have
                           // its own section inside a part. Body text does not count, even when it
                           // quotes the caption.
                           return paragraph.kind == ParagraphKind::Heading &&
                                  plain(paragraph.text()).find(wanted) != std::string::npos;
                       });
}

// Whether the manual names a setting: between guillemets, or as a line of the settings
// file in the fixed-pitch font ("NombreMots=4").
bool namedInText(const Document& document, std::string_view name) {
    const std::string wanted = quoted(name);
    // The equals sign closes the key: "NombreMots=" is not the start of "NombreMotsMax=4", whereas
    // the bare name would be.
    const std::string line = std::string(name) + "=";
    return std::any_of(
        document.paragraphs.begin(), document.paragraphs.end(), [&](const Paragraph& paragraph) {
            const std::string text = plain(paragraph.text());
            // The font of the first run stands for the whole paragraph. The test for an empty list
            // must come first, because front() on an empty vector is undefined.
            const bool fixedPitch = !paragraph.runs.empty() && paragraph.runs.front().monospace;
            // The quoted name may stand anywhere in the paragraph, but the settings line must open
            // it and be in the fixed-pitch font. "NombreMots=4" in the body font is therefore not
            // accepted.
            return text.find(wanted) != std::string::npos || (fixedPitch && text.starts_with(line));
        });
}

// The contents: the numbered lines right after the heading "Sommaire".
std::optional<std::vector<Numbered>> contentsOf(const Document& document) {
    const auto& paragraphs = document.paragraphs;
    const auto heading = std::find_if(paragraphs.begin(), paragraphs.end(), [](const Paragraph& p) {
        return isPart(p) && p.text() == "Sommaire";
    });
    if (heading == paragraphs.end())
        return std::nullopt;
    std::vector<Numbered> lines;
    // The list ends at the first paragraph that is not a numbered line, so a plain paragraph in
    // its midst cuts it and the lines after it are not read. Starting at heading + 1 is valid
    // because the missing heading was dealt with above.
    for (auto line = heading + 1; line != paragraphs.end() && line->kind == ParagraphKind::Numbered;
         ++line)
        lines.push_back({line->number, plain(line->text())});
    return lines;
}

// The parts after the contents, as their headings read; nothing for a part heading that
// bears no number.
std::vector<std::optional<Numbered>> partsOf(const Document& document) {
    std::vector<std::optional<Numbered>> parts;
    // Part headings up to and including "Sommaire" are skipped, so it is not taken for an
    // unnumbered part. Without that heading the result is empty, which makes checkReferences
    // reject any numbered reference.
    bool contentsSeen = false;
    for (const Paragraph& paragraph : document.paragraphs) {
        if (!isPart(paragraph))
            continue;
        if (!contentsSeen) {
            contentsSeen = paragraph.text() == "Sommaire";
            continue;
        }
        parts.push_back(partNumber(paragraph.text()));
    }
    return parts;
}

// ------------------------------------------------------------------ the checks
// Each returns an empty text when the manual passes, else what is wrong.

// The parts are numbered 1, 2, 3... in their order, and the contents list each of them,
// under its number and title, in the same order, and nothing else.
std::string checkContents(const Document& document) {
    const std::optional<std::vector<Numbered>> contents = contentsOf(document);
    if (!contents)
        return "no heading \"Sommaire\"";
    const std::vector<std::optional<Numbered>> parts = partsOf(document);
    // With no parts the loop below would not run, and an empty list of contents would then pass.
    if (parts.empty())
        return "no part after the contents";
    // The order of the tests matters: a part is dereferenced only once it is known to bear a
    // number, and the contents are indexed only once they are known to be long enough. With parts
    // 1 and 2 and a single line in the contents, the second round stops at "the contents do not
    // list".
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (!parts[i])
            return "the heading of part " + std::to_string(expected) + " bears no number";
        // The number is compared with the position as well as with the contents. Parts 1 and 3
        // listed as 1 and 3 agree with each other, and only this test rejects them: the second
        // part should be number 2.
        if (parts[i]->number != expected)
            return "part \"" + show(*parts[i]) + "\" should be number " + std::to_string(expected);
        if (i >= contents->size())
            return "the contents do not list \"" + show(*parts[i]) + "\"";
        if ((*contents)[i] != *parts[i])
            return "the contents list \"" + show((*contents)[i]) + "\" where the part is \"" +
                   show(*parts[i]) + "\"";
    }
    // When the loop has ended, each part has matched the line at its own index, so any surplus
    // begins at index parts.size(). With two lines and one part, the line reported is the one at
    // index 1.
    if (contents->size() > parts.size())
        return "the contents list \"" + show((*contents)[parts.size()]) + "\", which is no part";
    return "";
}

// Every "partie N" and "parties N à M" of the text leads to a part that exists.
std::string checkReferences(const Document& document) {
    // The count serves as the highest valid number. That holds as long as the parts are numbered
    // 1, 2, 3... without a gap, which checkContents verifies separately.
    const int count = static_cast<int>(partsOf(document).size());
    // Reads up to three digits and moves the caller's position past them, so that the caller can
    // look for " à " next and later quote the reference exactly as read. More than three digits
    // give nothing, which also keeps std::stoi in range.
    const auto readNumber = [](std::string_view text, std::size_t& at) -> std::optional<int> {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == start || at - start > 3)
            return std::nullopt;
        return std::stoi(std::string(text.substr(start, at - start)));
    };
    for (const Paragraph& paragraph : document.paragraphs) {
        const std::string text = plain(paragraph.text());
        // The blank at the end of each word keeps the two searches apart: "partie " does not match
        // inside "parties ", so no reference is read twice. Since the text went through plain(), a
        // non-breaking space before the number is matched as well.
        for (const std::string_view word : {"partie ", "parties "}) {
            for (std::size_t found = text.find(word); found != std::string::npos;
                 found = text.find(word, found + 1)) {
                std::size_t at = found + word.size();
                std::vector<int> numbers;
                if (const std::optional<int> first = readNumber(text, at))
                    numbers.push_back(*first);
                constexpr std::string_view kTo = " à ";
                // For "les parties 1 à 3" the first number is 1, the position then stands on " à
                // ", and the second number is 3. Checking both ends is enough, as the numbers
                // between two valid ones are valid. "la partie grise" has no number and is passed
                // over.
                if (!numbers.empty() && std::string_view(text).substr(at, kTo.size()) == kTo) {
                    at += kTo.size();
                    if (const std::optional<int> last = readNumber(text, at))
                        numbers.push_back(*last);
                }
                for (const int number : numbers) {
                    // With two parts, "parties 1 à 3" fails on its 3 and is quoted whole in the
                    // message, since the position has moved past the second number.
                    if (number < 1 || number > count)
                        return "\"" + text.substr(found, at - found) + "\" leads to no part (" +
                               std::to_string(count) + " parts)";
                }
            }
        }
    }
    return "";
}

// ------------------------------------------------------------------ the checks reject faults

#define TABLES "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
// These macros glue string literals together, so their arguments must be literals too. PART and
// SECTION differ in spacing and in font size, given in half-points: 32 against 28. The samples
// rely on the reader making a part of the first and a lesser heading of the second.
#define PART(text) "\\pard\\plain\\sb360\\sa120\\keepn\\f0\\fs32\\b " text "\\par\n"
#define SECTION(text) "\\pard\\plain\\sb200\\sa80\\keepn\\f0\\fs28\\b " text "\\par\n"
#define LINE(number, text)                                                                         \
    "\\pard\\plain\\f0\\fs22\\fi-360\\li720\\tx720 " number ".\\tab " text "\\par\n"
#define BODY(text) "\\pard\\plain\\f0\\fs22 " text "\\par\n"
#define FIXED(text) "\\pard\\plain\\f1\\fs20\\li567 " text "\\par\n"
// The samples are in code page 1252, where \'ab and \'bb are the guillemets and \'92 the
// typographic apostrophe, while \~ is a non-breaking space. They thus contain the characters that
// plain() has to even out.
#define MANUAL(body) "{\\rtf1\\ansi\\ansicpg1252" TABLES "\\pard\\qc\\fs40\\b Titre\\par\n" body "}"

// The name becomes part of the test's name, so it must be unique in its suite and made of letters,
// digits or underscores. The view on the RTF needs no owner, because the macros yield string
// literals.
struct SampleCase {
    const char* name;
    std::string (*check)(const Document&);
    std::string_view rtf;
    bool passes;
};

// GoogleTest finds this overload through the namespace of the type and shows the case by its name
// instead of dumping its bytes.
void PrintTo(const SampleCase& c, std::ostream* out) {
    *out << c.name;
}

class SampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleTest, PassesOrRejectsTheSample) {
    const std::string verdict = GetParam().check(readRtf(GetParam().rtf));
    if (GetParam().passes) {
        EXPECT_EQ(verdict, "");
    } else {
        // Any message at all satisfies this, whichever fault it reports. A broken sample should
        // therefore hold one fault only, or it may be rejected for a reason other than the one it
        // is named after.
        EXPECT_NE(verdict, "") << "this broken sample was taken for a good one";
    }
}

// The samples for checkReferences leave the list of contents empty, since that check only counts
// the part headings after "Sommaire". Those for checkContents keep everything right but one thing:
// in "ContentsCutByAParagraph" the second line exists but follows a plain paragraph, so part 2
// counts as not listed.
INSTANTIATE_TEST_SUITE_P(
    Contents, SampleTest,
    ::testing::Values(
        SampleCase{"HeadingCutShort", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") LINE("2", "Deux\\~: \\'ab\\~x\\~\\'bb")
                              PART("1. Un") SECTION("Exemple") BODY("a") PART("2. Deux\\~:")
                                  BODY("\\'ab\\~x\\~\\'bb")),
                   false},
        SampleCase{"EveryPartListedAndNamed", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") LINE("2", "Deux\\~: \\'ab\\~x\\~\\'bb")
                              PART("1. Un") SECTION("Exemple") BODY("a")
                                  PART("2. Deux\\~: \\'ab\\~x\\~\\'bb")),
                   true},
        SampleCase{"ApostrophesAndBlanksAlike", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "L'ordre\\~:") PART("1. L\\'92ordre :")),
                   true},
        SampleCase{"PartAddedWithoutItsLine", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") PART("1. Un") PART("2. Deux")), false},
        SampleCase{"LineWithoutItsPart", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") LINE("2", "Deux") PART("1. Un")), false},
        SampleCase{"LineNamesAnotherTitle", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") LINE("2", "Trois") PART("1. Un")
                              PART("2. Deux")),
                   false},
        SampleCase{"NumberSkipped", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") LINE("3", "Trois") PART("1. Un")
                              PART("3. Trois")),
                   false},
        SampleCase{"PartsOutOfOrder", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") LINE("2", "Deux") PART("2. Deux")
                              PART("1. Un")),
                   false},
        SampleCase{"PartWithoutNumber", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") PART("1. Un") PART("Annexe")), false},
        SampleCase{"ContentsCutByAParagraph", checkContents,
                   MANUAL(PART("Sommaire") LINE("1", "Un") BODY("puis") LINE("1", "Deux")
                              PART("1. Un") PART("2. Deux")),
                   false},
        SampleCase{"NoContents", checkContents, MANUAL(PART("1. Un") BODY("a")), false},
        SampleCase{"ReferencesInRange", checkReferences,
                   MANUAL(PART("Sommaire") PART("1. Un") BODY("voir la partie 2") PART("2. Deux")
                              BODY("les parties 1 \\'e0 2, la partie grise")),
                   true},
        SampleCase{"ReferenceBeyondTheParts", checkReferences,
                   MANUAL(PART("Sommaire") PART("1. Un") BODY("voir la partie 3") PART("2. Deux")),
                   false},
        SampleCase{
            "RangeBeyondTheParts", checkReferences,
            MANUAL(PART("Sommaire") PART("1. Un") BODY("les parties 1 \\'e0 3") PART("2. Deux")),
            false},
        SampleCase{"ReferenceToPartZero", checkReferences,
                   MANUAL(PART("Sommaire") PART("1. Un") BODY("(partie 0)")), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NamingCase {
    const char* name;
    // namedInHeading and namedInText share this signature, which lets one test body serve both.
    bool (*named)(const Document&, std::string_view);
    std::string_view rtf;
    std::string_view caption;
    bool found;
};

void PrintTo(const NamingCase& c, std::ostream* out) {
    *out << c.name;
}

class NamingTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(NamingTest, FindsTheNameOnlyWhereItIsNamed) {
    EXPECT_EQ(GetParam().named(readRtf(GetParam().rtf), GetParam().caption), GetParam().found);
}

// The refusals matter as much as the finds: a longer item, a caption without its dots, a key
// preceded by another word inside the guillemets. They would be accepted if the search were
// loosened to the bare name.
INSTANTIATE_TEST_SUITE_P(
    Names, NamingTest,
    ::testing::Values(
        NamingCase{"HeadingNamesIt", namedInHeading,
                   MANUAL(SECTION("\\'ab\\~Polices\\~\\'bb (coch\\'e9)")), "Polices", true},
        NamingCase{"PartHeadingNamesIt", namedInHeading,
                   MANUAL(PART("3. La voix\\~: \\'ab\\~\\'c9cho vocal\\~\\'bb")), "Écho vocal",
                   true},
        NamingCase{"TypographicApostrophe", namedInHeading,
                   MANUAL(SECTION("\\'ab\\~Temps d\\'92acceptation\\~\\'bb")),
                   "Temps d'acceptation", true},
        NamingCase{"OnlyInTheText", namedInHeading, MANUAL(BODY("\\'ab\\~Polices\\~\\'bb")),
                   "Polices", false},
        NamingCase{"WithoutGuillemets", namedInHeading, MANUAL(SECTION("Les polices")), "Polices",
                   false},
        NamingCase{"AnotherItemContainsIt", namedInHeading,
                   MANUAL(SECTION("\\'ab\\~Tenir des statistiques\\~\\'bb")), "Statistiques...",
                   false},
        NamingCase{"CaptionCutShort", namedInHeading,
                   MANUAL(SECTION("\\'ab\\~R\\'e9glages du contacteur\\~\\'bb")),
                   "Réglages du contacteur...", false},
        NamingCase{"QuotedInTheText", namedInText,
                   MANUAL(BODY("la ligne \\'ab\\~NombreMots\\~\\'bb")), "NombreMots", true},
        NamingCase{"LineOfTheFile", namedInText, MANUAL(FIXED("NombreMots=4")), "NombreMots", true},
        NamingCase{"LineInTheWrongFont", namedInText, MANUAL(BODY("NombreMots=4")), "NombreMots",
                   false},
        NamingCase{"LongerKey", namedInText, MANUAL(FIXED("NombreMotsMax=4")), "NombreMots", false},
        NamingCase{"KeyInsideAWord", namedInText, MANUAL(BODY("\\'ab\\~Le Clavier\\~\\'bb")),
                   "Clavier", false}),
    [](const auto& info) { return std::string(info.param.name); });

#undef MANUAL
#undef FIXED
#undef BODY
#undef LINE
#undef SECTION
#undef PART
#undef TABLES

// ------------------------------------------------------------------ the manual

class ManualTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running. It is needed because an empty
        // document holds no reference at all, so checkReferences would find nothing wrong with it.
        // The fixtures derived from this one inherit the guard.
        ASSERT_FALSE(manual().paragraphs.empty()) << "cannot read " << LETRANO_HELP_DOCUMENT;
    }
};

TEST_F(ManualTest, TheContentsListEveryPartInOrder) {
    EXPECT_EQ(checkContents(manual()), "");
}

TEST_F(ManualTest, EveryReferenceLeadsToAPart) {
    EXPECT_EQ(checkReferences(manual()), "");
}

// GoogleTest wants names of letters, digits and underscores, so the rest is dropped, including
// each byte of an accented letter: "Écho vocal" becomes "chovocal". Two captions of one suite must
// still differ after this.
std::string testName(std::string_view caption) {
    std::string name;
    for (const char c : caption) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
    }
    // "Phrases..." opens the dialog of the option "Phrases".
    if (caption.ends_with("..."))
        name += "Dialogue";
    return name;
}

// The parameter comes through WithParamInterface because ManualTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class OptionsMenuTest : public ManualTest,
                        public ::testing::WithParamInterface<std::string_view> {};

TEST_P(OptionsMenuTest, AHeadingNamesTheItem) {
    EXPECT_TRUE(namedInHeading(manual(), GetParam()))
        << "no heading of the manual names " << quoted(GetParam());
}

// The cases are drawn from the program's own menu table, so a new item gets its test without any
// change here, and fails until a heading names it.
INSTANTIATE_TEST_SUITE_P(Items, OptionsMenuTest, ::testing::ValuesIn(optionsMenu()),
                         [](const auto& info) { return testName(info.param); });

class SwitchSettingsTest : public ManualTest,
                           public ::testing::WithParamInterface<std::string_view> {};

TEST_P(SwitchSettingsTest, TheManualNamesTheSetting) {
    EXPECT_TRUE(namedInText(manual(), GetParam()))
        << "the manual never names " << quoted(GetParam());
}

// This list is typed by hand above, unlike the menu items and the settings keys, so a setting
// added to the dialog is tested only once its caption is added to kSwitchSettings.
INSTANTIATE_TEST_SUITE_P(Dialog, SwitchSettingsTest, ::testing::ValuesIn(kSwitchSettings),
                         [](const auto& info) { return testName(info.param); });

class SettingsKeyTest : public ManualTest,
                        public ::testing::WithParamInterface<std::string_view> {};

TEST_P(SettingsKeyTest, TheManualNamesTheKey) {
    EXPECT_TRUE(namedInText(manual(), GetParam()))
        << "the manual never names the line " << GetParam() << "= of the settings file";
}

// The keys come from the settings code itself. A key is accepted either between guillemets or as a
// fixed-pitch line such as "NombreMots=4".
INSTANTIATE_TEST_SUITE_P(SettingsFile, SettingsKeyTest, ::testing::ValuesIn(settings::settingsKeys()),
                         [](const auto& info) { return testName(info.param); });

class AddedPartTest : public ManualTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(AddedPartTest, ThePartIsInTheContentsUnderItsNumber) {
    const std::string title = plain(GetParam());
    std::optional<Numbered> part;
    for (const std::optional<Numbered>& found : partsOf(manual())) {
        // A part without a number is an empty optional and must be passed over before its title is
        // read. The titles are compared without their numbers, so kAddedParts stays valid when
        // parts are moved and renumbered.
        if (found && found->title == title)
            part = found;
    }
    // These assertions stop the test before an empty optional is dereferenced below.
    ASSERT_TRUE(part.has_value()) << "no part \"" << title << "\"";
    const std::optional<std::vector<Numbered>> contents = contentsOf(manual());
    ASSERT_TRUE(contents.has_value()) << "no contents";
    // The search compares the number as well as the title, so a line with the right title under an
    // outdated number is not accepted.
    EXPECT_NE(std::find(contents->begin(), contents->end(), *part), contents->end())
        << "the contents do not list \"" << show(*part) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Parts, AddedPartTest, ::testing::ValuesIn(kAddedParts),
                         [](const auto& info) { return testName(info.param); });

} // namespace
} // namespace letrano::help
