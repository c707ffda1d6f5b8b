// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ClickArea.h"
#include "app/platform/QtSpeaker.h"
#include "send/Destinations.h"
#include "app/platform/ScreenReaderWatch.h"
#include "app/statistics/StatisticsLoader.h"
#include "settings/ProgramPaths.h"
#include "app/widgets/KeyboardPanel.h"
#include "app/platform/MonotonicTimeSource.h"
#include "app/widgets/MainMenu.h"
#include "app/widgets/NotepadView.h"
#include "app/dialogs/QtDesktop.h"
#include "app/dialogs/AboutDialog.h"
#include "app/platform/BackgroundJournal.h"
#include "app/dialogs/QtErrorBox.h"
#include "app/platform/QtPrinter.h"
#include "app/dialogs/QtShell.h"
#include "app/widgets/RestZone.h"
#include "app/widgets/ScanBox.h"
#include "app/window/SwitchKeyFilter.h"
#include "app/platform/TimerDriver.h"
#include "app/widgets/ToolBar.h"
#include "app/widgets/StripView.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "notepad/FileDocumentStore.h"
#include "masks/FileMaskPictureLoader.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QSlider>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::app {

// The window's outer frame at first, decorations included.
inline constexpr QSize kOuterSize(800, 600);

// The main window. It draws the core's state and turns each widget event into one
// handler call of the core; no rule of the program lives here.
class MainWindow : public QMainWindow {
public:
    // The window reads the time from `time`, the system's monotonic clock when none is
    // given.
    MainWindow(QApplication& application, const QString& programFolder,
               const TimeSource* time = nullptr);
    // The program's files where `paths` say.
    MainWindow(QApplication& application, const settings::ProgramPaths& paths,
               const TimeSource* time = nullptr);
    ~MainWindow() override;

    form::MainForm& form() { return m_form; }
    ClickArea* surface() const { return m_surface; }
    KeyboardPanel* keyboardPanel() const { return m_panel; }
    StripView* wordStrip() const { return m_wordStrip; }
    StripView* letterStrip() const { return m_letterStrip; }
    RestZone* restZone() const { return m_restZone; }
    ToolBar* toolBar() const { return m_toolBar; }
    QComboBox* keyboardFontBox() const { return m_keyboardFontBox; }
    NotepadView* notepad() const { return m_notepad; }
    ScanBox* lowerBox() const { return m_lowerBox; }
    ScanBox* upperBox() const { return m_upperBox; }
    QSlider* speedBar() const { return m_speedBar; }
    MainMenu* mainMenu() const { return m_menu; }
    QLabel* sendLine() const { return m_sendLine; }
    AboutDialog& aboutBox() { return m_about; }
    TimerDriver& timers() { return m_timers; }
    ScreenReaderWatch& screenReader() { return m_screenReader; }

    // Runs one window event on the core, then draws the result.
    void run(const std::function<void()>& handler);
    // Keeps the notepad's journal from now on, where the core says, and gives back at
    // the show what a run that did not end cleanly left in it. Before the window shows.
    void keepJournal();
    // The program is about to be ended from outside: everything is written, the
    // journal kept for the next start, and nothing is asked.
    void saveForUncleanEnd();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSurface();
    // The notepad's place, under the probable letters' strip while it shows.
    void placeNotepad(bool underLetters);
    // The scale the window's parts are drawn at: "Taille", or what the window's size
    // allows with "Adapter à la fenêtre".
    double drawnScale() const;
    // Every part in its place at that scale, in the look's colours.
    void layOut(double scale);
    // The look the core holds, drawn: the places, the colours and the step time.
    void drawLook();
    void drawColours(const look::Scheme& scheme);
    // The window's outer size for the chosen scale, within the screen.
    QSize outerSize() const;
    void connectEvents(QApplication& application);
    void chooseMenuItem(std::string_view name);
    void showStatistics();
    void showSentTexts();
    // "Phrases...": the helper's changes to the ready phrases, written at once.
    void editPhrases();
    void chooseSwitchSettings();
    void refresh();
    void drawFonts();
    void followFocus(QWidget* now);
    void centreOnScreen();
    void fitFrame();

    QApplication& m_application;
    scan::FileMaskPictureLoader m_masks;
    QtDesktop m_desktop;
    notepad::FileDocumentStore m_files;
    QtPrinter m_printer;
    QtShell m_shell;
    AboutDialog m_about;
    QtSpeaker m_speaker;
    // The other applications the text can be written into.
    std::unique_ptr<send::Destinations> m_destinations;
    ScreenReaderWatch m_screenReader;
    StatisticsLoader m_statistics;
    form::MainForm m_form;
    QtErrorBox m_errors;
    form::EventDispatcher m_dispatcher;
    MonotonicTimeSource m_monotonic;
    TimerDriver m_timers;
    bool m_shown = false;
    // "Quitter" ends the program: the window then closes without its close query.
    bool m_quitting = false;
    // The window manager tells the frame's size only once the window is shown.
    bool m_frameFitted = false;
    QMetaObject::Connection m_focusFollower;
    SwitchKeyFilter m_switchKeys;
    std::unique_ptr<recovery::JournalFile> m_journalFile;
    std::unique_ptr<BackgroundJournal> m_journal;
    recovery::JournalFile::Found m_journalFound;

    MainMenu* m_menu = nullptr;
    ClickArea* m_surface = nullptr;
    ToolBar* m_toolBar = nullptr;
    RestZone* m_restZone = nullptr;
    KeyboardPanel* m_panel = nullptr;
    StripView* m_wordStrip = nullptr;
    StripView* m_letterStrip = nullptr;
    QComboBox* m_keyboardFontBox = nullptr;
    QSlider* m_speedBar = nullptr;
    ScanBox* m_lowerBox = nullptr;
    ScanBox* m_upperBox = nullptr;
    // The fonts as last given to the notepad and the keys.
    std::optional<notepad::FontChoice> m_drawnMemo;
    std::optional<std::string> m_drawnKeyboardFont;
    // The core's texts as the window last showed them.
    struct ShownTexts {
        std::string lowerEntry;
        std::string upperEntry;
        std::string phase;
        std::string restZone;
        std::string title;
        std::string sendLine;
    };
    ShownTexts m_shownTexts;
    QLabel* m_phaseLabel = nullptr;
    // Where "envoyer" writes, or what became of the last send.
    QLabel* m_sendLine = nullptr;
    QLabel* m_fontLabel = nullptr;
    QLabel* m_speedLabel = nullptr;
    QLabel* m_stepLabel = nullptr;
    std::string m_shownStepTime;
    // The look as last drawn, and the scale its parts are at.
    std::optional<look::Look> m_drawnLook;
    double m_scale = 1.0;
    NotepadView* m_notepad = nullptr;
};

} // namespace letrano::app
