// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Look.h"

#include <gtest/gtest.h>

#include <string>

namespace letrano::look {
namespace {

TEST(ContrastTest, KnownPairsGiveTheirRatios) {
    const struct {
        Colour one;
        Colour other;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{255, 255, 0}, {0, 0, 0}, 19.56},
        // Mid grey on white, the figure the WCAG's own examples give.
        {{119, 119, 119}, {255, 255, 255}, 4.48},
        {{0, 0, 128}, {255, 255, 255}, 16.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrastRatio(c.one, c.other), c.ratio, 0.01);
        EXPECT_NEAR(contrastRatio(c.other, c.one), c.ratio, 0.01);
    }
}

// Each high-contrast scheme keeps every pair a reader compares at 7:1 or more: a key's
// letter on its face, the highlighted key's letter on its face, the highlighted key
// against the others (its face, or its frame where the scheme frames it), and every
// text on what it lies on.
TEST(ContrastTest, EveryHighContrastSchemeHoldsSevenToOne) {
    for (const Scheme& scheme : kSchemes) {
        if (scheme.classic)
            continue;
        const Colour highlight = scheme.highlightFrame > 0 ? scheme.frame : scheme.highlightFace;
        const struct {
            const char* pair;
            Colour one;
            Colour other;
        } pairs[] = {
            {"letter on face", scheme.letter, scheme.face},
            {"highlighted letter", scheme.highlightLetter, scheme.highlightFace},
            {"highlight against the other keys", highlight, scheme.face},
            {"highlight against the background", highlight, scheme.background},
            {"labels", scheme.text, scheme.background},
            {"notepad", scheme.notepadText, scheme.notepadBase},
            {"rest zone", scheme.restZoneText, scheme.restZone},
            {"rest zone lit", scheme.restZoneLitText, scheme.restZoneLit},
        };
        for (const auto& p : pairs)
            EXPECT_GE(contrastRatio(p.one, p.other), 7.0) << scheme.caption << ": " << p.pair;
    }
}

TEST(LookTest, StoredValuesComeToAStepAndAKnownScheme) {
    const struct {
        int scale;
        std::optional<std::string> scheme;
        int shownScale;
        std::size_t shownScheme;
    } cases[] = {
        {100, "classiques", 100, 0},
        {125, "jaune-sur-noir", 125, 1},
        {300, "blanc-sur-noir", 300, 2},
        {200, "noir-sur-blanc", 200, 3},
        {137, "rose", 125, 0},
        {138, std::nullopt, 150, 0},
        {50, "Jaune-sur-noir", 100, 0},
        {1000, "", 300, 0},
        {-5, "classiques", 100, 0},
    };
    for (const auto& c : cases) {
        const Look look = storedLook(c.scale, false, c.scheme);
        EXPECT_EQ(look.scale, c.shownScale) << c.scale;
        EXPECT_EQ(look.scheme, c.shownScheme) << c.scheme.value_or("(none)");
    }
}

TEST(LookTest, TheItemsOfAffichageChangeOnlyTheirPart) {
    Look start;
    start.scale = 150;
    start.scheme = 2;
    const struct {
        const char* item;
        int scale;
        bool fit;
        std::size_t scheme;
    } cases[] = {
        {"N1001", 100, false, 2},
        {"N3001", 300, false, 2},
        {"N2251", 225, false, 2},
        {"Adapterlafentre1", 150, true, 2},
        {"Classiques1", 150, false, 0},
        {"Jaunesurnoir1", 150, false, 1},
        {"Noirsurblanc1", 150, false, 3},
    };
    for (const auto& c : cases) {
        const std::optional<Look> after = lookAfter(start, c.item);
        ASSERT_TRUE(after) << c.item;
        EXPECT_EQ(*after, (Look{c.scale, c.fit, c.scheme})) << c.item;
    }
    for (const char* other : {"N1101", "N3251", "N751", "Taille1", "CacheClavier1", ""})
        EXPECT_FALSE(lookAfter(start, other)) << other;
    EXPECT_FALSE(lookAfter(*lookAfter(start, kFitWindowItem), kFitWindowItem)->fitWindow);
}

TEST(LookTest, TheStepTimeIsToldInTenthsOfASecond) {
    // The scan step at each end of the speed bar, at its first place and between.
    const struct {
        int ms;
        const char* text;
    } cases[] = {
        {1000, "1,0 s par pas"}, {5000, "5,0 s par pas"}, {500, "0,5 s par pas"},
        {3333, "3,3 s par pas"}, {1429, "1,4 s par pas"}, {769, "0,8 s par pas"},
        {1250, "1,3 s par pas"}, {0, "0,0 s par pas"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepTimeText(c.ms), c.text) << c.ms;
}

} // namespace
} // namespace letrano::look
