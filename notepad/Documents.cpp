// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Documents.h"

#include "core/Failure.h"

#include <utility>

namespace letrano::notepad {

namespace {

std::string withPath(const char* before, const std::string& path, const char* after) {
    return before + path + after;
}

// A character the notepad cannot hold is told as any other reason a file does not open.
DecodedDocument decoded(const std::string& path, std::string bytes) {
    try {
        return decodeDocument(std::move(bytes));
    } catch (const Failure& failure) {
        throw Failure(withPath("Impossible d'ouvrir le fichier \"", path, "\". ") + failure.what());
    }
}

} // namespace

Documents::Documents(Notepad& notepad, ConfirmationBox& confirm, FileDialogs& dialogs,
                     DocumentStore& store)
    : m_notepad(notepad), m_confirm(confirm), m_dialogs(dialogs), m_store(store) {}

void Documents::SetDocumentTitle(const std::string& name) {
    if (name == kUntitled)
        m_encoding = DocumentEncoding::Cp1252;
    else
        m_encoding.reset();
    showName(name);
}

void Documents::showName(const std::string& name) {
    m_path = name;
    m_notice.clear();
    showCaption();
}

void Documents::setNotice(std::string notice) {
    if (notice == m_notice)
        return;
    m_notice = std::move(notice);
    showCaption();
}

void Documents::addNotice(const std::string& notice) {
    if (notice.empty())
        return;
    setNotice(m_notice.empty() ? notice : m_notice + " - " + notice);
}

void Documents::showCaption() {
    // The caption shows the file name alone: what follows the last "\", "/" or ":".
    const std::size_t cut = m_path.find_last_of("\\/:");
    std::string caption =
        "Letrano - " + (cut == std::string::npos ? m_path : m_path.substr(cut + 1));
    if (!m_notice.empty())
        caption += " - " + m_notice;
    if (caption == m_caption)
        return;
    m_caption = std::move(caption);
    if (m_onCaption)
        m_onCaption(m_caption);
}

void Documents::LoadDocument(const std::string& path) {
    const DecodedDocument document = decoded(path, m_store.read(path));
    m_notepad.setTextThroughLines(document.text);
    showName(path);
    m_encoding = document.encoding;
    m_notepad.setModified(false);
}

void Documents::ConfirmSaveChanges() {
    if (!m_notepad.modified())
        return;
    const auto answer =
        m_confirm.ask(withPath("Enregistrer les modifications dans ", m_path, "?"));
    if (answer == ConfirmationBox::Answer::Annuler)
        throw SilentAbort();
    // The user asked to keep the text: without the save, nothing may replace it.
    if (answer == ConfirmationBox::Answer::Oui && !ToolButton2Click())
        throw SilentAbort();
}

void Documents::ToolButton1Click() {
    ConfirmSaveChanges();
    const auto chosen = m_dialogs.chooseToOpen();
    if (!chosen)
        return;
    LoadDocument(*chosen);
}

bool Documents::ToolButton2Click() {
    if (m_path != kUntitled) {
        if (m_notepad.modified() &&
            !confirmed(withPath("Enregistrer les modifications dans ", m_path, "?")))
            return false;
        write(m_path);
        m_notepad.setModified(false);
        return true;
    }
    const auto chosen = m_dialogs.chooseToSave();
    if (!chosen)
        return false;
    if (m_store.exists(*chosen) && !confirmed(withPath("", *chosen, " existe déjà. Ecraser ?")))
        return false;
    write(*chosen);
    showName(*chosen);
    m_notepad.setModified(false);
    return true;
}

bool Documents::FormCloseQuery() {
    // A save that fails goes on to the error box: the window stays open and the user
    // learns why, rather than seeing nothing happen.
    try {
        ConfirmSaveChanges();
    } catch (const SilentAbort&) {
        return false;
    }
    return true;
}

bool Documents::confirmed(const std::string& message) {
    return m_confirm.ask(message) == ConfirmationBox::Answer::Oui;
}

DocumentEncoding Documents::encodingToWrite() {
    if (m_encoding)
        return *m_encoding;
    // A name given back after an unclean end: the file tells, as it would at an open.
    m_encoding = DocumentEncoding::Cp1252;
    try {
        if (m_store.exists(m_path))
            m_encoding = encodingOf(m_store.read(m_path));
    } catch (const Failure&) {
    }
    return *m_encoding;
}

void Documents::write(const std::string& path) {
    m_store.write(path, encodeDocument(m_notepad.text(), encodingToWrite()));
}

} // namespace letrano::notepad
