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
        // The image draws from the picture's pixels, kept while it is shown.
        const std::shared_ptr<const scan::Bitmap> beforePixels =
            std::exchange(m_pixels, drawn.pixels);
        const QImage before = std::exchange(m_image, drawn.image);
        const QRegion both = mask() & drawn.opaque;
        const QRegion uncovered = mask() - drawn.opaque;
        // The new mask repaints what the picture covers anew; where both pictures are
        // drawn (most of it: the rows' pictures differ by a row), only a change does.
        setMask(drawn.opaque);
        uncover(uncovered);
        if (before.isNull())
            update();
        else if (!sameWhereBoth(beforePixels, before, both))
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
    // What the new shape uncovers Qt repaints on the panel, leaving out the opaque keys
    // there, which would go on showing the old picture: they repaint themselves.
    void uncover(const QRegion& uncovered) {
        if (uncovered.isEmpty() || !isVisible())
            return;
        for (QObject* child : parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling == nullptr || sibling == this || sibling->isHidden() ||
                !sibling->testAttribute(Qt::WA_OpaquePaintEvent))
                continue;
            const QRegion under = uncovered.translated(pos() - sibling->pos()) & sibling->rect();
            if (!under.isEmpty())
                sibling->update(under);
        }
    }

    // The rows' pictures come back in turn: each pair is compared once.
    bool sameWhereBoth(const std::shared_ptr<const scan::Bitmap>& beforePixels,
                       const QImage& before, const QRegion& both) {
        std::erase_if(m_compared, [](const Compared& entry) {
            return entry.before.expired() || entry.after.expired();
        });
        for (const Compared& entry : m_compared) {
            if (entry.before.lock() == beforePixels && entry.after.lock() == m_pixels)
                return entry.same;
        }
        constexpr std::size_t kKept = 64;
        if (m_compared.size() == kKept)
            m_compared.clear();
        const bool same = samePixels(before, m_image, both);
        m_compared.push_back({beforePixels, m_pixels, same});
        return same;
    }

    struct Compared {
        std::weak_ptr<const scan::Bitmap> before;
        std::weak_ptr<const scan::Bitmap> after;
        bool same;
    };

    std::shared_ptr<const scan::Bitmap> m_pixels;
    QImage m_image;
    std::vector<Compared> m_compared;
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
    Drawn drawn;
    drawn.pixels = picture;
    // The picture's own pixels, not a copy (five rows' pictures would cost 2 MB more):
    // drawn as opaque pixels, which they are wherever the shape lets them be drawn.
    const auto* data = reinterpret_cast<const uchar*>(picture->pixels.data());
    const int stride = picture->width * 4;
    drawn.image = QImage(data, picture->width, picture->height, stride, QImage::Format_RGB32);
    // The shape is worked out once for each picture: the rows' pictures come back in turn.
    std::erase_if(m_shapes, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [bitmap, shape] : m_shapes) {
        if (bitmap.lock() == picture) {
            drawn.opaque = shape;
            return drawn;
        }
    }
    // The pixels carry alpha 0 where the transparent colour is.
    const QImage withAlpha(data, picture->width, picture->height, stride, QImage::Format_ARGB32);
    drawn.opaque = QRegion(QBitmap::fromImage(withAlpha.createAlphaMask()));
    constexpr std::size_t kKept = 8;
    if (m_shapes.size() == kKept)
        m_shapes.erase(m_shapes.begin());
    m_shapes.emplace_back(picture, drawn.opaque);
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
