// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include <optional>

namespace letrano::app {

// A surface whose own presses, releases and pointer moves are window events. The
// second left press of a quick pair is a double-click, not a press; a quick pair of
// right presses is two presses. A release is told only after a press of that button
// here, and only over the surface, so that a press taken away before its release does
// nothing, as a click does.
class ClickArea : public QFrame {
    Q_OBJECT
public:
    enum class Press { Left, DoubleClick, Right };
    Q_ENUM(Press)

    explicit ClickArea(QWidget* parent = nullptr);

signals:
    void pressed(letrano::app::ClickArea::Press press);
    void released(letrano::app::ClickArea::Press press);
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void press(std::optional<Press>& held, Press press);

    std::optional<Press> m_left;
    std::optional<Press> m_right;
};

} // namespace letrano::app
