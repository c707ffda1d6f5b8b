// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Speaker.h"
#include "form/Desktop.h"
#include "notepad/DocumentPorts.h"
#include "notepad/Fonts.h"

#include <deque>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace letrano::replay {

// The script needed an answer it did not queue.
class ScriptNeeds : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Confirmation boxes and file dialogs answered from the script's queues, each
// written as the line the user would see.
class ReplayDesktop final : public notepad::ConfirmationBox,
                            public notepad::FileDialogs,
                            public notepad::FontDialog,
                            public notepad::Printer,
                            public form::Shell,
                            public form::AboutBox,
                            public Speaker {
public:
    explicit ReplayDesktop(std::ostream& out) : m_out(out) {}

    void queueAnswer(Answer answer) { m_answers.push_back(answer); }
    // Nothing stands for a cancelled dialog.
    void queueChoice(std::optional<std::string> path) { m_choices.push_back(std::move(path)); }

    void queueFont(std::optional<notepad::FontChoice> font) { m_fonts.push_back(std::move(font)); }

    Answer ask(const std::string& message) override;
    std::optional<notepad::FontChoice> choose(const notepad::FontChoice& start) override;
    std::optional<std::string> chooseToOpen() override;

    // The default printer: each line drawn is written, then the end of the job.
    Orientation orientation() override { return m_orientation; }
    void setOrientation(Orientation orientation) override { m_orientation = orientation; }
    void beginDoc() override {}
    void setFont(int, const std::string&) override {}
    void textOut(int x, int y, std::string_view text) override;
    void endDoc() override;
    void abort() override {}

    // The voice: always there, answering at once; each text it starts to say is a line.
    std::optional<std::string> unavailable() const override { return std::nullopt; }
    bool waiting() const override { return false; }
    void say(const std::string& text) override;
    void stop() override {}
    void dropWaiting() override {}

    // The help document and the About box show nothing that a script could read.
    void openDocument(const std::string&) override {}
    void showModal() override {}
    std::optional<std::string> chooseToSave() override;

private:
    std::optional<std::string> choose(const char* kind);

    std::ostream& m_out;
    Orientation m_orientation = Orientation::Portrait;
    std::deque<Answer> m_answers;
    std::deque<std::optional<std::string>> m_choices;
    std::deque<std::optional<notepad::FontChoice>> m_fonts;
};

} // namespace letrano::replay
