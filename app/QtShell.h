#pragma once

#include "form/Desktop.h"

#include <QString>

namespace letrano::app {

// Opens a document of the program's folder with the desktop's application for its
// type; when there is none, nothing happens and nothing is said.
class QtShell final : public form::Shell {
public:
    explicit QtShell(QString programFolder) : m_folder(std::move(programFolder)) {}
    void openDocument(const std::string& fileName) override;

private:
    QString m_folder;
};

} // namespace letrano::app
