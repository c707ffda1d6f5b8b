// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorBox.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "notepad/FileDocumentStore.h"
#include "masks/MaskPictureLoader.h"
#include "tools/replay/FakeDestinations.h"
#include "tools/replay/ReplayDesktop.h"
#include "tools/replay/ScriptLine.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <utility>

namespace letrano::replay {

// Runs a script of user actions and timer ticks on the program's core, writing what
// the user would see, one line each.
class ReplayRunner final : private ErrorBox {
public:
    enum Exit { Completed = 0, BadScript = 2, MissingAnswer = 3 };

    ReplayRunner(scan::MaskPictureLoader& masks, std::ostream& out);

    // `journalFolder`: where the notepad's journal lies when no settings file is given
    // (beside it otherwise).
    ReplayRunner(scan::MaskPictureLoader& masks, std::ostream& out, std::string journalFolder);
    ~ReplayRunner() override;

    // Starts the program as a real start does, with the settings file when one is
    // given (read now, written at close); prints nothing.
    void start(const std::optional<std::string>& settingsPath = std::nullopt);
    // The character model the program reads at each start (for the probable letters and
    // "Clavier adaptatif"), before start.
    void useCharModelFile(std::string path) { m_charModelPath = std::move(path); }
    // Runs one script line; throws ScriptError when it cannot.
    void runLine(std::string_view line);
    // Runs a whole script; errors go to `err` as "line N: ...".
    int run(std::istream& script, std::ostream& err);

    form::MainForm& form();

private:
    using Args = std::span<const Word>;
    using Command = void (ReplayRunner::*)(Args);
    struct CommandEntry {
        std::string_view name;
        Command run;
    };
    static std::span<const CommandEntry> commands();

    void showError(const std::string& text) override;
    form::EventDispatcher& dispatcher();
    void event(void (form::MainForm::*handler)());

    void tick(Args args);
    void wait(Args args);
    void click(Args args);
    void dblclick(Args args);
    // The switch's own commands: its halves, the keys, the right button, the settings.
    void mousedown(Args args);
    void mouseup(Args args);
    void key(Args args);
    void switchSetting(Args args);
    void press(Args args);
    void menu(Args args);
    void speed(Args args);
    void text(Args args);
    void type(Args args);
    void caret(Args args);
    void focus(Args args);
    void width(Args args);
    void boxEdit(Args args, void (form::MainForm::*handler)(std::string_view),
                 std::string_view usage);
    void keyfont(Args args);
    void font(Args args);
    void size(Args args);
    void fontdialog(Args args);
    void answer(Args args);
    void choose(Args args);
    void close(Args args);
    // The program's end from outside, and its new start.
    void crash(Args args);
    void terminate(Args args);
    void restart(Args args);
    void endProgram();
    // Other applications' fields, and what the program kept of its sends.
    void destination(Args args);
    void destinationGone(Args args);
    void focusElsewhere(Args args);
    void received(Args args);
    void sent(Args args);
    void putback(Args args);
    // The ready phrases.
    void phrasesFile(Args args);
    // Whether the line is the one command that runs after the program ended.
    static bool isRestart(std::string_view line);

    // One run of the program, from its start to its end.
    struct Program;

    std::ostream& m_out;
    scan::MaskPictureLoader& m_masks;
    std::string m_journalFolder;
    std::optional<std::string> m_settingsPath;
    std::optional<std::string> m_charModelPath;
    ReplayDesktop m_desktop;
    FakeDestinations m_destinations;
    notepad::FileDocumentStore m_files;
    notepad::FixedWidthWrapper m_wrapper;
    std::unique_ptr<Program> m_program;
    bool m_ended = false;
};

} // namespace letrano::replay
