// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ClickArea.h"

#include <QComboBox>
#include <QToolButton>

#include <array>

namespace letrano::app {

// The toolbar along the top: open, save, print and help, then the notepad's font
// and size boxes. Its bare surface takes only double-clicks.
class ToolBar : public ClickArea {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent);

    QToolButton* button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QComboBox* fontBox() const { return m_fontBox; }
    QComboBox* sizeBox() const { return m_sizeBox; }

signals:
    void buttonClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QToolButton*, 4> m_buttons{};
    QComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
};

// Names an editable box for screen readers. On Linux, Qt gives a box's value as its name
// and has the reader land on its line edit, so the line edit carries the name too.
void nameEditableBox(QComboBox* box, const QString& name);

} // namespace letrano::app
