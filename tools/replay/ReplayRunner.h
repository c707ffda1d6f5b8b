#pragma once

#include "core/ErrorBox.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "notepad/FileDocumentStore.h"
#include "scan/MaskPictureLoader.h"
#include "tools/replay/ReplayDesktop.h"
#include "tools/replay/ScriptLine.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <span>
#include <string_view>

namespace letrano::replay {

// Runs a script of user actions and timer ticks on the program's core, writing what
// the user would see, one line each.
class ReplayRunner final : private ErrorBox {
public:
    enum Exit { Completed = 0, BadScript = 2, MissingAnswer = 3 };

    ReplayRunner(scan::MaskPictureLoader& masks, std::ostream& out);

    // Starts the program as a real start does, with the settings file when one is
    // given (read now, written at close); prints nothing.
    void start(const std::optional<std::string>& settingsPath = std::nullopt);
    // Runs one script line; throws ScriptError when it cannot.
    void runLine(std::string_view line);
    // Runs a whole script; errors go to `err` as "line N: ...".
    int run(std::istream& script, std::ostream& err);

    form::MainForm& form() { return m_form; }

private:
    using Args = std::span<const Word>;
    using Command = void (ReplayRunner::*)(Args);
    struct CommandEntry {
        std::string_view name;
        Command run;
    };
    static std::span<const CommandEntry> commands();

    void showError(const std::string& text) override;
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
    void endProgram();

    std::ostream& m_out;
    ReplayDesktop m_desktop;
    notepad::FileDocumentStore m_files;
    form::MainForm m_form;
    form::EventDispatcher m_dispatcher;
    notepad::FixedWidthWrapper m_wrapper;
    bool m_ended = false;
};

} // namespace letrano::replay
