// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Documents.h"
#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"
#include "phrases/PhraseStore.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "stats/WritingStats.h"
#include "voice/Voice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace letrano::phrases {

// "Phrases": ready phrases the user says or types in a few presses. "phrases" brings
// up the groups (straight the phrases when there is one group), then the chosen
// group's phrases; a phrase chosen is typed as a chosen word is, or said at once with
// "Dire les phrases"; "garder" keeps the sentence of the caret as a new phrase of the
// group.
class Phrases {
public:
    Phrases(scan::KeyboardState& keyboard, scan::ScanOptions& options,
            notepad::Notepad& notepad, notepad::NotepadEditor& editor,
            notepad::Documents& documents, scan::Voice& voice, scan::WritingStats& stats);

    void Phrases1Click();
    void Direlesphrases1Click();
    // The options as the settings file holds them, at the window's creation.
    void setOptions(bool on, bool say);
    // Where the phrases are kept; read when the option is ticked, else when it first is.
    void usePath(std::optional<std::string> path);

    // "phrases" pressed.
    void open();
    // A press on an entry of the page.
    void pagePressed(int position);

    const std::vector<PhraseGroup>& groups();
    // The dialog's phrases, written at once; false when they could not be written
    // (the title tells why, and they are kept for this run).
    bool setGroups(std::vector<PhraseGroup> groups);
    // The group "garder" keeps into, and whose phrases "phrases" shows first.
    std::size_t currentGroup() const { return m_group; }
    // A phrases file put in place of the one in use (the driver's and the tests').
    void reload();

private:
    void load();
    void showKeys();
    void showGroups();
    void showGroup(std::size_t group);
    // The items from m_first on, with "suite" where more follow.
    void showItems(bool ofGroups, const std::vector<std::string>& items);
    void choose(const std::string& phrase);
    void keep();
    void closePage();
    void tell(const std::string& notice);

    scan::KeyboardState& m_keyboard;
    scan::ScanOptions& m_options;
    notepad::Notepad& m_notepad;
    notepad::NotepadEditor& m_editor;
    notepad::Documents& m_documents;
    scan::Voice& m_voice;
    scan::WritingStats& m_stats;
    std::optional<std::string> m_path;
    PhraseStore m_store;
    bool m_loaded = false;
    std::size_t m_group = 0;
    // The first item the page shows, of the groups or of the group's phrases.
    std::size_t m_first = 0;
    // The items that the page pages through.
    std::vector<std::string> m_items;
};

} // namespace letrano::phrases
