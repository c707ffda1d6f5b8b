// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/KeyButton.h"

#include "app/widgets/KeyAccessibility.h"
#include "app/widgets/KeyBevel.h"
#include "scan/ScanTables.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace letrano::app {

// Shows one key and turns a left press and release on it into clicked. A change to what the key
// shows drops the kept pixmaps before redraw(), which schedules a paint and tells other drawers
// through lookChanged. paintEvent() and outside callers share drawLook(), which copies a kept
// pixmap or has drawKey() make it first. Mouse events stop here, so a click on the key does not
// also reach the parent widget.
KeyButton::KeyButton(int number, QWidget* parent) : QWidget(parent), m_number(number) {
    exposeKeysAsButtons();
    setAttribute(Qt::WA_NoMousePropagation);
}

void KeyButton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    forgetDrawings();
    redraw();
}

void KeyButton::setTextColour(const QColor& colour) {
    if (colour == m_textColour)
        return;
    m_textColour = colour;
    forgetDrawings();
    redraw();
}

void KeyButton::setDown(bool down) {
    if (down == m_down)
        return;
    m_down = down;
    redraw();
    // Nobody listens before a screen reader connects; it asks the state then.
    if (!QAccessible::isActive())
        return;
    switch (telling()) {
    case HighlightTelling::AsFocus:
        break;
    case HighlightTelling::AsActiveChild: {
        // The selection event keeps the reader's copy of the key's state true; the
        // active child is what it speaks.
        QAccessibleEvent selection(this, down ? QAccessible::SelectionAdd
                                              : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&selection);
        if (down)
            tellHighlight(parentWidget(), this);
        return;
    }
    case HighlightTelling::Untold:
        return;
    }
    if (down) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    QAccessible::State changed;
    changed.focused = true;
    changed.selected = true;
    QAccessibleStateChangeEvent released(this, changed);
    QAccessible::updateAccessibility(&released);
}

HighlightTelling KeyButton::telling() const {
    const auto* container = dynamic_cast<const KeyContainer*>(parentWidget());
    return container != nullptr ? container->telling() : HighlightTelling::AsFocus;
}

void KeyButton::setCovered(bool covered) {
    if (covered == m_covered)
        return;
    m_covered = covered;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void KeyButton::setPicture(const QPixmap& strip, int left) {
    m_strip = strip;
    m_pictureLeft = left;
    forgetDrawings();
    redraw();
}

void KeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawLook(painter);
}

void KeyButton::drawLook(QPainter& painter) {
    if (!m_face.isValid()) {
        drawKey(painter, m_down || m_held);
        return;
    }
    // A key is repainted unchanged each time the mask uncovers its row or the highlight
    // passes, and a caption's layout costs most of its paint: its drawings are kept,
    // one for each look.
    const qreal ratio = devicePixelRatioF();
    // Down wins over held: both are sunken, but a picture strip has a different image for each.
    QPixmap& drawn = m_drawn[m_down ? 2 : (m_held ? 1 : 0)];
    if (drawn.isNull() || drawn.devicePixelRatio() != ratio) {
        // Sized in device pixels so that it stays sharp: a 30 by 22 key at ratio 2 keeps 60 by 44.
        drawn = QPixmap(size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(m_face);
        QPainter keep(&drawn);
        drawKey(keep, m_down || m_held);
    }
    painter.drawPixmap(0, 0, drawn);
}

void KeyButton::redraw() {
    update();
    emit lookChanged();
}

void KeyButton::setColours(const std::optional<KeyColours>& colours) {
    m_colours = colours;
    forgetDrawings();
    redraw();
}

void KeyButton::drawKey(QPainter& painter, bool sunken) const {
    if (m_colours) {
        drawColouredKey(painter, sunken);
        return;
    }
    drawKeyBevel(painter, rect(), palette(), sunken);
    const int shift = sunken ? 1 : 0;
    if (!m_strip.isNull()) {
        // States: up, disabled, held, down.
        const int state = m_down ? 3 : (m_held ? 2 : 0);
        const int w = m_strip.width() / 4;
        const int h = m_strip.height();
        const int x = m_pictureLeft < 0 ? (width() - w) / 2 : m_pictureLeft;
        painter.drawPixmap(x + shift, (height() - h) / 2 + shift, m_strip, state * w, 0, w, h);
        return;
    }
    // A doubled "&" stands for one "&"; a lone one would only mark an accelerator.
    QString shown = m_caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    painter.setPen(m_textColour);
    painter.setFont(font());
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, shown);
}

// Flat, outlined in its letter's colour: the highlighted key shows by its whole face or
// by a thick frame, never by its letter's colour alone.
void KeyButton::drawColouredKey(QPainter& painter, bool sunken) const {
    const KeyColours& colours = *m_colours;
    const bool lit = m_down;
    painter.fillRect(rect(), lit ? colours.highlightFace : colours.face);
    const QColor ink = lit ? colours.highlightLetter : colours.letter;
    painter.setPen(ink);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (lit && colours.frameWidth > 0) {
        const int w = std::min({colours.frameWidth, width() / 4, height() / 4});
        const QRect inner = rect().adjusted(w, w, -w, -w);
        painter.fillRect(QRect(0, 0, width(), w), colours.frame);
        painter.fillRect(QRect(0, height() - w, width(), w), colours.frame);
        painter.fillRect(QRect(0, inner.top(), w, inner.height()), colours.frame);
        painter.fillRect(QRect(width() - w, inner.top(), w, inner.height()), colours.frame);
    }
    const int shift = sunken && !lit ? 1 : 0;
    if (!m_strip.isNull()) {
        const int state = m_down ? 3 : (m_held ? 2 : 0);
        const int w = m_strip.width() / 4;
        const int h = m_strip.height();
        // The glyph takes the letter's colour; the ball keeps its red and green.
        QPixmap glyph = m_strip.copy(state * w, 0, w, h);
        // The strips' selectors are balls too.
        const bool ball = m_number > scan::kButtonCount ||
                          scan::keyButton(m_number).picture == scan::KeyPicture::Ball;
        if (!ball) {
            QPainter tint(&glyph);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(glyph.rect(), ink);
        }
        const int x = m_pictureLeft < 0 ? (width() - w) / 2 : m_pictureLeft;
        painter.drawPixmap(x + shift, (height() - h) / 2 + shift, glyph);
        return;
    }
    QString shown = m_caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    painter.setFont(font());
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, shown);
}

void KeyButton::keepDrawingOn(const QColor& face) {
    m_face = face;
    // A kept drawing starts from a full fill, so Qt need not clear the key first; with no valid
    // face the background under the key is still needed.
    setAttribute(Qt::WA_OpaquePaintEvent, face.isValid());
    forgetDrawings();
}

void KeyButton::forgetDrawings() {
    for (QPixmap& drawn : m_drawn)
        drawn = QPixmap();
}

void KeyButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        forgetDrawings();
        emit lookChanged();
    }
}

void KeyButton::resizeEvent(QResizeEvent*) { forgetDrawings(); }

void KeyButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_held = true;
    redraw();
}

void KeyButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Each press of a quick pair is a click of the key.
    mousePressEvent(event);
}

void KeyButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Read before m_held is cleared. Sliding off the key before the release lets it up without a
    // click.
    const bool click = m_held && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_held = false;
    redraw();
    if (click)
        emit clicked(m_number);
}

} // namespace letrano::app
