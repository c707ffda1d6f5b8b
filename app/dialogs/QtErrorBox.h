// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorBox.h"

class QWidget;

namespace letrano::app {

// The error box: the application's title, the error icon, one OK button.
class QtErrorBox : public ErrorBox {
public:
    explicit QtErrorBox(QWidget* parent) : m_parent(parent) {}
    void showError(const std::string& text) override;

private:
    QWidget* m_parent;
};

} // namespace letrano::app
