// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ClickArea.h"

#include <QMouseEvent>

#include <utility>

namespace letrano::app {

// Turns mouse events into pressed, released and pointerMoved signals. Each button remembers its
// own press until its release, so the two can overlap, and the release repeats the kind that was
// pressed: a quick left pair tells Left, Left, DoubleClick, DoubleClick. Mouse tracking makes
// moves arrive with no button down.
ClickArea::ClickArea(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
}

void ClickArea::press(std::optional<Press>& held, Press press) {
    held = press;
    emit pressed(press);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        press(m_left, Press::Left);
    else if (event->button() == Qt::RightButton)
        press(m_right, Press::Right);
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        press(m_left, Press::DoubleClick);
    else if (event->button() == Qt::RightButton)
        press(m_right, Press::Right);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    std::optional<Press>* held = event->button() == Qt::LeftButton    ? &m_left
                                 : event->button() == Qt::RightButton ? &m_right
                                                                      : nullptr;
    if (!held)
        return;
    // Forgotten before the test, so a release off the surface ends the press silently and a later
    // one finds nothing.
    const std::optional<Press> ended = std::exchange(*held, std::nullopt);
    if (ended && rect().contains(event->position().toPoint()))
        emit released(*ended);
}

void ClickArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved();
}

} // namespace letrano::app
