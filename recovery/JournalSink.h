// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/JournalBatch.h"

#include <functional>
#include <string>

namespace letrano::recovery {

// Where the journal of the notepad goes.
class JournalSink {
public:
    virtual ~JournalSink() = default;
    // One event's changes, to be made durable soon.
    virtual void write(JournalBatch batch) = 0;
    // Returns once everything written so far is on the disk.
    virtual void flush() = 0;
    // A clean end: the user decided about the text, and the journal goes.
    virtual void discard() = 0;
    // Told when keeping the journal starts failing: its cause in the user's words. Told
    // again only after the journal caught up in between.
    virtual void setFailureHandler(std::function<void(const std::string&)> handler) = 0;
    // Told when, after a failure was told, everything written so far is on the disk.
    virtual void setCaughtUpHandler(std::function<void()> handler) = 0;
};

} // namespace letrano::recovery
