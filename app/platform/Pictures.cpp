// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Pictures.h"

#include "tools/pictures/Pictures.h"

#include <QImage>

// The pictures are compiled into the static library, whose resource registration
// the linker would otherwise leave out.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

#include <array>
#include <utility>

namespace letrano::app {

namespace {

// Read only at scale 1.0; a picture without a row here gives a null pixmap at that scale.
constexpr std::array<std::pair<scan::KeyPicture, const char*>, 6> kKeyPictures = {{
    {scan::KeyPicture::LeftArrow, ":/keys/effacer.bmp"},
    {scan::KeyPicture::ReturnArrow, ":/keys/retour.bmp"},
    {scan::KeyPicture::HollowUpArrow, ":/keys/majmin.bmp"},
    {scan::KeyPicture::Padlock, ":/keys/verrou.bmp"},
    {scan::KeyPicture::Ball, ":/keys/ligne.bmp"},
    {scan::KeyPicture::BrowseCursor, ":/keys/parcours.bmp"},
}};

} // namespace

QPixmap transparentPicture(const QString& path) {
    // The static's initialiser runs the registration once, on the first call, and it has to come
    // before the load below, since a ":/" path is found only among registered resources.
    static const bool registered = (registerPictures(), true);
    (void)registered;
    // ARGB32 makes each pixel one QRgb, which the loops below rely on; a picture that failed to
    // load stays null through the conversion.
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // Kept in a variable because the loop clears this very pixel too. The match is exact and
    // covers the whole picture, so the same colour inside the drawing also becomes transparent.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == transparent)
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap keyPicture(scan::KeyPicture picture, double scale) {
    if (scale != 1.0) {
        const pictures::Canvas strip = pictures::drawKeyPicture(picture, scale);
        QImage image(strip.pixelWidth(), strip.pixelHeight(), QImage::Format_ARGB32);
        for (int y = 0; y < strip.pixelHeight(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < strip.pixelWidth(); ++x) {
                const pictures::Colour colour = strip.pixel(x, y);
                // ARGB32 reads a zero top byte as fully transparent, so opaque pixels need 0xFF
                // there: 0x102030 is stored as 0xFF102030.
                line[x] = colour == pictures::kTransparent ? 0 : (0xFF000000u | pictures::rgbOf(colour));
            }
        }
        return QPixmap::fromImage(image);
    }
    for (const auto& [kind, path] : kKeyPictures) {
        if (kind == picture)
            return transparentPicture(QString::fromLatin1(path));
    }
    return {};
}

} // namespace letrano::app
