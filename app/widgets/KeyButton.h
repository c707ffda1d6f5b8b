// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/KeyAccessibility.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

namespace letrano::app {

// The keys' captions are navy; the key the scan highlights has its caption in fuchsia.
inline const QColor kKeyTextColour(0, 0, 128);
inline const QColor kHighlightedKeyTextColour(255, 0, 255);

// A high-contrast scheme's colours for a key: its face and letter, and the highlighted
// key's, with a frame of `frameWidth` pixels around it when the scheme frames it.
struct KeyColours {
    QColor face;
    QColor letter;
    QColor highlightFace;
    QColor highlightLetter;
    QColor frame;
    int frameWidth = 0;
};

// One key of the keyboard panel or the word strip: a caption in its font, or one image of a
// four-state picture strip (up, disabled, held, down). Pressing it is not a switch
// press: it only asks to be shown down.
//
// Screen readers see it as a push button (KeyAccessibility): the key shown down is the
// scan's highlight, told to them as its container says (as their focus, as the
// container's active child, or not at all); a key the mask lies over is hidden from
// them.
class KeyButton : public QWidget {
    Q_OBJECT
public:
    KeyButton(int number, QWidget* parent);

    int number() const { return m_number; }
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setTextColour(const QColor& colour);
    QColor textColour() const { return m_textColour; }
    // A key newly shown down is told to screen readers as its container says; the
    // keyboard focus stays where it is.
    void setDown(bool down);
    // How its container tells the highlight: as the focus outside a key container.
    HighlightTelling telling() const;
    bool isDown() const { return m_down; }
    // Whether the mask is drawn over the key, which a screen reader then does not show.
    void setCovered(bool covered);
    bool isCovered() const { return m_covered; }
    // A picture strip of four states, drawn `left` pixels from the left edge, or
    // centred for -1.
    void setPicture(const QPixmap& strip, int left);
    // Drawn in a scheme's colours instead of the desktop's bevel, or as at first for
    // nothing.
    void setColours(const std::optional<KeyColours>& colours);
    // A key on a face of this one colour fills it itself, so that nothing under it is
    // drawn, and keeps its last drawings, up, held and down, repainting from them while
    // nothing it shows has changed.
    void keepDrawingOn(const QColor& face);
    // Draws the key as it looks now, its top-left corner at the painter's origin: the
    // mask's picture shows the keys under its holes this way.
    void drawLook(QPainter& painter);

signals:
    void clicked(int number);
    // Whatever draws the key (drawLook) draws it again.
    void lookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawKey(QPainter& painter, bool sunken) const;
    void drawColouredKey(QPainter& painter, bool sunken) const;
    void forgetDrawings();
    void redraw();

    int m_number;
    QString m_caption;
    QColor m_textColour = kKeyTextColour;
    QPixmap m_strip;
    int m_pictureLeft = -1;
    bool m_down = false;
    bool m_held = false;
    bool m_covered = false;
    QColor m_face;
    std::optional<KeyColours> m_colours;
    // Up, held by the pointer, then down: the highlight takes a key down and up again
    // at every step.
    std::array<QPixmap, 3> m_drawn;
};

} // namespace letrano::app
