// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/DocumentPorts.h"
#include "notepad/Fonts.h"
#include "settings/ProgramPaths.h"

#include <QString>

class QWidget;

namespace letrano::app {

// The confirmation box, the file dialogs and the font dialog of the window, as real modal boxes;
// the timers go on behind them.
class QtDesktop final : public notepad::ConfirmationBox,
                        public notepad::FileDialogs,
                        public notepad::FontDialog {
public:
    QtDesktop(QWidget* parent, settings::ProgramPaths paths);

    Answer ask(const std::string& message) override;
    std::optional<std::string> chooseToOpen() override;
    std::optional<std::string> chooseToSave() override;
    std::optional<notepad::FontChoice> choose(const notepad::FontChoice& start) override;
    // Where the open and save dialogs start, the documents folder.
    QString dialogFolder() const;

private:
    std::optional<std::string> choose(bool saving);

    QWidget* m_parent;
    settings::ProgramPaths m_paths;
};

} // namespace letrano::app
