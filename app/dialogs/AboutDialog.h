// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/Desktop.h"

#include <QDialog>

class QPushButton;

namespace letrano::app {

// "A propos de": the name and version. Made once at start-up, hidden, and shown
// again each time; Escape does nothing, only " O.K." or the close button end it.
class AboutDialog final : public QDialog, public form::AboutBox {
public:
    explicit AboutDialog(QWidget* parent);

    void showModal() override;
    QPushButton* okButton() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_ok;
};

} // namespace letrano::app
