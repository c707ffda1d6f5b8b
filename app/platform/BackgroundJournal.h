// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/JournalFile.h"
#include "recovery/JournalSink.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace letrano::app {

// Writes the journal on a thread of its own, so that a press never waits for the
// disk: each event's changes reach the file within the time the disk takes to flush
// them, the events that came meanwhile in one flush. The thread starts with the first
// change and sleeps while nothing changes.
class BackgroundJournal final : public recovery::JournalSink {
public:
    explicit BackgroundJournal(recovery::JournalFile& file);
    // Whatever was handed over is written first.
    ~BackgroundJournal() override;
    BackgroundJournal(const BackgroundJournal&) = delete;
    BackgroundJournal& operator=(const BackgroundJournal&) = delete;

    void write(recovery::JournalBatch batch) override;
    void flush() override;
    void discard() override;
    // The handlers run on the journal's thread.
    void setFailureHandler(std::function<void(const std::string&)> handler) override;
    void setCaughtUpHandler(std::function<void()> handler) override;

private:
    void run();

    recovery::JournalFile& m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<recovery::JournalBatch> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace letrano::app
