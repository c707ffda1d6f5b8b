// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's widgets, made and laid in their places.
#include "app/window/MainWindow.h"

#include "app/dialogs/SwitchSettingsDialog.h"
#include "app/widgets/Scaled.h"
#include "notepad/FontFamilies.h"

#include <QFontDatabase>
#include <QLabel>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace letrano::app {

namespace {

QLabel* makeLabel(QWidget* parent, const char* text, const QRect& place) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    // The desktop's font may be wider than the one the places were made for.
    label->adjustSize();
    // Presses and pointer moves on a label are nobody's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// The notepad's place; while the probable letters are shown, their strip takes its top.
constexpr QRect kNotepadPlace(8, 328, 777, 209);
constexpr int kLetterStripTop = 328;
constexpr int kLetterStripRoom = 28;

// The places of the window's first size, in its surface.
constexpr int kToolBarHeight = 40;
constexpr QRect kScanBoxPlace(8, 296, 65, 21);
constexpr QRect kSpeedBarPlace(0, 248, 161, 45);
constexpr QRect kPanelPlace(160, 56, 625, 241);
constexpr QRect kWordStripPlace(80, 300, 705, 25);
constexpr QRect kLetterStripPlace(80, kLetterStripTop, 705, 25);
constexpr QRect kFontBoxPlace(8, 208, 145, 21);
constexpr QRect kRestZonePlace(8, 56, 145, 129);
constexpr QRect kFontLabelPlace(8, 192, 78, 13);
constexpr QRect kSpeedLabelPlace(8, 232, 44, 13);
constexpr QRect kStepLabelPlace(56, 232, 96, 13);
constexpr QRect kPhaseLabelPlace(168, 304, 32, 13);
// Where "envoyer" writes, under the notepad.
constexpr QRect kSendLinePlace(8, 540, 777, 17);
constexpr int kSendLineGap = kSendLinePlace.top() - kNotepadPlace.bottom() - 1;
// The scan boxes' letters in pixels, and the surface's font in points.
constexpr int kScanBoxPixels = 11;
constexpr int kSurfacePoints = 8;
// The room the notepad keeps under the rest, fitted to the window, in pixels.
constexpr int kNotepadLeast = 150;
// How wide the window's parts are at first, and how high above the notepad, the
// toolbar's band aside.
constexpr int kDesignWidth = 800;
constexpr int kDesignBand = kLetterStripTop - kToolBarHeight;
// How wide the parts themselves are at first, the margin on their right aside.
constexpr int kPartsWidth = kPanelPlace.right() + 1;

// A place of the window's first size drawn `scale` times as large; the toolbar keeps
// its height at the top.
QRect placed(const QRect& place, double scale) {
    return scaled(place.translated(0, -kToolBarHeight), scale).translated(0, kToolBarHeight);
}

} // namespace

double MainWindow::drawnScale() const {
    const look::Look& look = m_form.look();
    // What the window holds: as wide as the parts, and high enough for them and a
    // notepad of a few lines.
    const double across = static_cast<double>(m_surface->width()) / kDesignWidth;
    const double down =
        static_cast<double>(m_surface->height() - kToolBarHeight - kNotepadLeast) / kDesignBand;
    const double room = std::clamp(std::min(across, down), look::kSmallestScale / 100.0,
                                   look::kLargestScale / 100.0);
    if (look.fitWindow)
        return room;
    // "Taille" never puts a key out of the window: on a screen too small for it, the
    // parts take the largest size the window holds. A window that holds them at the
    // size asked, though its frame took the margin on their right, shows that size.
    const double asked = look.scale / 100.0;
    const double holds = static_cast<double>(m_surface->width()) / kPartsWidth;
    return std::min(holds, down) >= asked ? asked : std::min(asked, room);
}

void MainWindow::placeNotepad(bool underLetters) {
    QRect place = kNotepadPlace;
    QRect line = kSendLinePlace;
    if (!m_form.look().isDefault()) {
        // The notepad takes what the rest leaves, down to the window's bottom, and the
        // line of "envoyer" keeps its room under it while it shows.
        const int margin = scaled(kNotepadPlace.x(), m_scale);
        const int top = placed(kNotepadPlace, m_scale).top();
        const int lineRoom = m_form.options().sendElsewhere
                                 ? scaled(kSendLineGap + kSendLinePlace.height(), m_scale)
                                 : 0;
        place = QRect(margin, top, m_surface->width() - margin - scaled(15, m_scale),
                      std::max(m_surface->height() - top - margin - lineRoom, 2 * margin));
        line = QRect(margin, place.bottom() + 1 + scaled(kSendLineGap, m_scale), place.width(),
                     scaled(kSendLinePlace.height(), m_scale));
    }
    if (m_sendLine->geometry() != line)
        m_sendLine->setGeometry(line);
    if (underLetters)
        place.adjust(0, scaled(kLetterStripRoom, m_scale), 0, 0);
    if (m_notepad->geometry() != place)
        m_notepad->setGeometry(place);
}

void MainWindow::layOut(double scale) {
    m_scale = scale;
    m_lowerBox->setGeometry(placed(kScanBoxPlace, scale));
    m_upperBox->setGeometry(placed(kScanBoxPlace, scale));
    for (ScanBox* box : {m_lowerBox, m_upperBox}) {
        QFont letters = box->font();
        letters.setPixelSize(scaled(kScanBoxPixels, scale));
        box->setFont(letters);
    }
    QFont surfaceFont = m_surface->font();
    // The toolbar keeps its size at the top.
    surfaceFont.setPointSize(kSurfacePoints);
    m_toolBar->setFont(surfaceFont);
    surfaceFont.setPointSizeF(kSurfacePoints * scale);
    m_surface->setFont(surfaceFont);
    m_speedBar->setGeometry(placed(kSpeedBarPlace, scale));
    m_panel->setGeometry(placed(kPanelPlace, scale));
    m_panel->setScale(scale);
    m_wordStrip->setGeometry(placed(kWordStripPlace, scale));
    m_wordStrip->setScale(scale);
    m_letterStrip->setGeometry(placed(kLetterStripPlace, scale));
    m_letterStrip->setScale(scale);
    m_keyboardFontBox->setGeometry(placed(kFontBoxPlace, scale));
    m_restZone->setGeometry(placed(kRestZonePlace, scale));
    for (const auto& [label, place] : {std::pair{m_fontLabel, kFontLabelPlace},
                                       std::pair{m_speedLabel, kSpeedLabelPlace},
                                       std::pair{m_stepLabel, kStepLabelPlace},
                                       std::pair{m_phaseLabel, kPhaseLabelPlace}}) {
        label->setGeometry(placed(place, scale));
        label->adjustSize();
    }
    // Right after "Balayage", however wide the desktop's font draws it.
    m_stepLabel->move(m_speedLabel->geometry().right() + scaled(4, scale), m_speedLabel->y());
    placeNotepad(m_form.options().probableLetters);
    // The highlight's frame is as thick as the scale makes it.
    drawColours(m_form.look().colours());
}

void MainWindow::buildSurface() {
    m_surface = new ClickArea(this);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSize(8);
    m_surface->setFont(windowFont);
    setCentralWidget(m_surface);

    m_toolBar = new ToolBar(m_surface);
    m_toolBar->setGeometry(0, 0, 800, 40);
    m_toolBar->setAttribute(Qt::WA_NoMousePropagation);

    // In the order the focus moves through them.
    m_lowerBox = new ScanBox(m_surface);
    m_lowerBox->setGeometry(kScanBoxPlace);
    m_lowerBox->setAccessibleName(QStringLiteral("Élément balayé, minuscules"));
    m_notepad = new NotepadView(m_form.notepad(), m_surface);
    m_notepad->setGeometry(kNotepadPlace);
    m_notepad->setAccessibleName(QStringLiteral("Texte"));
    m_speedBar = new QSlider(Qt::Horizontal, m_surface);
    m_speedBar->setAccessibleName(QStringLiteral("Balayage"));
    m_speedBar->setGeometry(kSpeedBarPlace);
    m_speedBar->setRange(scan::SpeedControl::kMinimum, scan::SpeedControl::kMaximum);
    m_speedBar->setValue(scan::SpeedControl::kDesignPosition);
    m_speedBar->setTickPosition(QSlider::TicksBelow);
    m_speedBar->setTickInterval(1);
    m_speedBar->setPageStep(1);
    m_speedBar->setAttribute(Qt::WA_NoMousePropagation);
    m_panel = new KeyboardPanel(m_surface);
    m_panel->setGeometry(kPanelPlace);
    m_panel->setAttribute(Qt::WA_NoMousePropagation);
    // In the band between the keyboard and the notepad, right of the scan boxes.
    m_wordStrip = new StripView(StripView::kWords, m_surface);
    m_wordStrip->setGeometry(kWordStripPlace);
    m_wordStrip->setAttribute(Qt::WA_NoMousePropagation);
    // Under it, over the notepad's top while "Lettres probables" is ticked.
    m_letterStrip = new StripView(StripView::kLetters, m_surface);
    m_letterStrip->setGeometry(kLetterStripPlace);
    m_letterStrip->setAttribute(Qt::WA_NoMousePropagation);
    m_keyboardFontBox = new QComboBox(m_surface);
    m_keyboardFontBox->setEditable(true);
    // Each keystroke is a change of its own: nothing completes what the user types.
    m_keyboardFontBox->setCompleter(nullptr);
    m_keyboardFontBox->setGeometry(kFontBoxPlace);
    nameEditableBox(m_keyboardFontBox, QStringLiteral("Police du clavier"));
    m_keyboardFontBox->setAttribute(Qt::WA_NoMousePropagation);
    m_upperBox = new ScanBox(m_surface);
    m_upperBox->setGeometry(kScanBoxPlace);
    m_upperBox->setAccessibleName(QStringLiteral("Élément balayé, majuscules"));
    m_restZone = new RestZone(m_surface);
    m_restZone->setGeometry(kRestZonePlace);
    m_restZone->setAttribute(Qt::WA_NoMousePropagation);

    // A label names its control for a screen reader too.
    m_fontLabel = makeLabel(m_surface, "Police du clavier", kFontLabelPlace);
    m_fontLabel->setBuddy(m_keyboardFontBox);
    m_speedLabel = makeLabel(m_surface, "Balayage", kSpeedLabelPlace);
    m_speedLabel->setBuddy(m_speedBar);
    m_phaseLabel = makeLabel(m_surface, "Label4", kPhaseLabelPlace);
    m_phaseLabel->hide();
    // Under the notepad, while the program writes into other applications.
    m_sendLine = new QLabel(m_surface);
    m_sendLine->setGeometry(kSendLinePlace);
    m_sendLine->setAttribute(Qt::WA_NoMousePropagation);
    m_sendLine->hide();
    // The step time shows only once the look is not the first one.
    m_stepLabel = makeLabel(m_surface, "", kStepLabelPlace);
    m_stepLabel->hide();

    // The screen's fonts: "Default" and every family once, in case-blind order.
    std::vector<std::string> screenFamilies;
    for (const QString& family : QFontDatabase::families())
        screenFamilies.push_back(family.toStdString());
    QStringList families;
    for (const std::string& family : notepad::fontBoxList(std::move(screenFamilies)))
        families.append(QString::fromStdString(family));
    m_keyboardFontBox->addItems(families);
    m_toolBar->fontBox()->addItems(families);

    setTabOrder(m_lowerBox, m_notepad);
    setTabOrder(m_notepad, m_speedBar);
    setTabOrder(m_speedBar, m_keyboardFontBox);
    setTabOrder(m_keyboardFontBox, m_upperBox);
}

} // namespace letrano::app
