// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/HelpWindow.h"
#include "form/Desktop.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace letrano::app {

// Opens a document of the program's resources folder with the desktop's application
// for its type; when the desktop has none, the program shows the document in a window
// of its own (HelpWindow), so that the help always opens.
class QtShell final : public form::Shell {
public:
    // Opens a file with an application of the desktop; false when none took it.
    using Opener = std::function<bool(const QString& path)>;

    // The reader window, made when first needed, belongs to `window`.
    QtShell(QString resourcesFolder, QWidget* window, Opener open);
    void openDocument(const std::string& fileName) override;

    // The program's own reader, once shown.
    HelpWindow* helpWindow() const { return m_help; }

private:
    QString m_folder;
    QWidget* m_window;
    Opener m_open;
    QPointer<HelpWindow> m_help;
};

} // namespace letrano::app
