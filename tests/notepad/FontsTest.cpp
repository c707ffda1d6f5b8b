// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Failure.h"
#include "core/IntegerText.h"
#include "notepad/FontFamilies.h"
#include "notepad/Fonts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace letrano::notepad {
namespace {

// The size box converts as the desktop does: decimal or hexadecimal, a sign,
// leading blanks, 32 bits; nothing else.
TEST(FontsTest, SizeTextConversion) {
    // A "$", "0x" or "x" prefix switches to hexadecimal, so "$10" gives 16. Hexadecimal may fill
    // all 32 bits, which is why "$FFFFFFFF" comes out as -1, while decimal 2147483648 is one above
    // the largest int and gives no value. Blanks pass only in front: "  7" converts, "14 " does
    // not.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"14", 14},          {"  7", 7},         {"-3", -3},         {"+5", 5},
        {"$10", 16},         {"0x1F", 31},       {"x10", 16},        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},              {"2147483648", std::nullopt},
        {"", std::nullopt},  {" ", std::nullopt}, {"12.5", std::nullopt},
        {"1x", std::nullopt}, {"14 ", std::nullopt}, {"$", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(integerFromText(text), value) << "\"" << text << "\"";
}

// Replaces the real dialog: it records the font it was opened with and hands back whatever the
// test put in `next`, so a test must set `next` before Polices1Click.
class NoDialog : public FontDialog {
public:
    std::optional<FontChoice> choose(const FontChoice& start) override {
        started = start;
        return next;
    }
    FontChoice started;
    // Empty by default, which stands for a dialog closed without a choice.
    std::optional<FontChoice> next;
};

TEST(FontsTest, NamesKeepTheirFirst31CharactersAndAnEmptyNameChangesNothing) {
    NoDialog dialog;
    Fonts fonts(dialog);
    fonts.ComboBox4Change(std::string(40, 'n'));
    // The 40 characters are cut to 31 in both the notepad's font and the dialog font, while the
    // box keeps the full text as typed.
    EXPECT_EQ(fonts.memo().name, std::string(31, 'n'));
    EXPECT_EQ(fonts.dialogFont().name, std::string(31, 'n'));
    EXPECT_EQ(fonts.comboBox4(), std::string(40, 'n'));
    fonts.ComboBox4Change("");
    EXPECT_EQ(fonts.memo().name, std::string(31, 'n'));
    fonts.ComboBox2Change("");
    // No earlier call set this name, so it is the starting value, and the empty text leaves it in
    // place.
    EXPECT_EQ(fonts.keyboard(), "Courier New");
}

TEST(FontsTest, DialogStartsFromTheDialogFontAndItsChoiceFillsTheBoxes) {
    NoDialog dialog;
    Fonts fonts(dialog);
    fonts.setMemoName("Arial");
    fonts.showBoxes();
    fonts.ComboBox4Change("Verdana");
    fonts.ComboBox5Change("20");
    // The positional values are name, size, bold and italic.
    dialog.next = FontChoice{"Georgia", 9, true, false};
    fonts.Polices1Click();
    // The edits made in the two boxes reached the dialog font too, so the dialog opens on Verdana
    // 20 and not on the Arial set at first.
    EXPECT_EQ(dialog.started, (FontChoice{"Verdana", 20}));
    EXPECT_EQ(fonts.memo(), (FontChoice{"Georgia", 9, true, false}));
    EXPECT_EQ(fonts.comboBox4(), "Georgia");
    EXPECT_EQ(fonts.comboBox5(), "9");
    // Text that is no number throws before the size is touched, so the 9 from the dialog remains.
    EXPECT_THROW(fonts.ComboBox5Change("neuf"), Failure);
    EXPECT_EQ(fonts.memo().size, 9);
}

// What the dialog brings back is the notepad's font whole; the boxes change only the
// name and the size, and the next dialog starts from all of it.
TEST(FontsTest, DialogEffectsAndColourStayThroughTheBoxes) {
    NoDialog dialog;
    Fonts fonts(dialog);
    fonts.showBoxes();
    // This value doubles as the expectation: the test later edits its name and size by hand, just
    // as the boxes should, and compares the whole font again.
    FontChoice chosen{.name = "DejaVu Sans",
                      .size = 15,
                      .bold = true,
                      .italic = true,
                      .underline = true,
                      .strikeOut = true,
                      .style = "Bold Oblique",
                      .weight = 700,
                      .colour = 0x123456};
    dialog.next = chosen;
    fonts.Polices1Click();
    EXPECT_EQ(fonts.memo(), chosen);
    fonts.ComboBox4Change("Liberation Serif");
    fonts.ComboBox5Change("9");
    chosen.name = "Liberation Serif";
    chosen.size = 9;
    EXPECT_EQ(fonts.memo(), chosen);
    // With no choice returned, the click must still pass the current font to the dialog but leave
    // the notepad's font unchanged.
    dialog.next = std::nullopt;
    fonts.Polices1Click();
    EXPECT_EQ(dialog.started, chosen);
    EXPECT_EQ(fonts.memo(), chosen);
}

// The boxes' list: every family once under its bare name, "Default" among them.
TEST(FontsTest, FontBoxListHoldsEachFamilyOnceInCaseBlindOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> families;
        std::vector<std::string> listed;
    };
    // A foundry is cut only when a blank and a filled, unnested bracket pair end the name, so
    // "Nimbus Sans [urw]" becomes "Nimbus Sans" but "Font[x]", "Font []" and "[urw]" stay whole.
    // Order compares letters as lower case, which puts "_" (0x5F) before "d" (0x64); names equal
    // but for case fall back to byte order, and UTF-8 bytes above ASCII come last.
    const std::vector<Case> cases = {
        {"none", {}, {"Default"}},
        {"one per foundry",
         {"Nimbus Sans [urw]", "Arial", "Nimbus Sans [UKWN]", "Nimbus Sans"},
         {"Arial", "Default", "Nimbus Sans"}},
        {"case-blind order",
         {"zapf", "DejaVu Sans", "Bitstream", "abc", "B"},
         {"abc", "B", "Bitstream", "Default", "DejaVu Sans", "zapf"}},
        {"names that differ in case both kept",
         {"abc", "ABC", "Abc"},
         {"ABC", "Abc", "abc", "Default"}},
        {"Default listed by the desktop too", {"Default [x]", "Default"}, {"Default"}},
        {"brackets that are no foundry",
         {"Font[x]", "Font []", "[urw]", "Mark [a] b", "Two [a]]"},
         {"[urw]", "Default", "Font []", "Font[x]", "Mark [a] b", "Two [a]]"}},
        {"other characters after the letters",
         {"\xC3\x89toile", "Zed", "_x"},
         {"_x", "Default", "Zed", "\xC3\x89toile"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontBoxList(c.families), c.listed) << c.name;
}

} // namespace
} // namespace letrano::notepad
