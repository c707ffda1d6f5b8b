#include "app/MaskImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace letrano::app {

MaskImage::MaskImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
}

void MaskImage::setPicture(const std::shared_ptr<const scan::Bitmap>& picture) {
    if (picture == m_picture)
        return;
    m_picture = picture;
    if (m_picture && !m_picture->empty()) {
        // The pixels already carry alpha 0 where the transparent colour is.
        // Premultiplied once here, so that painting does not convert it every time.
        m_image = QImage(reinterpret_cast<const uchar*>(m_picture->pixels.data()),
                         m_picture->width, m_picture->height, m_picture->width * 4,
                         QImage::Format_ARGB32)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        m_image = QImage();
    }
    update();
}

void MaskImage::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.drawImage(0, 0, m_image);
}

void MaskImage::mousePressEvent(QMouseEvent* event) { event->accept(); }
void MaskImage::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void MaskImage::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

PanelLine::PanelLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
}

void PanelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}

void PanelLine::mousePressEvent(QMouseEvent* event) { event->accept(); }
void PanelLine::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void PanelLine::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

} // namespace letrano::app
