// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/Pictures.h"

#include "scan/ScanTables.h"
#include "tools/pictures/AppIcon.h"
#include "tools/pictures/BmpWriter.h"
#include "tools/pictures/PngWriter.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace letrano::pictures {

namespace {

using C = Colour;

// ---------------------------------------------------------------- key glyphs

// The four states of a key's glyph strip, left to right.
enum class KeyState { Up, Disabled, Pressed, Down };
constexpr std::array<KeyState, 4> kKeyStates = {KeyState::Up, KeyState::Disabled, KeyState::Pressed,
                                                KeyState::Down};

// The ink of a plain glyph: the key draws its own pressed look, so a held key keeps
// the colour of a key at rest; a key that is down stands out in fuchsia.
Colour inkOf(KeyState state) {
    switch (state) {
    case KeyState::Disabled:
        return C::Grey;
    case KeyState::Down:
        return C::Fuchsia;
    case KeyState::Up:
    case KeyState::Pressed:
        break;
    }
    return C::Navy;
}

// A solid arrowhead pointing left or right, its tip at (tipX, centreY).
void arrowHead(Canvas& canvas, int tipX, int centreY, int halfHeight, int direction, Colour ink) {
    for (int i = 0; i <= halfHeight; ++i) {
        const int x = tipX - direction * i;
        canvas.line(x, centreY - i, x, centreY + i, ink);
    }
}

// "effacer": a long arrow to the left, like the backspace key.
void drawLeftArrow(Canvas& canvas, KeyState state) {
    const Colour ink = inkOf(state);
    arrowHead(canvas, 2, 7, 5, -1, ink);
    canvas.fill(8, 6, 20, 3, ink);
}

// "retour": down, then back to the left, like the Enter key.
void drawReturnArrow(Canvas& canvas, KeyState state) {
    const Colour ink = inkOf(state);
    canvas.fill(24, 1, 3, 12, ink);
    canvas.fill(9, 10, 18, 3, ink);
    arrowHead(canvas, 3, 11, 6, -1, ink);
}

// "maj/min": the outline of an up arrow, like the Shift key.
void drawHollowUpArrow(Canvas& canvas, KeyState state) {
    const Colour ink = inkOf(state);
    canvas.line(7, 1, 1, 7, ink);
    canvas.line(7, 1, 13, 7, ink);
    canvas.line(1, 7, 4, 7, ink);
    canvas.line(10, 7, 13, 7, ink);
    canvas.line(4, 7, 4, 13, ink);
    canvas.line(10, 7, 10, 13, ink);
    canvas.line(4, 13, 10, 13, ink);
}

// "verrou": a closed padlock with its keyhole.
void drawPadlock(Canvas& canvas, KeyState state) {
    const Colour ink = inkOf(state);
    // The shackle, two pixels thick.
    canvas.fill(5, 1, 5, 1, ink);
    canvas.fill(4, 2, 7, 1, ink);
    canvas.fill(3, 3, 2, 4, ink);
    canvas.fill(10, 3, 2, 4, ink);
    // The body.
    canvas.fill(2, 7, 11, 7, ink);
    // The keyhole shows what lies behind the key.
    canvas.fill(6, 9, 3, 2, canvas.background());
    canvas.line(7, 11, 7, 12, canvas.background());
}

// "ligne N": a ball that turns from red to green when its row is entered.
void drawBall(Canvas& canvas, KeyState state) {
    const bool down = state == KeyState::Down;
    canvas.disc(7, 7, 6, down ? C::Lime : C::Red);
    canvas.circle(7, 7, 6, down ? C::Green : C::Maroon);
    canvas.fill(4, 4, 2, 2, C::White);
}

// "parcours": the text cursor on a dotted line of text, and an arrow to the right.
void drawBrowseCursor(Canvas& canvas, KeyState state) {
    const Colour ink = inkOf(state);
    for (int x = 0; x < canvas.width(); x += 2)
        canvas.set(x, 13, ink);
    canvas.line(3, 1, 7, 1, ink);
    canvas.line(5, 1, 5, 13, ink);
    canvas.line(3, 13, 7, 13, ink);
    canvas.fill(10, 6, 13, 3, ink);
    arrowHead(canvas, 28, 7, 5, 1, ink);
}

using GlyphDrawer = void (*)(Canvas&, KeyState);

struct KeyGlyph {
    scan::KeyPicture picture;
    std::string_view name;
    GlyphDrawer draw;
};

constexpr std::array<KeyGlyph, 6> kKeyGlyphs = {{
    {scan::KeyPicture::LeftArrow, "keys/effacer.bmp", drawLeftArrow},
    {scan::KeyPicture::ReturnArrow, "keys/retour.bmp", drawReturnArrow},
    {scan::KeyPicture::HollowUpArrow, "keys/majmin.bmp", drawHollowUpArrow},
    {scan::KeyPicture::Padlock, "keys/verrou.bmp", drawPadlock},
    {scan::KeyPicture::Ball, "keys/ligne.bmp", drawBall},
    {scan::KeyPicture::BrowseCursor, "keys/parcours.bmp", drawBrowseCursor},
}};

// The key grid says how large one state of each glyph is, so the strip always
// matches the size the keys cut it into.
const scan::KeyButtonInfo& firstKeyShowing(scan::KeyPicture picture) {
    const auto& grid = scan::keyGrid();
    const auto key = std::find_if(grid.begin(), grid.end(),
                                  [picture](const auto& info) { return info.picture == picture; });
    if (key == grid.end())
        throw std::logic_error("no key shows this glyph");
    return *key;
}

Canvas drawKeyStrip(const KeyGlyph& glyph, double scale = 1.0) {
    const scan::KeyButtonInfo& key = firstKeyShowing(glyph.picture);
    const int width = key.pictureWidth;
    const int height = key.pictureHeight;
    Canvas strip(width * static_cast<int>(kKeyStates.size()), height, kTransparent, scale);
    for (std::size_t i = 0; i < kKeyStates.size(); ++i) {
        Canvas state(width, height, kTransparent, scale);
        glyph.draw(state, kKeyStates[i]);
        strip.paste(state, static_cast<int>(i) * width, 0);
    }
    return strip;
}

// ---------------------------------------------------------------- toolbar

// Under the pointer a toolbar picture lights up: the same drawing in brighter colours.
enum class Lighting { Normal, Hot };

void drawOpenFolder(Canvas& canvas, Lighting lighting) {
    const bool hot = lighting == Lighting::Hot;
    const Colour back = hot ? C::Yellow : C::Olive;
    // The back of the folder with its tab.
    canvas.fill(2, 3, 4, 1, back);
    canvas.fill(2, 4, 10, 10, back);
    canvas.line(2, 2, 5, 2, C::Black);
    canvas.line(1, 3, 1, 14, C::Black);
    canvas.line(6, 3, 7, 4, C::Black);
    canvas.line(7, 4, 11, 4, C::Black);
    canvas.line(12, 5, 12, 6, C::Black);
    // The front flap, tilted open: each edge moves one pixel left every two rows.
    for (int y = 7; y <= 14; ++y) {
        const int left = 5 - (y - 7) / 2;
        const int right = left + 10;
        const bool edge = y == 7 || y == 14;
        canvas.line(left, y, right, y, edge ? C::Black : C::Yellow);
        canvas.set(left, y, C::Black);
        canvas.set(right, y, C::Black);
    }
    canvas.line(1, 14, 2, 14, C::Black);
    if (hot)
        canvas.line(6, 8, 13, 8, C::White);
}

void drawFloppyDisk(Canvas& canvas, Lighting lighting) {
    const bool hot = lighting == Lighting::Hot;
    const Colour body = hot ? C::Blue : C::Navy;
    canvas.fill(1, 1, 14, 14, body);
    canvas.frame(1, 1, 14, 14, C::Black);
    canvas.set(14, 1, canvas.background()); // the cut corner
    canvas.set(13, 2, C::Black);
    // The label, with two lines of writing.
    canvas.fill(4, 2, 8, 6, C::White);
    canvas.line(5, 4, 10, 4, hot ? C::Red : C::Grey);
    canvas.line(5, 6, 10, 6, hot ? C::Red : C::Grey);
    // The metal shutter and its window.
    canvas.fill(4, 10, 8, 5, hot ? C::White : C::Silver);
    canvas.frame(4, 10, 8, 5, C::Black);
    canvas.fill(9, 11, 2, 3, body);
}

void drawPrinter(Canvas& canvas, Lighting lighting) {
    const bool hot = lighting == Lighting::Hot;
    // The sheet going in at the back.
    canvas.fill(4, 1, 8, 5, C::White);
    canvas.frame(4, 0, 8, 6, C::Black);
    // The body, lit from above, with its power light.
    canvas.fill(1, 6, 14, 6, C::Silver);
    canvas.line(2, 7, 13, 7, C::White);
    canvas.line(2, 10, 13, 10, C::Grey);
    canvas.frame(1, 5, 14, 7, C::Black);
    canvas.line(11, 8, 12, 8, hot ? C::Lime : C::Green);
    // The printed sheet coming out at the front.
    canvas.fill(3, 12, 10, 3, C::White);
    canvas.frame(3, 11, 10, 5, C::Black);
    canvas.line(5, 13, 10, 13, hot ? C::Blue : C::Grey);
}

void drawHelp(Canvas& canvas, Lighting lighting) {
    const bool hot = lighting == Lighting::Hot;
    canvas.disc(7, 7, 7, hot ? C::Blue : C::Navy);
    canvas.circle(7, 7, 7, C::Black);
    // A bold question mark.
    constexpr std::array<std::string_view, 9> kMark = {
        ".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##..",
    };
    for (std::size_t row = 0; row < kMark.size(); ++row)
        for (std::size_t col = 0; col < kMark[row].size(); ++col)
            if (kMark[row][col] == '#')
                canvas.set(5 + static_cast<int>(col), 3 + static_cast<int>(row),
                           hot ? C::Yellow : C::White);
}

using ToolbarDrawer = void (*)(Canvas&, Lighting);

struct ToolbarPicture {
    std::string_view name;
    ToolbarDrawer draw;
};

constexpr int kToolbarSize = 16;

constexpr std::array<ToolbarPicture, 4> kToolbarPictures = {{
    {"ouvrir", drawOpenFolder},
    {"enregistrer", drawFloppyDisk},
    {"imprimer", drawPrinter},
    {"aide", drawHelp},
}};

Canvas drawToolbarPicture(ToolbarDrawer draw, Lighting lighting) {
    Canvas canvas(kToolbarSize, kToolbarSize);
    draw(canvas, lighting);
    return canvas;
}

// ---------------------------------------------------------------- About box

// A keyboard whose scan has stopped on one key, and the big switch that chose it.
Canvas drawAbout() {
    Canvas canvas(32, 32);
    // The keyboard.
    canvas.fill(1, 3, 30, 17, C::Silver);
    canvas.line(2, 4, 29, 4, C::White);
    canvas.line(2, 4, 2, 18, C::White);
    canvas.line(3, 18, 29, 18, C::Grey);
    canvas.line(29, 5, 29, 18, C::Grey);
    canvas.frame(1, 3, 30, 17, C::Black);
    // Three rows of keys; the scan frames the middle row and stops on one of its keys.
    for (int row = 0; row < 3; ++row)
        for (int key = 0; key < 5; ++key)
            canvas.fill(3 + row + key * 5, 6 + row * 4, 4, 3, C::White);
    canvas.frame(3, 9, 26, 5, C::Red);
    canvas.fill(14, 10, 4, 3, C::Yellow);
    // The cable and the switch on its base.
    canvas.line(8, 20, 8, 26, C::Black);
    canvas.line(8, 26, 18, 26, C::Black);
    canvas.fill(17, 28, 15, 3, C::Grey);
    canvas.frame(17, 28, 15, 3, C::Black);
    canvas.disc(24, 24, 5, C::Red);
    canvas.circle(24, 24, 5, C::Maroon);
    canvas.fill(21, 21, 2, 2, C::White);
    return canvas;
}

// ---------------------------------------------------------------- row masks

// A visible key keeps this many pixels of the panel around it, so its frame and its
// highlight show in full.
constexpr int kKeyMargin = 3;

// The mask hides the panel in silver, except the keys of the row the scan has
// entered; a key outside the mask, like "parcours", falls off its edge. The bottom
// row of pixels stays transparent: it lies below every key, and its left end gives
// the picture its transparent colour.
Canvas drawMask(const scan::RowInfo& row) {
    const scan::PanelRect& area = scan::kMaskArea;
    Canvas mask(area.width, area.height, C::Silver);
    for (const scan::KeyButtonInfo& key : scan::keyGrid()) {
        if (key.position < row.firstKey || key.position > row.lastKey)
            continue;
        mask.fill(key.left - area.left - kKeyMargin, key.top - area.top - kKeyMargin,
                  key.width + 2 * kKeyMargin, key.height + 2 * kKeyMargin, kTransparent);
    }
    mask.fill(0, area.height - 1, area.width, 1, kTransparent);
    return mask;
}

// The rows name their picture the way the program loads it, with '\' in the path.
std::string fileNameOf(std::string_view maskPicture) {
    std::string name(maskPicture);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

} // namespace

Canvas drawKeyPicture(scan::KeyPicture picture, double scale) {
    for (const KeyGlyph& glyph : kKeyGlyphs) {
        if (glyph.picture == picture)
            return drawKeyStrip(glyph, scale);
    }
    throw std::logic_error("no glyph for this picture");
}

std::vector<Picture> drawAllPictures() {
    std::vector<Picture> pictures;
    for (const KeyGlyph& glyph : kKeyGlyphs)
        pictures.push_back({std::string(glyph.name), drawKeyStrip(glyph)});
    for (const ToolbarPicture& picture : kToolbarPictures) {
        const std::string base = "toolbar/" + std::string(picture.name);
        pictures.push_back({base + ".bmp", drawToolbarPicture(picture.draw, Lighting::Normal)});
        pictures.push_back({base + "_hot.bmp", drawToolbarPicture(picture.draw, Lighting::Hot)});
    }
    pictures.push_back({"about.bmp", drawAbout()});
    for (const scan::RowInfo& row : scan::rows())
        pictures.push_back({fileNameOf(row.maskPicture), drawMask(row)});
    for (int size : kAppIconSizes) {
        const std::string side = std::to_string(size);
        pictures.push_back({"icons/" + side + "x" + side + ".png", drawAppIcon(size)});
    }
    return pictures;
}

std::vector<std::string> writeAllPictures(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const Picture& picture : drawAllPictures()) {
        const std::filesystem::path file = folder / picture.name;
        std::filesystem::create_directories(file.parent_path());
        // The window reads BMP; the desktop's icon theme wants PNG.
        if (file.extension() == ".png")
            writePng(picture.canvas, file);
        else
            writeBmp(picture.canvas, file);
        names.push_back(picture.name);
    }
    return names;
}

} // namespace letrano::pictures
