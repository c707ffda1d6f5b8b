// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's state drawn on the widgets: only what changed since the last time.
#include "app/window/MainWindow.h"

#include "app/dialogs/QtFontChoice.h"
#include "app/platform/Cp1252Text.h"
#include "app/widgets/Scaled.h"

#include <QMenu>
#include <QSignalBlocker>
#include <QWindow>

#include <string>

namespace letrano::app {

namespace {

// Whether the core's text differs from the one the window last showed, which it then
// becomes: most scan steps change few texts, and an unchanged one costs neither a
// conversion nor a call into Qt.
bool changed(std::string& shown, std::string_view now) {
    if (shown == now)
        return false;
    shown = now;
    return true;
}

QColor colourOf(const look::Colour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

QSize MainWindow::outerSize() const {
    const look::Look& look = m_form.look();
    if (look.fitWindow || look.scale == look::kSmallestScale)
        return kOuterSize;
    const QSize grown = kOuterSize * (look.scale / 100.0);
    return grown.boundedTo(screen()->availableGeometry().size());
}

void MainWindow::drawLook() {
    const look::Look& look = m_form.look();
    if (m_drawnLook != look) {
        const bool resized = m_drawnLook && m_shown &&
                             (m_drawnLook->scale != look.scale ||
                              m_drawnLook->fitWindow != look.fitWindow);
        const bool firstDefault = !m_drawnLook && look.isDefault();
        m_drawnLook = look;
        // At first and in the classic look at 100 %, every part is as it was built.
        if (!firstDefault)
            layOut(drawnScale());
        if (resized && !look.fitWindow && !isMaximized() && !isFullScreen()) {
            const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
            resize(outerSize().shrunkBy(frame));
            centreOnScreen();
        }
    }
    const bool stepShown = !look.isDefault();
    if (stepShown) {
        const std::string step = look::stepTimeText(m_form.timers().timer1.interval());
        if (changed(m_shownStepTime, step)) {
            m_stepLabel->setText(QString::fromStdString(step));
            m_stepLabel->adjustSize();
        }
    }
    if (m_stepLabel->isVisibleTo(m_surface) != stepShown)
        m_stepLabel->setVisible(stepShown);
}

void MainWindow::drawColours(const look::Scheme& scheme) {
    std::optional<KeyColours> keys;
    std::optional<RestZone::Colours> rest;
    QPalette surface;
    if (!scheme.classic) {
        keys = KeyColours{colourOf(scheme.face),          colourOf(scheme.letter),
                          colourOf(scheme.highlightFace), colourOf(scheme.highlightLetter),
                          colourOf(scheme.frame),         scaled(scheme.highlightFrame, m_scale)};
        rest = RestZone::Colours{colourOf(scheme.restZone), colourOf(scheme.restZoneText),
                                 colourOf(scheme.restZoneLit), colourOf(scheme.restZoneLitText)};
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            surface.setColor(group, QPalette::Window, colourOf(scheme.background));
            surface.setColor(group, QPalette::WindowText, colourOf(scheme.text));
            surface.setColor(group, QPalette::Button, colourOf(scheme.background));
            surface.setColor(group, QPalette::ButtonText, colourOf(scheme.text));
            surface.setColor(group, QPalette::Base, colourOf(scheme.notepadBase));
            surface.setColor(group, QPalette::Text, colourOf(scheme.notepadText));
            surface.setColor(group, QPalette::Highlight, colourOf(scheme.highlightFace));
            surface.setColor(group, QPalette::HighlightedText, colourOf(scheme.highlightLetter));
        }
    }
    setPalette(surface);
    m_surface->setAutoFillBackground(!scheme.classic);
    // The menus open as windows of their own, which take no palette from the bar.
    m_menu->setPalette(surface);
    for (QMenu* menu : m_menu->findChildren<QMenu*>())
        menu->setPalette(surface);
    const QColor background = colourOf(scheme.background);
    m_panel->setColours(keys, background);
    m_wordStrip->setColours(keys, background);
    m_letterStrip->setColours(keys, background);
    m_restZone->setColours(rest);
    // The scan boxes write in red at first.
    for (ScanBox* box : {m_lowerBox, m_upperBox}) {
        QPalette colours = scheme.classic ? QPalette() : surface;
        colours.setColor(QPalette::Text, scheme.classic ? QColor(Qt::red) : colourOf(scheme.letter));
        box->setPalette(colours);
    }
    m_notepad->setBaseColour(scheme.classic ? QColor() : colourOf(scheme.notepadBase));
    // The notepad's text colour follows at the next drawing of the fonts.
    m_drawnMemo.reset();
}

void MainWindow::drawFonts() {
    const notepad::Fonts& fonts = m_form.fonts();
    // Made again only when the core's choice changes: the window draws itself after
    // every scan step.
    if (m_drawnMemo != fonts.memo()) {
        m_drawnMemo = fonts.memo();
        const QFont memoFont = qtFont(fonts.memo());
        if (m_notepad->font() != memoFont)
            m_notepad->setFont(memoFont);
        // A high-contrast scheme chooses the text's colour itself.
        const look::Scheme& scheme = m_form.look().colours();
        m_notepad->setTextColour(scheme.classic ? qtColour(fonts.memo())
                                                : colourOf(scheme.notepadText));
    }
    if (m_drawnKeyboardFont != fonts.keyboard()) {
        m_drawnKeyboardFont = fonts.keyboard();
        QFont keyFont = m_panel->font();
        keyFont.setFamily(fromCp1252(fonts.keyboard()));
        if (m_panel->font() != keyFont)
            m_panel->applyFont(keyFont);
    }
    // The boxes show what the core holds; setting them raises no change.
    auto show = [](QComboBox* box, const std::string& text) {
        const QString shown = fromCp1252(text);
        if (box->currentText() != shown) {
            const QSignalBlocker quiet(box);
            box->setEditText(shown);
        }
    };
    show(m_keyboardFontBox, fonts.comboBox2());
    show(m_toolBar->fontBox(), fonts.comboBox4());
    show(m_toolBar->sizeBox(), fonts.comboBox5());
}

void MainWindow::followFocus(QWidget* now) {
    if (now == m_notepad)
        m_form.setFocus(form::Focus::Memo1);
    else if (now == m_lowerBox)
        m_form.setFocus(form::Focus::ComboBox1);
    else if (now != nullptr && isAncestorOf(now))
        m_form.setFocus(form::Focus::Other);
}

void MainWindow::refresh() {
    const scan::KeyboardState& keyboard = m_form.keyboard();
    // A running screen reader says the scan's steps, unless the program's own voice says
    // them: then the reader hears none, and the two never talk at once.
    const bool reader = m_screenReader.running();
    const HighlightTelling telling =
        highlightTelling(reader, reader && m_form.voice().saysTheScan());
    for (KeyContainer* container : {static_cast<KeyContainer*>(m_panel),
                                    static_cast<KeyContainer*>(m_wordStrip),
                                    static_cast<KeyContainer*>(m_letterStrip)})
        container->setTelling(telling);
    m_panel->draw(keyboard);
    const scan::ScanOptions& options = m_form.options();
    m_wordStrip->draw(keyboard, options.predictWords, keyboard.strip.words, options.wordCount);
    const bool capitals = keyboard.caseMode == scan::CaseMode::Upper;
    m_letterStrip->draw(keyboard, options.probableLetters,
                        capitals ? keyboard.letters.capitals : keyboard.letters.letters,
                        scan::kMaxLetters);
    placeNotepad(options.probableLetters);
    // Only what changed is set again, and the box out of sight takes its text as it
    // comes back: a scan step lays out and repaints one text.
    const bool upperCase = keyboard.caseMode == scan::CaseMode::Upper;
    if ((!m_shown || !upperCase) && changed(m_shownTexts.lowerEntry, keyboard.lowerName()))
        m_lowerBox->setText(fromCp1252(m_shownTexts.lowerEntry));
    if ((!m_shown || upperCase) && changed(m_shownTexts.upperEntry, keyboard.upperName()))
        m_upperBox->setText(fromCp1252(m_shownTexts.upperEntry));
    if (m_shown) {
        m_lowerBox->setVisible(!upperCase);
        m_upperBox->setVisible(upperCase);
    }
    if (changed(m_shownTexts.phase, keyboard.phase))
        m_phaseLabel->setText(QString::fromStdString(keyboard.phase));
    m_menu->draw(m_form.options());
    m_menu->drawLook(m_form.look());
    drawLook();
    // The open Options menu follows the voice as the speech service answers or falls silent.
    if (m_menu->optionsMenu()->isVisible())
        m_menu->showVoice(m_form.voice().unavailable());
    m_sendLine->setVisible(options.sendElsewhere);
    if (options.sendElsewhere) {
        const send::Sending& sending = m_form.sending();
        if (changed(m_shownTexts.sendLine,
                    sending.notice().empty() ? sending.line() : sending.notice()))
            m_sendLine->setText(QString::fromStdString(m_shownTexts.sendLine));
    }
    if (changed(m_shownTexts.restZone, m_form.restZoneCaption()) ||
        m_form.restZoneYellow() != m_restZone->isYellow())
        m_restZone->draw(m_form.restZoneYellow(), QString::fromStdString(m_form.restZoneCaption()));
    if (changed(m_shownTexts.title, m_form.caption()))
        setWindowTitle(QString::fromStdString(m_form.caption()));
    if (m_speedBar->value() != m_form.speed().position()) {
        const QSignalBlocker quiet(m_speedBar);
        m_speedBar->setValue(m_form.speed().position());
    }
    drawFonts();
    if (m_form.focus() == form::Focus::Memo1 && !m_notepad->hasFocus())
        m_notepad->setFocus();
}

} // namespace letrano::app
