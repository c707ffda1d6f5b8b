// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "app/dialogs/SentTextsDialog.h"
#include "app/dialogs/SwitchSettingsDialog.h"
#include "app/platform/DesktopDestinations.h"
#include "app/platform/DestinationsOnDemand.h"
#include "app/platform/DesktopApplications.h"
#include "form/MenuCommands.h"
#include "notepad/OldVersions.h"
#include "settings/SettingsFile.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include <filesystem>
#include <optional>
#include <string>

namespace letrano::app {

namespace {


// A program run from `folder`, its settings file beside it, named after it.
settings::ProgramPaths portablePaths(const QString& folder) {
    settings::ProgramPaths paths;
    paths.resources = folder.toStdString();
    // The settings file follows the executable's own path, while the other three places follow the
    // folder given.
    paths.settingsFile =
        settings::settingsPathFor(QCoreApplication::applicationFilePath().toStdString());
    paths.dataFolder = paths.resources;
    paths.modules = paths.resources;
    return paths;
}

} // namespace

MainWindow::MainWindow(QApplication& application, const QString& programFolder,
                       const TimeSource* time)
    : MainWindow(application, portablePaths(programFolder), time) {}

MainWindow::MainWindow(QApplication& application, const settings::ProgramPaths& paths,
                       const TimeSource* time)
    : m_application(application), m_masks(paths.resources), m_desktop(this, paths),
      m_shell(QString::fromStdString(paths.resources), this, openWithDesktopApplication),
      m_about(this), m_destinations(std::make_unique<DestinationsOnDemand>(
          [this] { return makeDesktopDestinations(this); })),
      m_statistics(QString::fromStdString(paths.modules),
                   QString::fromStdString(paths.dataFolder + "/letrano-statistiques.sqlite"),
                   QDateTime::currentDateTime(),
                   [this](const std::string& text) { m_errors.showError(text); },
                   [this](const std::string& notice) { m_form.statisticsTrouble(notice); }),
      m_form(form::Desktop{m_masks, m_desktop, m_desktop, m_files, m_desktop, m_printer, m_shell,
                           m_about}),
      m_errors(this), m_dispatcher(m_form, m_errors),
      m_timers(m_form, m_dispatcher, time ? *time : m_monotonic, [this] { refresh(); }),
      m_switchKeys(
          *this, [this] { return m_form.switchSettings().keyboardSwitch; },
          [this](scan::SwitchKey key, bool down) {
              // The core acts only on a key it takes: one whose press failed was taken.
              bool taken = true;
              run([&] { taken = down ? m_form.switchKeyDown(key) : m_form.switchKeyUp(key); });
              return taken;
          }) {
    const std::string& settingsPath = paths.settingsFile;
    m_form.useSpeaker(m_speaker);
    m_form.useDestinations(*m_destinations);
    m_form.useStatisticsSink(m_statistics);
    if (paths.installed)
        m_form.useDataFolder(paths.dataFolder);
    m_form.useKeyboardModelFile(paths.resources + "/modele-lettres-fr.bin");
    m_dispatcher.dispatch(
        [&] { m_form.FormCreate(settings::readSettings(settingsPath), settingsPath); });
    // A document written over in place keeps its old version where the journal lies.
    if (const std::optional<std::string> journal = m_form.journalPath())
        m_files.keepOldVersionsIn(std::filesystem::path(*journal).parent_path().string());
    setWindowTitle(QString::fromStdString(m_form.caption()));
    m_menu = new MainMenu(this, [this](std::string_view name) { chooseMenuItem(name); });
    setMenuBar(m_menu);
    // Whether there is a voice is asked only when the user looks for it, as an event:
    // how long the speech service has been silent counts to now.
    connect(m_menu->optionsMenu(), &QMenu::aboutToShow, this,
            [this] { run([this] { m_menu->showVoice(m_form.voice().unavailable()); }); });
    connect(&m_speaker, &QtSpeaker::finished, this,
            [this] { run([this] { m_form.speechEnded(); }); });
    connect(&m_speaker, &QtSpeaker::answered, this,
            [this] { run([this] { m_form.speakerAnswered(); }); });
    // A screen reader that starts or stops changes how the scan's steps reach it.
    connect(&m_screenReader, &ScreenReaderWatch::changed, this, [this] { refresh(); });
    buildSurface();
    m_surface->installEventFilter(this);
    connectEvents(application);
    resize(outerSize());
    centreOnScreen();
    refresh();
    m_timers.reschedule();
}

MainWindow::~MainWindow() {
    // The widgets' own teardown moves the focus; this window can no longer follow it.
    disconnect(m_focusFollower);
    // The filter's callbacks use this window's members, so no application event may reach it once
    // they are being destroyed.
    m_application.removeEventFilter(&m_switchKeys);
}

void MainWindow::chooseMenuItem(std::string_view name) {
    if (const form::MenuHandler handler = form::menuCommand(name)) {
        run([this, handler] { (m_form.*handler)(); });
        return;
    }
    if (look::lookAfter(m_form.look(), name)) {
        run([this, name] { m_form.chooseLook(name); });
        return;
    }
    if (name == "Statistiques1") {
        showStatistics();
        return;
    }
    if (name == "Textesenvoys1") {
        showSentTexts();
        return;
    }
    if (name == "Rglagesducontacteur1") {
        chooseSwitchSettings();
        return;
    }
    if (name == "Quitter1") {
        run([this] { m_form.Quitter1Click(); });
        if (m_form.ended()) {
            m_quitting = true;
            m_application.quit();
        }
    }
}

void MainWindow::chooseSwitchSettings() {
    SwitchSettingsDialog dialog(m_form.switchSettings(), this);
    // The dialog runs its own event loop outside run(), so other events still reach the core one
    // by one while it is open. Cancelling leaves the core untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const scan::SwitchSettings chosen = dialog.settings();
    run([&] { m_form.setSwitchSettings(chosen); });
}

void MainWindow::showStatistics() { m_statistics.showWindow(this, m_desktop.dialogFolder()); }

void MainWindow::showSentTexts() {
    SentTextsDialog dialog(m_form.sending().sent(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<std::size_t> index = dialog.chosen())
        run([&] { m_form.putBackSentText(*index); });
}

void MainWindow::run(const std::function<void()>& handler) {
    // The event happens now: what was due before it comes first.
    m_timers.catchUp();
    m_dispatcher.dispatch(handler);
    refresh();
    // Comes last, since the handler may have changed what is due next.
    m_timers.reschedule();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    run([this] {
        m_form.FormShow();
        if (m_journal) {
            m_form.useJournal(*m_journal);
            m_form.giveBack(m_journalFound);
        }
        m_form.documents().addNotice(notepad::oldVersionsNotice(m_files.oldVersionsKept()));
    });
    m_lowerBox->setFocus();
}

void MainWindow::keepJournal() {
    const std::optional<std::string> path = m_form.journalPath();
    if (!path || m_journal)
        return;
    m_journalFile = std::make_unique<recovery::JournalFile>(*path, notepad::Notepad::kCapacity);
    m_journal = std::make_unique<BackgroundJournal>(*m_journalFile);
    // From the journal's own thread to the window's.
    m_journal->setFailureHandler([this](const std::string& cause) {
        QMetaObject::invokeMethod(
            this, [this, cause] { run([this, &cause] { m_form.journalFailed(cause); }); },
            Qt::QueuedConnection);
    });
    m_journal->setCaughtUpHandler([this] {
        QMetaObject::invokeMethod(
            this, [this] { run([this] { m_form.journalCaughtUp(); }); }, Qt::QueuedConnection);
    });
    m_journalFound = m_journalFile->recover();
}

void MainWindow::saveForUncleanEnd() {
    run([this] { m_form.terminate(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Quitting asked already and writes no settings.
    if (m_quitting) {
        event->accept();
        return;
    }
    run([this] {
        if (m_form.FormCloseQuery())
            m_form.FormClose();
    });
    if (m_form.ended())
        event->accept();
    else
        event->ignore();
}

void MainWindow::centreOnScreen() {
    // For a window, the position is that of its outer frame.
    const QRect area = screen()->geometry();
    const QSize outer = outerSize();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void MainWindow::fitFrame() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;
    m_frameFitted = true;
    resize(outerSize().shrunkBy(frame));
    centreOnScreen();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!m_frameFitted)
        fitFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!m_frameFitted)
        fitFrame();
    // The toolbar spans the top edge; everything else keeps its place and size, unless
    // the look grows it with the surface (eventFilter).
    m_toolBar->setGeometry(0, 0, m_surface->width(), 40);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The surface takes its size from the window's layout, at the show and after.
    if (watched == m_surface && event->type() == QEvent::Resize && m_drawnLook &&
        !m_drawnLook->isDefault()) {
        if (drawnScale() != m_scale)
            layOut(drawnScale());
        else
            placeNotepad(m_form.options().probableLetters);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace letrano::app
