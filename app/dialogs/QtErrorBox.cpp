// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/QtErrorBox.h"

#include <QMessageBox>

namespace letrano::app {

// Shows the message, read as UTF-8, in a modal box over m_parent and returns once the user has
// closed it.
void QtErrorBox::showError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Letrano"),
                    QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace letrano::app
