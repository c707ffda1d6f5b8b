// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/MaskImage.h"

#include "app/widgets/KeyButton.h"
#include "app/widgets/Scaled.h"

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

// Draws the mask's area and the keys under the mask: the picture where it is opaque,
// and elsewhere the panel and those keys, as each draws itself. Being opaque over all
// the keys it lies on, it alone repaints when a row's picture follows another, and
// the row selectors beside the mask light in the same paint: Qt would otherwise
// repaint each key that changes or that the new picture uncovers, one by one.
class MaskImage::Painter : public QWidget {
public:
    explicit Painter(QWidget* panel) : QWidget(panel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        // The keys made before the mask lie under it; Qt no longer repaints them while
        // it shows, so it draws them again as they change.
        for (QObject* child : panel->children()) {
            if (auto* key = qobject_cast<KeyButton*>(child)) {
                m_keys.push_back(key);
                connect(key, &KeyButton::lookChanged, this, [this, key] { keyChanged(*key); });
            }
        }
    }

    // Over the mask and the keys under it, inside the panel's frame.
    void place(const QRect& mask) {
        QRect area = mask;
        for (const KeyButton* key : m_keys)
            area |= key->geometry();
        area &= parentWidget()->contentsRect();
        setGeometry(area);
        m_pictureAt = mask.topLeft() - area.topLeft();
        // The picture is clipped to the mask.
        m_pictureClip = QRect(QPoint(0, 0), mask.size());
        m_shape = m_pictureShape & m_pictureClip;
        m_compared.clear();
        update();
    }

    void setDrawn(const Drawn& drawn) {
        // The image draws from the picture's pixels, kept while it is shown.
        const std::shared_ptr<const scan::Bitmap> beforePixels =
            std::exchange(m_pixels, drawn.pixels);
        const QImage before = std::exchange(m_image, drawn.image);
        m_pictureShape = drawn.opaque;
        const QRegion beforeShape = std::exchange(m_shape, m_pictureShape & m_pictureClip);
        if (before.isNull() || m_image.isNull())
            update();
        else
            update(changed(beforePixels, before, beforeShape).translated(m_pictureAt));
    }

    bool empty() const { return m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRegion inPicture = event->region().translated(-m_pictureAt);
        const QRegion holes = (inPicture - m_shape).translated(m_pictureAt);
        if (!holes.isEmpty())
            drawUnder(painter, holes);
        // Part by part: Qt hands a large drawing to its threads, which costs more than
        // drawing a row's worth here.
        for (const QRect& part : inPicture & m_shape)
            painter.drawImage(part.topLeft() + m_pictureAt, m_image, part);
    }

private:
    // What the panel shows there without the mask: its background, then what lies on
    // it, back to front.
    void drawUnder(QPainter& painter, const QRegion& holes) {
        const QWidget* panel = parentWidget();
        for (const QRect& part : holes)
            painter.fillRect(part, panel->palette().brush(panel->backgroundRole()));
        painter.setClipRegion(holes);
        const QRect bounds = holes.boundingRect().translated(pos());
        for (QObject* child : panel->children()) {
            if (child == this)
                break;
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling == nullptr || sibling->isHidden() || !sibling->geometry().intersects(bounds))
                continue;
            const QPoint at = sibling->pos() - pos();
            if (auto* key = qobject_cast<KeyButton*>(sibling)) {
                painter.save();
                painter.translate(at);
                key->drawLook(painter);
                painter.restore();
            } else {
                sibling->render(&painter, at, holes.translated(-at), RenderFlag::DrawChildren);
            }
        }
        painter.setClipping(false);
    }

    void keyChanged(const KeyButton& key) {
        if (!isVisible())
            return;
        const QRect inPicture = key.geometry().translated(-pos() - m_pictureAt);
        update((QRegion(inPicture) - m_shape).translated(m_pictureAt));
    }

    // What a new picture repaints, from its top-left corner: where one of the two
    // pictures has a hole and the other not, and where both are drawn (most of it: the
    // rows' pictures differ by a row) only if their pixels differ there. The rows'
    // pictures come back in turn: each pair is worked out once.
    QRegion changed(const std::shared_ptr<const scan::Bitmap>& beforePixels, const QImage& before,
                    const QRegion& beforeShape) {
        std::erase_if(m_compared, [](const Compared& entry) {
            return entry.before.expired() || entry.after.expired();
        });
        for (const Compared& entry : m_compared) {
            if (entry.before.lock() == beforePixels && entry.after.lock() == m_pixels)
                return entry.changed;
        }
        constexpr std::size_t kKept = 64;
        if (m_compared.size() == kKept)
            m_compared.clear();
        QRegion changed = beforeShape.xored(m_shape);
        const QRegion both = beforeShape & m_shape;
        if (!samePixels(before, m_image, both))
            changed += both;
        m_compared.push_back({beforePixels, m_pixels, changed});
        return changed;
    }

    struct Compared {
        std::weak_ptr<const scan::Bitmap> before;
        std::weak_ptr<const scan::Bitmap> after;
        QRegion changed;
    };

    std::shared_ptr<const scan::Bitmap> m_pixels;
    QImage m_image;
    // Where the picture is drawn, from its top-left corner: its opaque pixels within
    // the mask. The rest of the area shows what lies under it.
    QRegion m_pictureShape;
    QRect m_pictureClip;
    QRegion m_shape;
    // The picture's top-left corner: the mask's, in the painter.
    QPoint m_pictureAt;
    std::vector<KeyButton*> m_keys;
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

void MaskImage::moveEvent(QMoveEvent*) { m_painter->place(geometry()); }
void MaskImage::resizeEvent(QResizeEvent*) { m_painter->place(geometry()); }

void MaskImage::setPicture(const std::shared_ptr<const scan::Bitmap>& picture) {
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_painter->setDrawn(converted(picture));
    showPainter();
}

void MaskImage::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_shapes.clear();
    m_painter->setDrawn(converted(m_picture));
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
    if (m_scale != 1.0) {
        // Drawn larger, the picture's square edges stay sharp: each pixel becomes a block.
        const QImage withAlpha(data, picture->width, picture->height, stride,
                               QImage::Format_ARGB32);
        const QImage larger = withAlpha.scaled(scaled(picture->width, m_scale),
                                               scaled(picture->height, m_scale),
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
        drawn.image = larger.convertToFormat(QImage::Format_RGB32);
        drawn.opaque = QRegion(QBitmap::fromImage(larger.createAlphaMask()));
        return drawn;
    }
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
