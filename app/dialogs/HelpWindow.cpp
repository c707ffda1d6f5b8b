// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/HelpWindow.h"

#include "app/dialogs/ManualDocument.h"
#include "help/RtfReader.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <string_view>

namespace letrano::app {

namespace {

constexpr QSize kSize(680, 560);

} // namespace

// Qt::Window makes this a top-level window despite its parent, which still owns it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Letrano - Mode d'emploi"));
    resize(kSize);
    m_text = new QTextBrowser(this);
    m_text->setAccessibleName(QStringLiteral("Mode d'emploi"));
    // A clicked link must not replace the manual in the browser.
    m_text->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

void HelpWindow::showDocument(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray rtf = file.readAll();
        // The view borrows rtf's buffer, so rtf must outlive the readRtf call.
        const std::string_view bytes(rtf.constData(), static_cast<std::size_t>(rtf.size()));
        writeManual(*m_text->document(), help::readRtf(bytes));
    } else {
        m_text->setPlainText(QStringLiteral("Le mode d'emploi est introuvable : %1").arg(path));
    }
    m_text->moveCursor(QTextCursor::Start);
    // Centres the window on its parent, but only when hidden, so an open window stays where the
    // user put it. With the parent's centre at (500, 400) and a size of 680 by 560,
    // rect().center() is (339, 279) and the window goes to (161, 121).
    if (parentWidget() != nullptr && !isVisible())
        move(parentWidget()->frameGeometry().center() - rect().center());
    show();
    // For a window already open behind others, show alone changes nothing.
    raise();
    activateWindow();
}

} // namespace letrano::app
