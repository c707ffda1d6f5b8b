#include "app/ScanBox.h"

#include "app/ScanBoxAccessibility.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace letrano::app {

namespace {

// A line edit's margin between its frame and its text.
constexpr int kHorizontalMargin = 2;

} // namespace

ScanBox::ScanBox(QWidget* parent) : QWidget(parent) {
    exposeScanBoxesAsText();
    setFocusPolicy(Qt::StrongFocus);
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
    // As a read-only line edit draws itself: the style's panel, then the text on one
    // line, centred in height, from the left.
    QPainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = rect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const QRect line(contents.x() + kHorizontalMargin, top,
                     contents.width() - 2 * kHorizontalMargin, metrics.height());
    painter.setClipRect(contents);
    painter.setPen(palette().color(QPalette::Text));
    // A longer entry shows its end, as the line edit's caret at the end kept it.
    const int textWidth = qRound(QFontMetricsF(font()).horizontalAdvance(m_text));
    const int scrolled = textWidth + 1 >= line.width() ? textWidth - line.width() + 1 : 0;
    painter.drawText(line.adjusted(-scrolled, 0, 0, 0),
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

} // namespace letrano::app
