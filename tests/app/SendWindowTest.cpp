// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of writing into other applications: the keys, the destination's
// line, the options' items and the page of destinations drawn across the key rows.
#include "app/dialogs/SentTextsDialog.h"
#include "app/platform/Cp1252Text.h"
#include "app/window/MainWindow.h"

#include "tests/app/HandMovedTime.h"
#include "tests/app/OffscreenApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::app {
namespace {

// Two fields of other applications, and a password field that must never show.
class TwoFields final : public send::Destinations {
public:
    std::optional<std::string> unavailable() const override { return std::nullopt; }
    std::optional<send::Destination> lastFocused() override { return fields.front(); }
    std::vector<send::Destination> list() override { return fields; }
    void choose(const send::Destination& destination) override { chosen.push_back(destination.id); }
    send::Delivery send(const send::Destination&, const std::string&, bool) override {
        return {send::Delivery::Outcome::Failed, "non"};
    }

    std::vector<send::Destination> fields = {
        {"1", "Mousepad", "Sans titre 1", ""},
        {"2", "Zenity", "Mot de passe", "", send::Way::Bus, true},
        {"3", "Thunderbird", "Rédaction : Bonjour", "Sujet"},
    };
    std::vector<std::string> chosen;
};

class SendWindowTest : public ::testing::Test {
protected:
    SendWindowTest() : window(testApplication(), QStringLiteral(LETRANO_RESOURCES), &time) {
        window.show();
    }

    void choose(const char* item) { window.mainMenu()->item(item)->trigger(); }
    KeyButton* key(int number) { return window.keyboardPanel()->findChild<KeyButton*>(
                                     QStringLiteral("SpeedButton%1").arg(number)); }

    FakeTime time;
    MainWindow window;
};

TEST_F(SendWindowTest, TheKeysAndTheLineShowOnlyWhileTheOptionIsTicked) {
    QAction* withReturn = window.mainMenu()->item("EnvoyeravecEntre1");
    EXPECT_FALSE(key(scan::kSendButton)->isVisible());
    EXPECT_FALSE(key(scan::kToButton)->isVisible());
    EXPECT_FALSE(window.sendLine()->isVisible());
    EXPECT_FALSE(withReturn->isEnabled());

    choose("Ecriredanslesautresapplications1");
    EXPECT_TRUE(key(scan::kSendButton)->isVisible());
    EXPECT_EQ(key(scan::kSendButton)->caption(), QStringLiteral("envoyer"));
    EXPECT_EQ(key(scan::kToButton)->caption(), QStringLiteral("vers"));
    EXPECT_TRUE(window.mainMenu()->item("Ecriredanslesautresapplications1")->isChecked());
    EXPECT_TRUE(withReturn->isEnabled());
    // The line shows what the core says: where the text goes, or why it goes nowhere.
    EXPECT_TRUE(window.sendLine()->isVisible());
    EXPECT_FALSE(window.sendLine()->text().isEmpty());
    EXPECT_EQ(window.sendLine()->text(), QString::fromStdString(window.form().sending().line()));

    choose("Ecriredanslesautresapplications1");
    EXPECT_FALSE(key(scan::kSendButton)->isVisible());
    EXPECT_FALSE(window.sendLine()->isVisible());
    EXPECT_FALSE(withReturn->isEnabled());
}

// Each name spans the keys up to the next one so that it can be read; the keys between
// are hidden, "abc" keeps its key, and all come back as they were.
TEST_F(SendWindowTest, ThePageOfDestinationsSpansTheKeyRows) {
    TwoFields fields;
    window.form().useDestinations(fields);
    choose("Ecriredanslesautresapplications1");
    const QRect firstKey = key(1)->geometry();
    window.run([this] { window.form().KeyButtonPress(scan::kToButton); });
    EXPECT_EQ(window.sendLine()->text(), QStringLiteral("Vers : Mousepad – Sans titre 1"));

    EXPECT_EQ(fromCp1252(window.form().keyboard().caption(1)),
              QStringLiteral("Mousepad – Sans titre 1"));
    EXPECT_EQ(key(1)->caption(), QStringLiteral("Mousepad – Sans titre 1"));
    // A name too long for its key is cut there; a screen reader hears it whole.
    const QString longName = QStringLiteral("Thunderbird – Rédaction : Bonjour – Sujet");
    EXPECT_TRUE(key(7)->caption().endsWith(QChar(0x2026))) << key(7)->caption().toStdString();
    EXPECT_TRUE(longName.startsWith(key(7)->caption().chopped(1)));
    EXPECT_LE(key(7)->fontMetrics().horizontalAdvance(key(7)->caption()), key(7)->width());
    EXPECT_EQ(key(7)->accessibleName(), longName);
    EXPECT_EQ(key(1)->geometry().right(), key(7)->geometry().left() - 8);
    EXPECT_EQ(key(7)->geometry().right(), scan::keyButton(12).left + scan::keyButton(12).width - 1);
    for (const int hidden : {2, 6, 8, 12, 14, 47})
        EXPECT_FALSE(key(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(key(scan::kBackButton)->isVisible());
    EXPECT_EQ(key(scan::kBackButton)->caption(), QStringLiteral("abc"));

    // A new keyboard font while the page is up keeps the names in their own face.
    window.run([this] { window.form().ComboBox2Change("DejaVu Sans Mono"); });
    EXPECT_EQ(key(7)->font().pixelSize(), 13);
    EXPECT_TRUE(key(7)->caption().endsWith(QChar(0x2026)));
    EXPECT_LE(key(7)->fontMetrics().horizontalAdvance(key(7)->caption()), key(7)->width());

    window.run([this] { window.form().KeyButtonPress(7); });
    EXPECT_EQ(fields.chosen, std::vector<std::string>{"3"});
    EXPECT_EQ(window.sendLine()->text(),
              QStringLiteral("Vers : Thunderbird – Rédaction : Bonjour – Sujet"));
    EXPECT_EQ(key(1)->geometry(), firstKey);
    EXPECT_EQ(key(1)->caption(), QStringLiteral("a"));
    EXPECT_TRUE(key(2)->isVisible());
}

// The newest first, with its date and destination; the one chosen is the record's own.
TEST(SentTextsDialogTest, TheNewestComesFirstAndTheChoiceIsTheRecordsOwn) {
    send::SentTexts sent;
    sent.add({"2027-01-03 08:15", "Mousepad – Sans titre 1", "Bonjour Marie"});
    sent.add({"2027-01-03 08:20", "XTerm", "ls\ncd"});
    SentTextsDialog dialog(sent, nullptr);
    ASSERT_EQ(dialog.list()->count(), 2);
    EXPECT_EQ(dialog.list()->item(0)->text(), QStringLiteral("2027-01-03 08:20 – XTerm\nls\ncd"));
    EXPECT_EQ(dialog.chosen(), 1u);
    dialog.list()->setCurrentRow(1);
    EXPECT_EQ(dialog.chosen(), 0u);
    EXPECT_EQ(SentTextsDialog(send::SentTexts{}, nullptr).chosen(), std::nullopt);
}

} // namespace
} // namespace letrano::app
