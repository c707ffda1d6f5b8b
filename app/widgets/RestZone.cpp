// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/RestZone.h"

#include <QPainter>

namespace letrano::app {

// Shows a caption on a sunken, coloured panel: draw and setColours store what to show, paint turns
// it into palette colours, and paintEvent writes the caption over the background those give.
RestZone::RestZone(QWidget* parent) : ClickArea(parent) {
    setAccessibleName(QStringLiteral("Zone de repos"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void RestZone::draw(bool yellow, const QString& caption) {
    if (yellow == m_yellow && caption == m_caption)
        return;
    m_yellow = yellow;
    m_caption = caption;
    setAccessibleDescription(caption);
    paint();
}

void RestZone::setColours(const std::optional<Colours>& colours) {
    m_colours = colours;
    // Without a scheme, paint sets only the background, so the last scheme's caption colour would
    // stay if the palette were not cleared first.
    if (!colours)
        setPalette(QPalette());
    paint();
}

void RestZone::paint() {
    QPalette colours = palette();
    if (m_colours) {
        colours.setColor(QPalette::Window, m_yellow ? m_colours->lit : m_colours->idle);
        colours.setColor(QPalette::WindowText, m_yellow ? m_colours->litText : m_colours->idleText);
    } else {
        colours.setColor(QPalette::Window,
                         m_yellow ? QColor(Qt::yellow) : colours.color(QPalette::Button));
    }
    setPalette(colours);
    update();
}

void RestZone::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a quick pair as a double-click in place of a press, so it is
    // handed to the press handler.
    ClickArea::mousePressEvent(event);
}

void RestZone::paintEvent(QPaintEvent* event) {
    ClickArea::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}

} // namespace letrano::app
