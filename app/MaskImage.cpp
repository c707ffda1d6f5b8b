#include "app/MaskImage.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace letrano::app {

// Draws the picture where it is opaque and nothing else: it takes no press.
class MaskImage::Painter : public QWidget {
public:
    explicit Painter(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void show(const Drawn& drawn) {
        m_image = drawn.image;
        setVisible(!m_image.isNull());
        setMask(drawn.opaque);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

MaskImage::MaskImage(QWidget* parent) : QWidget(parent), m_painter(new Painter(this)) {
    setAttribute(Qt::WA_NoMousePropagation);
    m_painter->hide();
}

void MaskImage::resizeEvent(QResizeEvent*) { m_painter->setGeometry(rect()); }

void MaskImage::setPicture(const std::shared_ptr<const scan::Bitmap>& picture) {
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_painter->show(converted(picture));
}

MaskImage::Drawn MaskImage::converted(const std::shared_ptr<const scan::Bitmap>& picture) {
    if (!picture || picture->empty())
        return {};
    constexpr std::size_t kKept = 8;
    std::erase_if(m_converted, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [bitmap, drawn] : m_converted) {
        if (bitmap.lock() == picture)
            return drawn;
    }
    // The pixels already carry alpha 0 where the transparent colour is. Premultiplied
    // once here, so that painting does not convert it every time.
    Drawn drawn;
    drawn.image = QImage(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->width,
                         picture->height, picture->width * 4, QImage::Format_ARGB32)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawn.opaque = QRegion(QBitmap::fromImage(drawn.image.createAlphaMask()));
    if (m_converted.size() == kKept)
        m_converted.erase(m_converted.begin());
    m_converted.emplace_back(picture, drawn);
    return drawn;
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
