// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace letrano::notepad {

// The confirmation box: "Confirmation", the question icon, "&Oui" (the default),
// "&Non" and "Annuler" (also Escape and the close button).
class ConfirmationBox {
public:
    enum class Answer { Oui, Non, Annuler };
    virtual ~ConfirmationBox() = default;
    virtual Answer ask(const std::string& message) = 0;
};

// The open and save dialogs ("Fichiers texte|*.TXT", extension TXT, starting in the
// folder Textes beside the program): the chosen full path, or nothing when cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> chooseToOpen() = 0;
    virtual std::optional<std::string> chooseToSave() = 0;
};

// Where documents are read and written; failures come as letrano::Failure with the
// text the user sees.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;
    virtual std::string read(const std::string& path) = 0;
    virtual void write(const std::string& path, std::string_view bytes) = 0;
    virtual bool exists(const std::string& path) = 0;
};

} // namespace letrano::notepad
