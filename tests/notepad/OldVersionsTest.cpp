// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/OldVersions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace letrano::notepad {
namespace {

// A start finds the copies by their names alone: only what a save names so is one.
TEST(OldVersionsTest, ACopyIsKnownByItsNameAndTellsItsDocument) {
    // The number stands before the first hyphen, so a document whose own name starts with "2-"
    // must come back whole: its first copy is "letrano.ANCIEN-2-lettre.txt", not a second copy of
    // "lettre.txt".
    const struct {
        std::string name;
        // Empty when the name is no copy's, as when no document name follows the hyphen or the
        // hyphen is missing.
        std::optional<std::string> document;
    } cases[] = {
        {oldVersionName("lettre.txt", 1), "lettre.txt"},
        {oldVersionName("2-lettre.txt", 1), "2-lettre.txt"},
        {oldVersionName("2-lettre.txt", 12), "2-lettre.txt"},
        {"letrano.ANCIEN-", std::nullopt},
        {"letrano.ANCIEN3-", std::nullopt},
        {"letrano.ANCIENlettre.txt", std::nullopt},
        {"letrano.JOURNAL", std::nullopt},
        {"lettre.txt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documentOfOldVersion(c.name), c.document) << c.name;
    // The first copy carries no number; counting shows from 2 on.
    EXPECT_EQ(oldVersionName("lettre.txt", 1), "letrano.ANCIEN-lettre.txt");
    EXPECT_EQ(oldVersionName("lettre.txt", 2), "letrano.ANCIEN2-lettre.txt");
}

TEST(OldVersionsTest, TheNoticeNamesTheDocumentAndWhereItsOldVersionIs) {
    EXPECT_EQ(oldVersionsNotice({}), "");
    // A single copy is given by its full path, and its document is named without the 2.
    EXPECT_EQ(oldVersionsNotice({"/d/letrano.ANCIEN2-lettre.txt"}),
              "ancienne version de lettre.txt gardée dans /d/letrano.ANCIEN2-lettre.txt");
    // From two copies on, the notice gives only their count and folder.
    EXPECT_EQ(oldVersionsNotice({"/d/letrano.ANCIEN-a.txt", "/d/letrano.ANCIEN-b.txt"}),
              "2 anciennes versions gardées dans /d");
}

} // namespace
} // namespace letrano::notepad
