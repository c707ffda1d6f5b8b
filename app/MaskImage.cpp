#include "app/MaskImage.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>
#include <utility>

namespace letrano::app {

namespace {

bool samePixels(const QImage& a, const QImage& b, const QRegion& where) {
    const QRect inBoth = a.rect() & b.rect();
    for (const QRect& part : where) {
        const QRect rect = part & inBoth;
        if (rect != part)
            return false;
        const auto bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y)) + rect.left();
            const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y)) + rect.left();
            if (std::memcmp(lineA, lineB, bytes) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

// Draws the picture where it is opaque and nothing else: it takes no press. It lies
// among the keys, right under the mask, so that the keys it covers are not repainted
// when it changes: Qt leaves out only what an opaque sibling hides.
class MaskImage::Painter : public QWidget {
public:
    explicit Painter(QWidget* panel) : QWidget(panel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void setDrawn(const Drawn& drawn) {
        const QImage before = std::exchange(m_image, drawn.image);
        const QRegion both = mask() & drawn.opaque;
        // The new mask repaints what the picture covers anew; where both pictures are
        // drawn (most of it: the rows' pictures differ by a row), only a change does.
        setMask(drawn.opaque);
        if (before.isNull())
            update();
        else if (!sameWhereBoth(before, both))
            update(both);
    }

    bool empty() const { return m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Part by part: Qt hands a large drawing to its threads, which costs more than
        // drawing a row's worth here.
        QPainter painter(this);
        for (const QRect& part : event->region())
            painter.drawImage(part.topLeft(), m_image, part);
    }

private:
    // The rows' pictures come back in turn: each pair is compared once.
    bool sameWhereBoth(const QImage& before, const QRegion& both) {
        const std::pair key(before.cacheKey(), m_image.cacheKey());
        for (const auto& [pair, same] : m_compared) {
            if (pair == key)
                return same;
        }
        constexpr std::size_t kKept = 64;
        if (m_compared.size() == kKept)
            m_compared.clear();
        const bool same = samePixels(before, m_image, both);
        m_compared.emplace_back(key, same);
        return same;
    }

    QImage m_image;
    std::vector<std::pair<std::pair<qint64, qint64>, bool>> m_compared;
};

MaskImage::MaskImage(QWidget* parent) : QWidget(parent), m_painter(new Painter(parent)) {
    setAttribute(Qt::WA_NoMousePropagation);
    m_painter->stackUnder(this);
    m_painter->hide();
}

void MaskImage::setVisible(bool visible) {
    QWidget::setVisible(visible);
    showPainter();
}

void MaskImage::showPainter() { m_painter->setVisible(!isHidden() && !m_painter->empty()); }

void MaskImage::moveEvent(QMoveEvent*) { m_painter->setGeometry(geometry()); }
void MaskImage::resizeEvent(QResizeEvent*) { m_painter->setGeometry(geometry()); }

void MaskImage::setPicture(const std::shared_ptr<const scan::Bitmap>& picture) {
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_painter->setDrawn(converted(picture));
    showPainter();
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
