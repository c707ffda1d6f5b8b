// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/DocumentPorts.h"
#include "notepad/Fonts.h"
#include "notepad/Printer.h"
#include "masks/MaskPictureLoader.h"

#include <string>

namespace letrano::form {

// Opens a document of the program's folder with the desktop's application for it, or
// shows it in a window of the program's own when no application can.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void openDocument(const std::string& fileName) = 0;
};

// The About box, shown modally until the user closes it.
class AboutBox {
public:
    virtual ~AboutBox() = default;
    virtual void showModal() = 0;
};

// Everything of the desktop that the window's logic reaches: each a small port,
// implemented with Qt by the window and with fakes by the driver and the tests.
struct Desktop {
    scan::MaskPictureLoader& masks;
    notepad::ConfirmationBox& confirm;
    notepad::FileDialogs& dialogs;
    notepad::DocumentStore& files;
    notepad::FontDialog& fontDialog;
    notepad::Printer& printer;
    Shell& shell;
    AboutBox& about;
};

} // namespace letrano::form
