#pragma once

#include "scan/Bitmap.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace letrano::app {

// The mask over the key rows: its picture at the top-left corner, at its own size,
// clipped, with the transparent colour not drawn. While shown it takes every press
// over its area, picture or not.
class MaskImage : public QWidget {
public:
    explicit MaskImage(QWidget* parent);

    void setPicture(const std::shared_ptr<const scan::Bitmap>& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage converted(const std::shared_ptr<const scan::Bitmap>& picture);

    std::shared_ptr<const scan::Bitmap> m_picture;
    QImage m_image;
    // The pictures converted lately: the five rows' masks come back in turn.
    std::vector<std::pair<std::weak_ptr<const scan::Bitmap>, QImage>> m_converted;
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
