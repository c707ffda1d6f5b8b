// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Phrases...": the helper's dialog adds, changes, removes and orders groups and
// phrases through its buttons, refuses with a French word what could not be kept, and
// the page of phrases is drawn across the key rows.
#include "app/dialogs/PhrasesDialog.h"
#include "app/widgets/KeyboardPanel.h"
#include "app/widgets/MainMenu.h"

#include <QTest>
#include <gtest/gtest.h>

namespace letrano::app {
namespace {

using phrases::PhraseGroup;

// GoogleTest builds a new fixture for each test, so every test starts from these two groups
// whatever the others did to theirs.
class PhrasesDialogTest : public testing::Test {
protected:
    // "Réponses" comes first, and the tests rely on the dialog opening with it selected: its two
    // phrases are listed before any row is chosen.
    PhrasesDialog dialog{{{"Réponses", {"Oui", "Non"}}, {"Besoins", {"J'ai soif"}}}, nullptr};

    // A null `typed`, the default, leaves the field as it is, so a button can act on what
    // selecting a row put there. An empty string that is not null would be typed, and clear the
    // field.
    void click(const char* button, const QString& typed = {}) {
        if (!typed.isNull())
            dialog.text()->setText(typed);
        // A failed ASSERT here leaves only this helper; the test that called it carries on with
        // its next line.
        ASSERT_NE(dialog.button(button), nullptr) << button;
        QTest::mouseClick(dialog.button(button), Qt::LeftButton);
    }
    QStringList shown(QListWidget* list) const {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    }
};

// The list goes from Oui, Non to Oui, Non, Je ne sais pas; then row 0 becomes "Oui, merci"; then
// row 2 climbs to the top, which pushes "Non" down to row 2, where it is removed. The spaces typed
// around the new phrase are not kept.
TEST_F(PhrasesDialogTest, AddsChangesRemovesAndOrdersPhrases) {
    EXPECT_EQ(shown(dialog.groupList()), (QStringList{"Réponses", "Besoins"}));
    EXPECT_EQ(shown(dialog.phraseList()), (QStringList{"Oui", "Non"}));
    click("phrase-ajouter", QStringLiteral("  Je ne sais pas  "));
    dialog.phraseList()->setCurrentRow(0);
    // Selecting a row copies its phrase into the field, ready to be changed.
    EXPECT_EQ(dialog.text()->text(), QStringLiteral("Oui"));
    click("phrase-modifier", QStringLiteral("Oui, merci"));
    dialog.phraseList()->setCurrentRow(2);
    click("phrase-monter");
    click("phrase-monter");
    // Two presses already bring the phrase from row 2 to row 0. The third must do nothing: if it
    // wrapped round to the bottom, the removal below would take the wrong phrase.
    click("phrase-monter");
    dialog.phraseList()->setCurrentRow(2);
    click("phrase-supprimer");
    EXPECT_EQ(dialog.groups(),
              (std::vector<PhraseGroup>{{"Réponses", {"Je ne sais pas", "Oui, merci"}},
                                        {"Besoins", {"J'ai soif"}}}));
    EXPECT_EQ(shown(dialog.phraseList()), (QStringList{"Je ne sais pas", "Oui, merci"}));
    EXPECT_TRUE(dialog.message()->text().isEmpty());
}

TEST_F(PhrasesDialogTest, AddsRenamesOrdersAndRemovesGroups) {
    click("groupe-ajouter", QStringLiteral("Santé"));
    // The new group becomes the current one, which is why the next phrase lands in it.
    EXPECT_EQ(dialog.groupList()->currentRow(), 2);
    click("phrase-ajouter", QStringLiteral("J'ai mal"));
    click("groupe-monter");
    // No row is chosen between the move and this click, so the selection has to follow the moved
    // group from row 2 to row 1 for "Santé" to be the one renamed.
    click("groupe-renommer", QStringLiteral("Douleurs"));
    dialog.groupList()->setCurrentRow(0);
    click("groupe-descendre");
    dialog.groupList()->setCurrentRow(2);
    click("groupe-supprimer");
    EXPECT_EQ(dialog.groups(), (std::vector<PhraseGroup>{{"Douleurs", {"J'ai mal"}},
                                                         {"Réponses", {"Oui", "Non"}}}));
    EXPECT_EQ(shown(dialog.groupList()), (QStringList{"Douleurs", "Réponses"}));
    // Removing the last row, "Besoins", leaves the selection on the new last row, "Réponses", and
    // the phrase list has to follow it.
    EXPECT_EQ(shown(dialog.phraseList()), (QStringList{"Oui", "Non"}));
}

struct Refusal {
    const char* button;
    QString typed;
    QString said;
};

TEST_F(PhrasesDialogTest, WhatCannotBeKeptIsRefusedWithWhy) {
    // 501 characters is one over the limit, and the three spaces count as empty once trimmed.
    // "Besoins" is not the selected group, so the search for a duplicate name must look beyond the
    // current row.
    const Refusal refusals[] = {
        {"phrase-ajouter", QString(501, QLatin1Char('a')),
         QStringLiteral("Une phrase a au plus 500 caractères")},
        {"phrase-ajouter", QStringLiteral("   "), QStringLiteral("Le texte est vide")},
        {"phrase-ajouter", QStringLiteral("[Réponses]"),
         QStringLiteral("Une phrase ne peut pas être écrite entre crochets, comme le nom d'un "
                        "groupe")},
        {"phrase-ajouter", QStringLiteral("Oui ✓"),
         QStringLiteral("Le texte tient un signe que le bloc-notes ne peut pas écrire")},
        {"groupe-ajouter", QStringLiteral("Besoins"), QStringLiteral("Un groupe porte déjà ce nom")},
    };
    // A copy taken before the clicks, so that one comparison after the loop shows that none of the
    // refusals changed anything.
    const std::vector<PhraseGroup> before = dialog.groups();
    for (const Refusal& refusal : refusals) {
        click(refusal.button, refusal.typed);
        EXPECT_EQ(dialog.message()->text(), refusal.said) << refusal.typed.toStdString();
    }
    EXPECT_EQ(dialog.groups(), before);
    // An accepted phrase also clears the message left by the last refusal.
    click("phrase-ajouter", QStringLiteral("D'accord"));
    EXPECT_TRUE(dialog.message()->text().isEmpty());
}

// Built without the fixture, whose dialog already holds two groups.
TEST(PhrasesDialogEmpty, WithoutAGroupAPhraseAsksForOne) {
    PhrasesDialog dialog({}, nullptr);
    dialog.text()->setText(QStringLiteral("Oui"));
    QTest::mouseClick(dialog.button("phrase-ajouter"), Qt::LeftButton);
    EXPECT_EQ(dialog.message()->text(), QStringLiteral("Choisissez d'abord un groupe"));
    EXPECT_TRUE(dialog.groups().empty());
}

// The page of phrases: each phrase across the keys up to the next one's, "garder" over
// the two keys before "abc", the other keys and the mask out of the way.
TEST(PhrasePagePanel, ThePhrasesSpanTheKeyRows) {
    scan::KeyboardState keyboard;
    KeyboardPanel panel(nullptr);
    panel.resize(640, 230);
    // Qt reports a child of a hidden window as not visible, so without this the visibility checks
    // below would mean nothing.
    panel.show();
    // The keyboard state takes single-byte text, where \xEA is "ê"; the caption read back from the
    // key is Unicode.
    keyboard.showPhrasePage(false, {"Oui", "Non", "Je ne sais pas", "Peut-\xEAtre", "cinq", "six",
                                    "sept", "huit"});
    panel.draw(keyboard);
    // From the top row down, as a text is read.
    EXPECT_EQ(panel.key(36)->caption(), QStringLiteral("Oui"));
    EXPECT_EQ(panel.key(42)->caption(), QStringLiteral("Non"));
    EXPECT_EQ(panel.key(1)->caption(), QStringLiteral("Je ne sais pas"));
    EXPECT_EQ(panel.key(7)->caption(), QStringLiteral("Peut-être"));
    // The third phrase starts on key 1 and the fourth on key 7, so key 1 stretches to the right
    // edge of key 6. The 1 is taken off because QRect::right() is the last pixel inside: left 10
    // and width 20 give 29.
    EXPECT_EQ(panel.key(1)->geometry().right(),
              scan::keyButton(6).left + scan::keyButton(6).width - 1);
    EXPECT_EQ(panel.key(42)->geometry().right(), scan::keyButton(45).left +
                                                    scan::keyButton(45).width - 1);
    EXPECT_EQ(panel.key(scan::kKeepButton)->caption(), QStringLiteral("garder"));
    EXPECT_EQ(panel.key(scan::kBackButton)->caption(), QStringLiteral("abc"));
    // Key 2 lies beneath the stretched key 1.
    EXPECT_FALSE(panel.key(2)->isVisible());
    EXPECT_FALSE(panel.key(47)->isVisible());
    EXPECT_FALSE(panel.mask()->isVisible());
    // With two entries instead of eight, key 1 has nothing to carry and must go, and "garder" is
    // not offered on this page.
    keyboard.showPhrasePage(true, {"R\xE9ponses", "Besoins"});
    panel.draw(keyboard);
    EXPECT_TRUE(panel.key(42)->isVisible());
    EXPECT_FALSE(panel.key(1)->isVisible());
    EXPECT_FALSE(panel.key(scan::kKeepButton)->isVisible());
    keyboard.hidePhrasePage();
    panel.draw(keyboard);
    EXPECT_TRUE(panel.key(2)->isVisible());
    // Leaving the page must also give back the stretched key's own width, not just show the hidden
    // keys again.
    EXPECT_EQ(panel.key(42)->geometry().width(), scan::keyButton(42).width);
    EXPECT_TRUE(panel.mask()->isVisible());
}

// "Dire les phrases" goes with "Phrases", and speaks: greyed without either, with the
// voice's reason as the voice's items are.
TEST(PhrasesMenu, SayingThePhrasesIsGreyedWithoutTheOptionOrAVoice) {
    MainMenu menu(nullptr, [](std::string_view) {});
    QAction* say = menu.item("Direlesphrases1");
    ASSERT_NE(say, nullptr);
    scan::ScanOptions options;
    menu.draw(options);
    EXPECT_FALSE(say->isEnabled());
    options.phrases = true;
    menu.draw(options);
    // Enabled before showVoice() was ever called: the menu takes the voice to be there until told
    // otherwise.
    EXPECT_TRUE(say->isEnabled());
    EXPECT_TRUE(menu.item("Phrases1")->isChecked());
    // The argument is the reason there is no voice, shown as the tooltip; nullopt means there is
    // one.
    menu.showVoice(std::string("Aucune voix française"));
    EXPECT_FALSE(say->isEnabled());
    EXPECT_EQ(say->toolTip(), QStringLiteral("Aucune voix française"));
    menu.showVoice(std::nullopt);
    // No draw() comes in between, so the menu has to remember that the option is on.
    EXPECT_TRUE(say->isEnabled());
    EXPECT_TRUE(menu.item("Phrases2")->isEnabled());
}

} // namespace
} // namespace letrano::app
