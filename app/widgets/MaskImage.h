// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/Bitmap.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace letrano::app {

// The mask over the key rows: its picture at the top-left corner, at its own size,
// clipped, with the transparent colour not drawn. While shown it takes every press
// over its area, picture or not. The picture is drawn by an opaque sibling just under
// it, which also draws the keys made before the mask, beside it or where the picture
// lets them show: a scan step repaints what changes there in one paint, not key by
// key.
class MaskImage : public QWidget {
public:
    explicit MaskImage(QWidget* parent);

    void setPicture(const std::shared_ptr<const scan::Bitmap>& picture);
    // The picture is drawn `scale` times as large, as the keys under it are.
    void setScale(double scale);
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A picture ready to draw: its pixels as an image, and the region of its opaque
    // pixels.
    struct Drawn {
        std::shared_ptr<const scan::Bitmap> pixels;
        QImage image;
        QRegion opaque;
    };
    Drawn converted(const std::shared_ptr<const scan::Bitmap>& picture);
    // The picture shows while the mask does and has a picture.
    void showPainter();

    class Painter;
    Painter* m_painter = nullptr;
    std::shared_ptr<const scan::Bitmap> m_picture;
    double m_scale = 1.0;
    // The shapes of the pictures shown lately.
    std::vector<std::pair<std::weak_ptr<const scan::Bitmap>, QRegion>> m_shapes;
};

// The line between the key rows and "parcours"; presses on it end there.
class PanelLine : public QWidget {
public:
    explicit PanelLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace letrano::app
