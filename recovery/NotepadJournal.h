// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Documents.h"
#include "notepad/EditListener.h"
#include "notepad/Notepad.h"
#include "recovery/JournalBatch.h"
#include "recovery/JournalSink.h"

namespace letrano::recovery {

// Keeps the notepad's journal: what each event changed in the text, with the caret,
// the document's name and whether it is modified, goes to the sink as the event ends.
// An event that changes none of them writes nothing, and so does a run that has only
// ever held an empty, untitled text.
class NotepadJournal final : private notepad::EditListener {
public:
    NotepadJournal(notepad::Notepad& notepad, const notepad::Documents& documents);
    ~NotepadJournal() override;
    NotepadJournal(const NotepadJournal&) = delete;
    NotepadJournal& operator=(const NotepadJournal&) = delete;

    // From now on the journal goes to `sink`; none keeps no journal.
    void use(JournalSink* sink);
    void afterEvent();
    // Everything journaled is on the disk when this returns.
    void flush();
    // The user decided about the text: the journal goes. Should the program go on,
    // the next change starts a new one with the whole text.
    void discard();

private:
    void textEdited(std::size_t at, std::size_t removed, std::string_view inserted) override;
    void textSet() override;

    notepad::Notepad& m_notepad;
    const notepad::Documents& m_documents;
    JournalSink* m_sink = nullptr;
    JournalBatch m_batch;
    bool m_changed = false;
    bool m_wholeText = true;
    // Whether this journal holds anything yet.
    bool m_started = false;
    bool m_shownModified = false;
    std::string m_shownPath = notepad::Documents::kUntitled;
};

} // namespace letrano::recovery
