// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>

namespace letrano::app {

// As the window system does: a press goes to the frontmost child at the point.
inline QWidget* widgetAt(QWidget* parent, QPoint& point) {
    QWidget* child = parent->childAt(point);
    if (!child)
        return parent;
    point = child->mapFrom(parent, point);
    return child;
}

inline void clickAt(QWidget* parent, QPoint point) {
    QWidget* widget = widgetAt(parent, point);
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

inline void doubleClickAt(QWidget* parent, QPoint point) {
    QWidget* widget = widgetAt(parent, point);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
}

} // namespace letrano::app
