// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/PaintProbe.h"

#include "app/window/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace letrano::app {

std::unique_ptr<PaintProbe> PaintProbe::fromEnvironment(MainWindow& window) {
    const char* logName = std::getenv("LETRANO_PAINT_PROBE");
    if (logName == nullptr || *logName == '\0')
        return nullptr;
    std::FILE* log = std::fopen(logName, "w");
    if (log == nullptr) {
        std::perror(logName);
        return nullptr;
    }
    auto probe = std::make_unique<PaintProbe>(log, window);
    // Once shown: showing the window starts with an empty notepad.
    if (const char* text = std::getenv("LETRANO_PAINT_PROBE_TEXT")) {
        QTimer::singleShot(0, &window, [&window, path = std::string(text)] {
            window.run([&] { window.form().documents().LoadDocument(path); });
        });
    }
    return probe;
}

PaintProbe::PaintProbe(std::FILE* log, MainWindow& window) : m_log(log), m_window(window) {
    m_window.notepad()->setPaintProbe([this] { write("paint", notepadLength()); });
    m_window.timers().setScanLatenessProbe([this](std::int64_t us) { write("step", us); });
    // Only the window's own events, once it has its native window: a filter on the
    // whole application would cost every widget's every event.
    QTimer::singleShot(0, this, [this] {
        if (QWindow* handle = m_window.windowHandle())
            handle->installEventFilter(this);
        m_window.installEventFilter(this);
    });
}

PaintProbe::~PaintProbe() {
    if (QWindow* handle = m_window.windowHandle())
        handle->removeEventFilter(this);
    m_window.removeEventFilter(this);
    m_window.notepad()->setPaintProbe(nullptr);
    m_window.timers().setScanLatenessProbe(nullptr);
    std::fclose(m_log);
}

bool PaintProbe::eventFilter(QObject* watched, QEvent* event) {
    // A frame is painted as the window's widget handles its update request: handled
    // here, its end is known.
    if (watched == &m_window) {
        if (event->type() != QEvent::UpdateRequest || m_inFrame)
            return false;
        m_inFrame = true;
        QCoreApplication::sendEvent(watched, event);
        m_inFrame = false;
        write("frame", notepadLength());
        return true;
    }
    // The window gets the buttons' events before any widget handles them.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        write("down", notepadLength());
        break;
    case QEvent::MouseButtonDblClick:
        write("dblclick", notepadLength());
        break;
    case QEvent::MouseButtonRelease:
        write("up", notepadLength());
        break;
    default:
        break;
    }
    return false;
}

long long PaintProbe::notepadLength() const {
    return m_window.notepad()->document()->characterCount();
}

void PaintProbe::write(const char* kind, long long value) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(m_log, "%s %lld %lld\n", kind, static_cast<long long>(ns), value);
    // The measuring script reads the steps as they come.
    std::fflush(m_log);
}

} // namespace letrano::app
