// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/JournalReader.h"
#include "recovery/JournalSink.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace letrano::recovery {

// The journal on disk, each event's changes appended and flushed to the disk before
// `write` returns. The file is locked while a program owns it: a second program on the
// same folders takes the next free name ("letrano-2.JOURNAL" beside "letrano.JOURNAL"),
// so that two never write into one journal, and a journal whose program ended is
// nobody's until a start gives it back. A whole text written anew starts the file over,
// and the file is compacted into one text once its changes outgrow it. A link in a
// journal's place is never followed: a start renames it aside.
class JournalFile final : public JournalSink {
public:
    // Names a program may take, "letrano.JOURNAL" and "letrano-2.JOURNAL" onwards.
    static constexpr int kNames = 9;
    // The changes a journal holds before it is compacted: at least this, and at least
    // twice its last whole text, so that the work of compacting stays in proportion.
    static constexpr std::size_t kCompactFloor = 1u << 20;

    // What a start found: what the journal gave back, and where one that could not be
    // read was set aside (empty when none was).
    struct Found {
        JournalReading reading;
        std::string setAsideAs;
        // The name a link found in a journal's place has now: renamed aside, or its own
        // when it could not be.
        std::string linkSetAsideAs;
        // A journal this program could not open, left as it is for a later start to
        // give back, and why it could not.
        std::string unopened;
        std::string unopenedCause;
    };

    explicit JournalFile(std::string path, std::size_t maxText);
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // The first journal that no running program owns and that gives something back;
    // it becomes this program's. One that cannot be read at all is renamed aside and
    // this program starts a new one; an empty one is removed; one that cannot be
    // opened is left alone. What the compactions of programs killed meanwhile left
    // goes first.
    Found recover();

    void write(JournalBatch batch) override;
    // Several events at once, flushed to the disk once: what came before the last
    // whole text among them is left out.
    void write(std::vector<JournalBatch> batches);
    void flush() override {}
    void discard() override;
    void setFailureHandler(std::function<void(const std::string&)> handler) override {
        m_onFailure = std::move(handler);
    }
    void setCaughtUpHandler(std::function<void()> handler) override {
        m_onCaughtUp = std::move(handler);
    }

    // The journal this program owns; empty until it owns one.
    const std::string& path() const { return m_ownPath; }
    // The name of the n-th journal (from 1).
    std::string nameOf(int n) const;

private:
    void removeLeftovers() const;
    void keep(std::vector<JournalBatch> batches);
    bool claim();
    bool append(const std::string& bytes);
    bool rewrite(const std::string& bytes);
    void compactIfDue();
    void failed(int error);
    void release();

    std::string m_path;
    std::size_t m_maxText;
    int m_fd = -1;
    std::string m_ownPath;
    std::size_t m_size = 0;
    std::size_t m_wholeSize = 0;
    // Records not on the disk yet, after a failure: written with the next event.
    std::string m_unwritten;
    // Whether the failure to keep the journal was told and not yet made good, and
    // whether the write under way failed.
    bool m_failureTold = false;
    bool m_failedNow = false;
    std::function<void(const std::string&)> m_onFailure;
    std::function<void()> m_onCaughtUp;
};

} // namespace letrano::recovery
