// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/NotepadJournal.h"

namespace letrano::recovery {

NotepadJournal::NotepadJournal(notepad::Notepad& notepad, const notepad::Documents& documents)
    : m_notepad(notepad), m_documents(documents) {
    // The notepad keeps a pointer to this object until the destructor takes it back, so the
    // notepad must outlive it.
    m_notepad.setEditListener(this);
}

NotepadJournal::~NotepadJournal() { m_notepad.setEditListener(nullptr); }

void NotepadJournal::use(JournalSink* sink) {
    m_sink = sink;
    // A new sink has none of the text, so edits alone would have nothing to apply to. Nothing is
    // written yet: that waits for an `afterEvent` that sees a change.
    m_wholeText = true;
    m_started = false;
    m_batch = {};
}

void NotepadJournal::textEdited(std::size_t at, std::size_t removed, std::string_view inserted) {
    m_changed = true;
    // The whole text, taken as the event ends, holds this change already.
    if (!m_wholeText)
        m_batch.edits.push_back({at, removed, std::string(inserted)});
}

void NotepadJournal::textSet() {
    m_changed = true;
    m_wholeText = true;
    // Edits are encoded after the whole text, so any left here would be applied to it a second
    // time.
    m_batch.edits.clear();
}

void NotepadJournal::afterEvent() {
    const bool modified = m_notepad.modified();
    const std::string& path = m_documents.path();
    if (!m_changed && modified == m_shownModified && path == m_shownPath)
        return;
    m_changed = false;
    m_shownModified = modified;
    m_shownPath = path;
    // Without a sink `m_wholeText` stays true, so `textEdited` piles up no edits meanwhile.
    if (!m_sink)
        return;
    if (m_wholeText) {
        // Nothing yet worth keeping: the journal begins with the first text there is.
        if (!m_started && m_notepad.text().empty() && !modified &&
            path == notepad::Documents::kUntitled)
            return;
        m_started = true;
        m_batch.wholeText = m_notepad.text();
        m_wholeText = false;
    }
    m_batch.selStart = static_cast<std::size_t>(m_notepad.selStart());
    m_batch.selLength = static_cast<std::size_t>(m_notepad.selLength());
    m_batch.modified = modified;
    m_batch.path = path;
    m_sink->write(std::move(m_batch));
    // A moved-from optional still counts as holding a value; without this reset the next batch
    // would carry a whole text again.
    m_batch = {};
}

void NotepadJournal::flush() {
    if (m_sink)
        m_sink->flush();
}

void NotepadJournal::discard() {
    // The shown path and modified flag are kept, so the discard by itself does not make the next
    // `afterEvent` write.
    m_batch = {};
    m_wholeText = true;
    m_started = false;
    if (m_sink)
        m_sink->discard();
}

} // namespace letrano::recovery
