// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ScanBox.h"

#include "app/widgets/ScanBoxAccessibility.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace letrano::app {

namespace {

// A line edit's margin between its frame and its text.
constexpr int kHorizontalMargin = 2;
// The smallest letters a longer entry is shown in, in pixels; narrower, it is squeezed.
constexpr int kSmallestPixels = 8;
// More than the entries of any scan list: a box that shows many texts draws afresh.
constexpr qsizetype kKeptEntries = 64;

} // namespace

ScanBox::ScanBox(QWidget* parent) : QWidget(parent) {
    exposeScanBoxesAsText();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::red);
    setPalette(colours);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPixelSize(11);
    setFont(boxFont);
}

void ScanBox::setText(const QString& text) {
    if (text == m_text)
        return;
    const QString before = std::exchange(m_text, text);
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, m_text);
        QAccessible::updateAccessibility(&changed);
    }
}

void ScanBox::paintEvent(QPaintEvent*) {
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = rect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    if (panel.state != m_drawnState || m_drawn.size() >= kKeptEntries) {
        m_drawn.clear();
        m_drawnState = panel.state;
    }
    auto kept = m_drawn.find(m_text);
    if (kept == m_drawn.end()) {
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter drawing(&picture);
        drawBox(drawing, panel);
        drawing.end();
        kept = m_drawn.insert(m_text, picture);
    }
    QPainter(this).drawPixmap(0, 0, *kept);
}

void ScanBox::drawBox(QPainter& painter, const QStyleOptionFrame& panel) const {
    // What the window shows under the frame's rounded corners.
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    // As a read-only line edit draws itself: the style's panel, then the text on one
    // line, centred in height, from the left.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const QRect line(contents.x() + kHorizontalMargin, top,
                     contents.width() - 2 * kHorizontalMargin, metrics.height());
    painter.setClipRect(contents);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const int textWidth = qRound(QFontMetricsF(font()).horizontalAdvance(m_text));
    if (textWidth + 1 > line.width()) {
        drawShrunk(painter, contents, line);
        return;
    }
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

// A longer entry shows whole: in smaller letters, then squeezed where even the smallest
// letters a user reads are too wide, rather than cut.
void ScanBox::drawShrunk(QPainter& painter, const QRect& contents, const QRect& line) const {
    QFont smaller = font();
    int pixels = QFontInfo(smaller).pixelSize();
    qreal width = QFontMetricsF(smaller).horizontalAdvance(m_text);
    while (width + 1 > line.width() && pixels > kSmallestPixels) {
        smaller.setPixelSize(--pixels);
        width = QFontMetricsF(smaller).horizontalAdvance(m_text);
    }
    const int height = QFontMetrics(smaller).height();
    painter.setFont(smaller);
    painter.translate(line.x(), contents.y() + (contents.height() - height + 1) / 2);
    painter.scale(std::clamp<qreal>((line.width() - 1) / width, 0, 1), 1);
    painter.drawText(QRectF(0, 0, width + 1, height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

void ScanBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        emit entryPicked(event->key() == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The style draws a focused box otherwise.
void ScanBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ScanBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ScanBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_drawn.clear();
}

// The kept pictures hold the palette, font and style they were drawn with.
void ScanBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::FontChange ||
        type == QEvent::StyleChange)
        m_drawn.clear();
}

} // namespace letrano::app
