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
    m_image = converted(picture);
    update();
}

QImage MaskImage::converted(const std::shared_ptr<const scan::Bitmap>& picture) {
    if (!picture || picture->empty())
        return {};
    constexpr std::size_t kKept = 8;
    std::erase_if(m_converted, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [bitmap, image] : m_converted) {
        if (bitmap.lock() == picture)
            return image;
    }
    // The pixels already carry alpha 0 where the transparent colour is. Premultiplied
    // once here, so that painting does not convert it every time.
    QImage image = QImage(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->width,
                          picture->height, picture->width * 4, QImage::Format_ARGB32)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_converted.size() == kKept)
        m_converted.erase(m_converted.begin());
    m_converted.emplace_back(picture, image);
    return image;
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
