// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/BackgroundJournal.h"

#include <utility>

namespace letrano::app {

// Hands batches from callers to one thread that writes them to m_file. write() queues a batch and
// wakes run(), which takes the whole queue at once; m_mutex guards the queue and both flags, and
// flush() and discard() wait on m_idle until the queue is empty and m_busy is false.
BackgroundJournal::BackgroundJournal(recovery::JournalFile& file) : m_file(file) {}

BackgroundJournal::~BackgroundJournal() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundJournal::write(recovery::JournalBatch batch) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(batch));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

// A handler must not call this: m_busy stays true until m_file.write returns, so the journal's
// thread would wait for itself.
void BackgroundJournal::flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void BackgroundJournal::discard() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    // The thread waits for the next change meanwhile, so the file is this thread's.
    m_file.discard();
}

void BackgroundJournal::setFailureHandler(std::function<void(const std::string&)> handler) {
    const std::lock_guard lock(m_mutex);
    m_file.setFailureHandler(std::move(handler));
}

void BackgroundJournal::setCaughtUpHandler(std::function<void()> handler) {
    const std::lock_guard lock(m_mutex);
    m_file.setCaughtUpHandler(std::move(handler));
}

void BackgroundJournal::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Woken with an empty queue, the thread is stopping; batches still queued are written even
        // then.
        if (m_queue.empty())
            return;
        std::vector<recovery::JournalBatch> batches = std::move(m_queue);
        m_queue.clear();
        // Set before unlocking, it keeps flush() from returning while the queue is empty but its
        // batches are not yet written.
        m_busy = true;
        lock.unlock();
        m_file.write(std::move(batches));
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

} // namespace letrano::app
