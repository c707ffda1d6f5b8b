// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/DocumentEncoding.h"
#include "notepad/DocumentPorts.h"
#include "notepad/Notepad.h"

#include <functional>
#include <optional>
#include <string>

namespace letrano::notepad {

// The document behind the notepad: its path and the window caption, and the open,
// save and close commands with their questions. A user's text is never given up
// without the user's word: when a save the user asked for does not happen, the
// command that asked for it does not go on. A document is written back as it was
// read, in Windows-1252 or in UTF-8; a new one in Windows-1252.
class Documents {
public:
    static constexpr const char* kUntitled = "Sans titre";

    Documents(Notepad& notepad, ConfirmationBox& confirm, FileDialogs& dialogs,
              DocumentStore& store);

    const std::string& path() const { return m_path; }
    const std::string& caption() const { return m_caption; }
    void setCaptionHandler(std::function<void(const std::string&)> handler) {
        m_onCaption = std::move(handler);
    }

    // The document of that name; unless untitled, it is written as its file on disk is.
    void SetDocumentTitle(const std::string& name);
    // A word shown in the caption after the document's name, until the next title.
    void setNotice(std::string notice);
    // One more word after the one shown.
    void addNotice(const std::string& notice);
    const std::string& notice() const { return m_notice; }
    void LoadDocument(const std::string& path);
    // Asks to save a modified text; "Annuler", or a save that does not happen,
    // ends the calling command with a silent abort.
    void ConfirmSaveChanges();
    void ToolButton1Click(); // open
    // Returns whether the text was written.
    bool ToolButton2Click(); // save
    // Whether the window may close.
    bool FormCloseQuery();

private:
    void showName(const std::string& name);
    void showCaption();
    DocumentEncoding encodingToWrite();
    bool confirmed(const std::string& message);
    void write(const std::string& path);

    Notepad& m_notepad;
    ConfirmationBox& m_confirm;
    FileDialogs& m_dialogs;
    DocumentStore& m_store;
    std::string m_path = kUntitled;
    std::string m_caption = "Letrano";
    std::string m_notice;
    // Nothing while it is to be learnt from the document's file.
    std::optional<DocumentEncoding> m_encoding = DocumentEncoding::Cp1252;
    std::function<void(const std::string&)> m_onCaption;
};

} // namespace letrano::notepad
