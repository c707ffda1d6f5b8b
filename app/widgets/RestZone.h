// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "app/widgets/ClickArea.h"

namespace letrano::app {

// The mouse rest zone, where the user parks the pointer and clicks. Every press here
// is a switch press, the second of a quick pair too: a switch box that sends clicks
// makes no double-clicks, and presses too close together for the person are what the
// switch's anti-bounce time is for.
class RestZone : public ClickArea {
public:
    // A scheme's colours: at rest, and once the pointer went over it, each with its caption's.
    struct Colours {
        QColor idle;
        QColor idleText;
        QColor lit;
        QColor litText;
    };

    explicit RestZone(QWidget* parent);
    void draw(bool yellow, const QString& caption);
    // Nothing: the desktop's colours and yellow, as at first.
    void setColours(const std::optional<Colours>& colours);
    QString caption() const { return m_caption; }
    bool isYellow() const { return m_yellow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_yellow = false;
    QString m_caption;
    std::optional<Colours> m_colours;
    void paint();
};

} // namespace letrano::app
