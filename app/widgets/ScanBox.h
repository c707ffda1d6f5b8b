// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QWidget>

class QStyleOptionFrame;

namespace letrano::app {

// A scan-list box: one line showing the current entry in red. The user may pick
// another entry with the arrow keys while it has the focus.
//
// It looks and reads like a read-only line edit, which it was: a line edit lays its
// text out again and again at every scan step, this box only draws it. Unlike the line
// edit, it shows an entry too long for it whole, in smaller letters. Screen readers see
// a read-only text field holding the entry (ScanBoxAccessibility).
//
// A scan goes round the same few entries all day: each is drawn once, with the
// window's background under its rounded frame, and kept, so the box is opaque and a
// step only copies its picture.
class ScanBox : public QWidget {
    Q_OBJECT
public:
    explicit ScanBox(QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

signals:
    void entryPicked(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawBox(QPainter& painter, const QStyleOptionFrame& panel) const;
    void drawShrunk(QPainter& painter, const QRect& contents, const QRect& line) const;

    QString m_text;
    // The pictures of entries drawn in one look (the style's state of the box).
    QStyle::State m_drawnState;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace letrano::app
