// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ScanBox.h"

#include <QImage>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>

namespace letrano::app {

// Where the box's red text has ink, and where its text may go: the inside of its frame.
struct ScanBoxInk {
    QRect ink;
    QRect contents;
    // A text cut by the frame has ink against its edge; a whole one stands clear of it.
    bool clearOfTheFrame() const {
        return !ink.isEmpty() && ink.left() > contents.left() && ink.right() < contents.right();
    }
};

inline ScanBoxInk scanBoxInk(ScanBox& box) {
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.rect = box.rect();
    panel.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box);
    ScanBoxInk found;
    found.contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box);
    const QImage picture = box.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.red() > colour.green() + 60 && colour.red() > colour.blue() + 60)
                found.ink |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

} // namespace letrano::app
