#include "app/MainWindow.h"

#include "app/Cp1252Text.h"
#include "app/DesktopApplications.h"
#include "app/QtFontChoice.h"
#include "app/SwitchSettingsDialog.h"
#include "form/MenuCommands.h"
#include "notepad/FontFamilies.h"
#include "scan/ScanTables.h"
#include "settings/SettingsFile.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace letrano::app {

namespace {

using Handler = form::MenuHandler;
using Press = ClickArea::Press;

// The window's outer frame, decorations included.
constexpr QSize kOuterSize(800, 600);

// Whether the core's text differs from the one the window last showed, which it then
// becomes: most scan steps change few texts, and an unchanged one costs neither a
// conversion nor a call into Qt.
bool changed(std::string& shown, std::string_view now) {
    if (shown == now)
        return false;
    shown = now;
    return true;
}

QLabel* makeLabel(QWidget* parent, const char* text, int left, int top, int width, int height) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(left, top, width, height);
    // The desktop's font may be wider than the one the places were made for.
    label->adjustSize();
    // Presses and pointer moves on a label are nobody's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// The switch a press on a bare surface works: the left button selects, its second
// press of a quick pair is the gesture, the right button steps.
void switchDown(form::MainForm& form, Press press) {
    switch (press) {
    case Press::Left:
        form.selectSwitchDown();
        break;
    case Press::DoubleClick:
        form.doubleClickDown();
        break;
    case Press::Right:
        form.stepSwitchDown();
        break;
    }
}

// A double-click ends as the left button comes up.
void switchUp(form::MainForm& form, Press press) {
    if (press == Press::Right)
        form.stepSwitchUp();
    else
        form.selectSwitchUp();
}

// A program run from `folder`, its settings file beside it, named after it.
settings::ProgramPaths portablePaths(const QString& folder) {
    settings::ProgramPaths paths;
    paths.resources = folder.toStdString();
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
      m_about(this),
      m_statistics(QString::fromStdString(paths.modules),
                   QString::fromStdString(paths.dataFolder + "/letrano-statistiques.sqlite"),
                   QDateTime::currentDateTime(),
                   [this](const std::string& text) { m_errors.showError(text); }),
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
    m_form.useStatisticsSink(m_statistics);
    if (paths.installed)
        m_form.useDataFolder(paths.dataFolder);
    m_dispatcher.dispatch(
        [&] { m_form.FormCreate(settings::readSettings(settingsPath), settingsPath); });
    setWindowTitle(QString::fromStdString(m_form.caption()));
    m_menu = new MainMenu(this, [this](std::string_view name) { chooseMenuItem(name); });
    setMenuBar(m_menu);
    // Whether there is a voice is asked only when the user looks for it.
    connect(m_menu->optionsMenu(), &QMenu::aboutToShow, this,
            [this] { m_menu->showVoice(m_form.voice().unavailable()); });
    connect(&m_speaker, &QtSpeaker::finished, this,
            [this] { run([this] { m_form.speechEnded(); }); });
    buildSurface();
    connectEvents(application);
    resize(kOuterSize);
    centreOnScreen();
    refresh();
    m_timers.reschedule();
}

MainWindow::~MainWindow() {
    // The widgets' own teardown moves the focus; this window can no longer follow it.
    disconnect(m_focusFollower);
    m_application.removeEventFilter(&m_switchKeys);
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
    m_lowerBox->setGeometry(8, 296, 65, 21);
    m_lowerBox->setAccessibleName(QStringLiteral("Élément balayé, minuscules"));
    m_notepad = new NotepadView(m_form.notepad(), m_surface);
    m_notepad->setGeometry(8, 328, 777, 209);
    m_notepad->setAccessibleName(QStringLiteral("Texte"));
    m_speedBar = new QSlider(Qt::Horizontal, m_surface);
    m_speedBar->setAccessibleName(QStringLiteral("Balayage"));
    m_speedBar->setGeometry(0, 248, 161, 45);
    m_speedBar->setRange(scan::SpeedControl::kMinimum, scan::SpeedControl::kMaximum);
    m_speedBar->setValue(scan::SpeedControl::kDesignPosition);
    m_speedBar->setTickPosition(QSlider::TicksBelow);
    m_speedBar->setTickInterval(1);
    m_speedBar->setPageStep(1);
    m_speedBar->setAttribute(Qt::WA_NoMousePropagation);
    m_panel = new KeyboardPanel(m_surface);
    m_panel->setGeometry(160, 56, 625, 241);
    m_panel->setAttribute(Qt::WA_NoMousePropagation);
    // In the band between the keyboard and the notepad, right of the scan boxes.
    m_wordStrip = new WordStripView(m_surface);
    m_wordStrip->setGeometry(80, 300, 705, 25);
    m_wordStrip->setAttribute(Qt::WA_NoMousePropagation);
    m_keyboardFontBox = new QComboBox(m_surface);
    m_keyboardFontBox->setEditable(true);
    // Each keystroke is a change of its own: nothing completes what the user types.
    m_keyboardFontBox->setCompleter(nullptr);
    m_keyboardFontBox->setGeometry(8, 208, 145, 21);
    nameEditableBox(m_keyboardFontBox, QStringLiteral("Police du clavier"));
    m_keyboardFontBox->setAttribute(Qt::WA_NoMousePropagation);
    m_upperBox = new ScanBox(m_surface);
    m_upperBox->setGeometry(8, 296, 65, 21);
    m_upperBox->setAccessibleName(QStringLiteral("Élément balayé, majuscules"));
    m_restZone = new RestZone(m_surface);
    m_restZone->setGeometry(8, 56, 145, 129);
    m_restZone->setAttribute(Qt::WA_NoMousePropagation);

    // A label names its control for a screen reader too.
    makeLabel(m_surface, "Police du clavier", 8, 192, 78, 13)->setBuddy(m_keyboardFontBox);
    makeLabel(m_surface, "Balayage", 8, 232, 44, 13)->setBuddy(m_speedBar);
    m_phaseLabel = makeLabel(m_surface, "Label4", 168, 304, 32, 13);
    m_phaseLabel->hide();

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

void MainWindow::connectEvents(QApplication& application) {
    using form::MainForm;
    auto handler = [this](Handler h) { return [this, h] { run([this, h] { (m_form.*h)(); }); }; };
    // The bare surfaces that work the switches, and the presses each takes: the rest
    // zone has no double-click (its quick pair is two presses), and the toolbar has
    // nothing else.
    struct SwitchSurface {
        ClickArea* area;
        std::vector<Press> takes;
    };
    const std::array<SwitchSurface, 5> switchSurfaces = {{
        {m_surface, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_panel, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_wordStrip, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_restZone, {Press::Left, Press::Right}},
        {m_toolBar, {Press::DoubleClick}},
    }};
    for (const SwitchSurface& surface : switchSurfaces) {
        auto takes = [presses = surface.takes](Press press) {
            return std::ranges::count(presses, press) > 0;
        };
        connect(surface.area, &ClickArea::pressed, this, [this, takes](Press press) {
            if (takes(press))
                run([this, press] { switchDown(m_form, press); });
        });
        connect(surface.area, &ClickArea::released, this, [this, takes](Press press) {
            if (takes(press))
                run([this, press] { switchUp(m_form, press); });
        });
    }
    connect(m_surface, &ClickArea::pointerMoved, this, handler(&MainForm::FormMouseMove));
    connect(m_restZone, &ClickArea::pointerMoved, this, handler(&MainForm::Panel2MouseMove));
    auto keyPress = [this](int key) { run([this, key] { m_form.KeyButtonPress(key); }); };
    connect(m_panel, &KeyboardPanel::keyClicked, this, keyPress);
    connect(m_wordStrip, &WordStripView::keyClicked, this, keyPress);
    connect(m_lowerBox, &ScanBox::entryPicked, this, [this](int step) {
        const int index = m_form.keyboard().position + step;
        run([this, index] { m_form.ComboBox1Change(index); });
    });
    // The change runs on every move of the user, also one that keeps the position.
    connect(m_speedBar, &QSlider::actionTriggered, this, [this] {
        QTimer::singleShot(0, this, [this] {
            run([this] { m_form.speed().userMoves(m_speedBar->value()); });
        });
    });
    connect(m_notepad, &NotepadView::userEdited, this,
            [this](std::size_t pos, std::size_t removed, const std::string& inserted) {
                run([&] { m_form.notepad().userEdit(pos, removed, inserted); });
            });
    connect(m_notepad, &NotepadView::userSelected, this,
            [this](std::size_t start, std::size_t length) {
                run([&] {
                    m_form.notepad().setSelStart(static_cast<notepad::Offset>(start));
                    if (length > 0)
                        m_form.notepad().setSelLength(static_cast<notepad::Offset>(length));
                });
            });
    // A toolbar button runs the command of its menu item.
    connect(m_toolBar, &ToolBar::buttonClicked, this, [this](int index) {
        static constexpr std::array<std::string_view, 4> kItems = {"Ouvrir1", "Enregistrer1",
                                                                   "Imprimer1", "Modedemploi1"};
        chooseMenuItem(kItems[static_cast<std::size_t>(index)]);
    });
    // An edit of a font box is a change, each keystroke and each pick.
    auto boxEdit = [this](void (form::MainForm::*h)(std::string_view)) {
        return [this, h](const QString& text) {
            const std::string bytes = toCp1252(text).value_or(text.toStdString());
            run([this, h, &bytes] { (m_form.*h)(bytes); });
        };
    };
    connect(m_keyboardFontBox, &QComboBox::editTextChanged, this,
            boxEdit(&MainForm::ComboBox2Change));
    connect(m_toolBar->fontBox(), &QComboBox::editTextChanged, this,
            boxEdit(&MainForm::ComboBox4Change));
    connect(m_toolBar->sizeBox(), &QComboBox::editTextChanged, this,
            boxEdit(&MainForm::ComboBox5Change));
    m_focusFollower = connect(&application, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { followFocus(now); });
    application.installEventFilter(&m_switchKeys);
}

void MainWindow::chooseMenuItem(std::string_view name) {
    if (const form::MenuHandler handler = form::menuCommand(name)) {
        run([this, handler] { (m_form.*handler)(); });
        return;
    }
    if (name == "Statistiques1") {
        showStatistics();
        return;
    }
    if (name == "Rglagesducontacteur1") {
        chooseSwitchSettings();
        return;
    }
    if (name == "Quitter1") {
        bool ends = false;
        run([this, &ends] { ends = m_form.Quitter1Click(); });
        if (ends) {
            m_quitting = true;
            m_application.quit();
        }
    }
}

void MainWindow::chooseSwitchSettings() {
    SwitchSettingsDialog dialog(m_form.switchSettings(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const scan::SwitchSettings chosen = dialog.settings();
    run([&] { m_form.setSwitchSettings(chosen); });
}

void MainWindow::showStatistics() { m_statistics.showWindow(this); }

void MainWindow::run(const std::function<void()>& handler) {
    // The event happens now: what was due before it comes first.
    m_timers.catchUp();
    m_dispatcher.dispatch(handler);
    refresh();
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
    bool closes = false;
    run([this, &closes] {
        if (!m_form.FormCloseQuery())
            return;
        m_form.FormClose();
        closes = true;
    });
    if (closes)
        event->accept();
    else
        event->ignore();
}

void MainWindow::centreOnScreen() {
    // For a window, the position is that of its outer frame.
    const QRect area = screen()->geometry();
    move(area.x() + (area.width() - kOuterSize.width()) / 2,
         area.y() + (area.height() - kOuterSize.height()) / 2);
}

void MainWindow::fitFrame() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;
    m_frameFitted = true;
    resize(kOuterSize.shrunkBy(frame));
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
    // The toolbar spans the top edge; everything else keeps its place and size.
    m_toolBar->setGeometry(0, 0, m_surface->width(), 40);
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
        m_notepad->setTextColour(qtColour(fonts.memo()));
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
    m_panel->draw(keyboard);
    m_wordStrip->draw(keyboard, m_form.options());
    // Only what changed is set again, and the box out of sight takes its text as it
    // comes back: a scan step lays out and repaints one text.
    const bool upperCase = keyboard.caseMode == scan::CaseMode::Upper;
    if ((!m_shown || !upperCase) && changed(m_shownTexts.lowerEntry, keyboard.lowerEntry()))
        m_lowerBox->setText(fromCp1252(m_shownTexts.lowerEntry));
    if ((!m_shown || upperCase) && changed(m_shownTexts.upperEntry, keyboard.upperEntry()))
        m_upperBox->setText(fromCp1252(m_shownTexts.upperEntry));
    if (m_shown) {
        m_lowerBox->setVisible(!upperCase);
        m_upperBox->setVisible(upperCase);
    }
    if (changed(m_shownTexts.phase, keyboard.phase))
        m_phaseLabel->setText(QString::fromStdString(keyboard.phase));
    m_menu->draw(m_form.options());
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
