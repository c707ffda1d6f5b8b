#pragma once

#include "notepad/DocumentPorts.h"

#include <QString>

class QWidget;

namespace letrano::app {

// The confirmation box and the file dialogs of the window, as real modal boxes;
// the timers go on behind them.
class QtDesktop final : public notepad::ConfirmationBox, public notepad::FileDialogs {
public:
    QtDesktop(QWidget* parent, QString documentsFolder);

    Answer ask(const std::string& message) override;
    std::optional<std::string> chooseToOpen() override;
    std::optional<std::string> chooseToSave() override;

private:
    std::optional<std::string> choose(bool saving);

    QWidget* m_parent;
    QString m_folder;
};

} // namespace letrano::app
