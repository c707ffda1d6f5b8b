/*
 * Turns mouse events into click, double-click and move signals; m_pressed carries a left press
 * over to its release.
 */
#include "app/ClickArea.h"

#include <QMouseEvent>

namespace letrano::app {

// Without tracking, Qt reports moves only while a button is held.
ClickArea::ClickArea(QWidget* parent) : QFrame(parent) { setMouseTracking(true); }

void ClickArea::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second release of the pair still arrives; with the flag down it emits no click.
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClickArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved();
}

} // namespace letrano::app
