// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdio>
#include <memory>

namespace letrano::app {

class MainWindow;

// For measurement only (bench/window_figures.sh); made only when the environment's
// LETRANO_PAINT_PROBE names a file. Each line written there is "KIND NANOSECONDS VALUE"
// on the monotonic clock: "down", "dblclick" and "up" for the mouse buttons on the
// window and "paint" as a paint of the notepad ends, each with the notepad's length in
// characters, so that a press can be matched with the paint that shows what it typed;
// "frame" as the window ends painting a frame (every widget it changed, the keys laid
// out anew among them, and the frame sent), with the same length; "step" for each scan
// step, with how late it came in microseconds.
// LETRANO_PAINT_PROBE_TEXT, read only with the probe, names a document put into the
// notepad once the window is shown, so that the presses land on a long text.
class PaintProbe : public QObject {
public:
    static std::unique_ptr<PaintProbe> fromEnvironment(MainWindow& window);

    PaintProbe(std::FILE* log, MainWindow& window);
    ~PaintProbe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write(const char* kind, long long value);
    long long notepadLength() const;

    std::FILE* m_log;
    MainWindow& m_window;
    bool m_inFrame = false;
};

} // namespace letrano::app
