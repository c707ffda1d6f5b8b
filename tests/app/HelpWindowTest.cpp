// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Aide" always opens: with the desktop's application when it has one for the manual,
// else in the program's own window, laid out from the same RTF.

#include "app/dialogs/HelpWindow.h"
#include "app/dialogs/ManualDocument.h"
#include "app/dialogs/QtShell.h"
#include "help/RtfReader.h"

#include "tests/app/OffscreenApplication.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::app {
namespace {

const QString kResources = QStringLiteral(LETRANO_RESOURCES);
const QString kManual = kResources + QStringLiteral("/Lisez-moi.rtf");

// The desktop as the test wants it: it takes a document or not, and tells what it was
// asked to open.
class Desktop {
public:
    explicit Desktop(bool opens) : m_opens(opens) {}
    QtShell::Opener opener() {
        return [this](const QString& path) {
            asked.push_back(path);
            return m_opens;
        };
    }
    std::vector<QString> asked;

private:
    bool m_opens;
};

class HelpTest : public ::testing::Test {
protected:
    QWidget mainWindow;
};

TEST_F(HelpTest, TheDesktopsApplicationOpensTheManualWhenItCan) {
    Desktop desktop(true);
    QtShell shell(kResources, &mainWindow, desktop.opener());
    shell.openDocument("Lisez-moi.rtf");
    EXPECT_EQ(desktop.asked, std::vector<QString>{kManual});
    EXPECT_EQ(shell.helpWindow(), nullptr);
}

TEST_F(HelpTest, WithoutAnApplicationTheProgramShowsTheManualItself) {
    Desktop desktop(false);
    QtShell shell(kResources, &mainWindow, desktop.opener());
    shell.openDocument("Lisez-moi.rtf");
    EXPECT_EQ(desktop.asked, std::vector<QString>{kManual});
    HelpWindow* help = shell.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Letrano - Mode d'emploi"));
    EXPECT_TRUE(help->text()->isReadOnly());
    EXPECT_TRUE(help->text()->toPlainText().contains(QStringLiteral("1. Letrano en bref")));

    // Closed with Escape, it opens again as the same window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->text(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    shell.openDocument("Lisez-moi.rtf");
    EXPECT_EQ(shell.helpWindow(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(desktop.asked.size(), 2U);
}

// A missing manual is said in the program's window; no application is started on it.
TEST_F(HelpTest, AMissingManualIsSaidInTheWindow) {
    Desktop desktop(true);
    QtShell shell(kResources, &mainWindow, desktop.opener());
    shell.openDocument("Absent.rtf");
    EXPECT_TRUE(desktop.asked.empty());
    ASSERT_NE(shell.helpWindow(), nullptr);
    EXPECT_TRUE(shell.helpWindow()->text()->toPlainText().startsWith(
        QStringLiteral("Le mode d'emploi est introuvable")));
}

// Each paragraph of the manual is one block of the window, at its heading level, in its
// list with the number the manual gives it.
TEST(ManualDocumentTest, TheWindowLaysOutEveryParagraphOfTheManual) {
    QFile file(kManual);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    const help::Document manual =
        help::readRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    QTextDocument document;
    writeManual(document, manual);

    EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Letrano - Lisez-moi"));
    QTextBlock block = document.begin();
    int headings = 0;
    for (const help::Paragraph& paragraph : manual.paragraphs) {
        ASSERT_TRUE(block.isValid()) << paragraph.text();
        QString text = QString::fromStdString(paragraph.text());
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        EXPECT_EQ(block.text(), text);
        EXPECT_EQ(block.blockFormat().headingLevel(), paragraph.headingLevel) << paragraph.text();
        headings += paragraph.headingLevel > 0;
        QTextList* list = block.textList();
        switch (paragraph.kind) {
        case help::ParagraphKind::Bullet:
            ASSERT_NE(list, nullptr) << paragraph.text();
            EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
            break;
        case help::ParagraphKind::Numbered:
            ASSERT_NE(list, nullptr) << paragraph.text();
            EXPECT_EQ(list->itemText(block), QString::number(paragraph.number) + QLatin1Char('.'))
                << paragraph.text();
            break;
        default:
            EXPECT_EQ(list, nullptr) << paragraph.text();
        }
        block = block.next();
    }
    EXPECT_GT(headings, 20);
}

} // namespace
} // namespace letrano::app
