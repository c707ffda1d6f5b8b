// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/ReplayRunner.h"

#include "form/MenuCommands.h"
#include "look/Look.h"
#include "notepad/OldVersions.h"
#include "recovery/JournalFile.h"

#include "settings/SettingsFile.h"
#include "tools/replay/PhraseLines.h"
#include "tools/replay/SendLines.h"
#include "tools/replay/StateLines.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

namespace letrano::replay {

namespace {

// Turns script lines into calls on the main form. run reads the lines and maps exceptions to exit
// codes; runLine looks the first word up among the printing commands, then among the others, many
// of which hand a lambda to the dispatcher. Some lambdas refer to the line's words or to locals,
// so dispatch has to run them before it returns. Program holds what one run owns, while the
// desktop, destinations, files and wrapper belong to the runner and outlive a restart. Once
// m_ended is set, run skips lines until a restart.
const std::string& text(std::span<const Word> args, std::string_view usage) {
    if (args.size() != 1 || !args[0].quoted)
        throw ScriptError("usage: " + std::string(usage));
    return args[0].text;
}

// The commands that print one line of what the window shows.
using LineOf = std::string (*)(form::MainForm&);
// The lambdas give the entries one type: sendingLine, for one, takes a const form, so its own
// address would not convert to LineOf.
constexpr std::array<std::pair<std::string_view, LineOf>, 12> kPrintedLines = {{
    {"dump", [](form::MainForm& form) { return dumpLine(form); }},
    {"captions", [](form::MainForm& form) { return captionsLine(form); }},
    {"options", [](form::MainForm& form) { return optionsLine(form); }},
    {"fonts", [](form::MainForm& form) { return fontsLine(form); }},
    {"words", [](form::MainForm& form) { return wordsLine(form); }},
    {"letters", [](form::MainForm& form) { return lettersLine(form); }},
    {"extras", [](form::MainForm& form) { return extrasLine(form); }},
    {"stats", [](form::MainForm& form) { return statsLine(form); }},
    {"sending", [](form::MainForm& form) { return sendingLine(form); }},
    {"look", [](form::MainForm& form) { return lookLine(form); }},
    {"phrases", [](form::MainForm& form) { return phrasesLine(form); }},
    {"adaptive", [](form::MainForm& form) { return adaptiveLine(form); }},
}};

// Held as 64-bit values to serve as bounds for integer(); a result within them fits an int, so the
// casts that follow lose nothing.
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();



} // namespace

// Member order matters: the dispatcher is built on the form, and the journal, whose handlers refer
// to the form, is destroyed before it.
struct ReplayRunner::Program {
    // Takes references to the runner's members, so those must be constructed before m_program, and
    // must live longer than it.
    Program(ReplayRunner& runner, std::int64_t now)
        : form(form::Desktop{runner.m_masks, runner.m_desktop, runner.m_desktop, runner.m_files,
                             runner.m_desktop, runner.m_desktop, runner.m_desktop,
                             runner.m_desktop}),
          dispatcher(form, runner) {
        // The clock goes on across a restart.
        form.clock().setNow(now);
        // The notepad gets a pointer to the runner's wrapper, so a width set by the script still
        // holds after a restart.
        form.notepad().setWrapper(&runner.m_wrapper);
        form.useSpeaker(runner.m_desktop);
        form.useDestinations(runner.m_destinations);
        // Sends are dated from the form's clock rather than the machine's, so a script prints the
        // same dates each time.
        form.sending().useDate([this] { return sendDate(form.clock().now()); });
    }

    form::MainForm form;
    form::EventDispatcher dispatcher;
    std::unique_ptr<recovery::JournalFile> journal;
};

// The first program starts its clock at 0. It is built here but not started: FormCreate and
// FormShow wait for start.
ReplayRunner::ReplayRunner(scan::MaskPictureLoader& masks, std::ostream& out,
                           std::string journalFolder)
    : m_out(out), m_masks(masks), m_journalFolder(std::move(journalFolder)), m_desktop(out),
      m_program(std::make_unique<Program>(*this, 0)) {}

// With an empty folder, start opens a journal only if the form itself names a path.
ReplayRunner::ReplayRunner(scan::MaskPictureLoader& masks, std::ostream& out)
    : ReplayRunner(masks, out, {}) {}

// Defined here because unique_ptr needs the complete Program type to delete it.
ReplayRunner::~ReplayRunner() = default;

form::MainForm& ReplayRunner::form() { return m_program->form; }

form::EventDispatcher& ReplayRunner::dispatcher() { return m_program->dispatcher; }

// The table is static, so the span returned stays valid after the call. A new command needs an
// entry here, and the array's size must grow with it.
std::span<const ReplayRunner::CommandEntry> ReplayRunner::commands() {
    static constexpr std::array<CommandEntry, 33> kCommands = {{
        {"tick", &ReplayRunner::tick},
        {"wait", &ReplayRunner::wait},
        {"click", &ReplayRunner::click},
        {"dblclick", &ReplayRunner::dblclick},
        {"mousedown", &ReplayRunner::mousedown},
        {"mouseup", &ReplayRunner::mouseup},
        {"key", &ReplayRunner::key},
        {"switch", &ReplayRunner::switchSetting},
        {"press", &ReplayRunner::press},
        {"menu", &ReplayRunner::menu},
        {"speed", &ReplayRunner::speed},
        {"text", &ReplayRunner::text},
        {"type", &ReplayRunner::type},
        {"caret", &ReplayRunner::caret},
        {"focus", &ReplayRunner::focus},
        {"width", &ReplayRunner::width},
        {"keyfont", &ReplayRunner::keyfont},
        {"font", &ReplayRunner::font},
        {"size", &ReplayRunner::size},
        {"close", &ReplayRunner::close},
        {"answer", &ReplayRunner::answer},
        {"choose", &ReplayRunner::choose},
        {"fontdialog", &ReplayRunner::fontdialog},
        {"crash", &ReplayRunner::crash},
        {"terminate", &ReplayRunner::terminate},
        {"restart", &ReplayRunner::restart},
        {"destination", &ReplayRunner::destination},
        {"destination-gone", &ReplayRunner::destinationGone},
        {"focus-elsewhere", &ReplayRunner::focusElsewhere},
        {"received", &ReplayRunner::received},
        {"sent", &ReplayRunner::sent},
        {"putback", &ReplayRunner::putback},
        {"phrases-file", &ReplayRunner::phrasesFile},
    }};
    return kCommands;
}

void ReplayRunner::start(const std::optional<std::string>& settingsPath) {
    // Kept for restart, which passes this same member back in; the assignment is then to itself
    // and changes nothing.
    m_settingsPath = settingsPath;
    form::MainForm& form = m_program->form;
    // Set before FormCreate, so that the model's path is known when the form is created.
    if (m_charModelPath)
        form.useCharModelFile(*m_charModelPath);
    m_program->dispatcher.dispatch([&form, &settingsPath] {
        form.FormCreate(settingsPath ? settings::readSettings(*settingsPath) : settings::Settings{},
                        settingsPath);
    });
    // Asked only after FormCreate, which is what receives the settings path. The form's own path
    // wins over the journal folder.
    std::optional<std::string> journal = form.journalPath();
    if (!journal && !m_journalFolder.empty())
        journal = m_journalFolder + "/letrano.JOURNAL";
    // Stays empty when there is no journal; giveBack is called with it all the same.
    recovery::JournalFile::Found found;
    if (journal) {
        // Old versions go into the journal's folder: a journal at "/a/b/letrano.JOURNAL" gives
        // "/a/b".
        m_files.keepOldVersionsIn(std::filesystem::path(*journal).parent_path().string());
        m_program->journal =
            std::make_unique<recovery::JournalFile>(*journal, notepad::Notepad::kCapacity);
        // Both handlers are in place before recover, so anything it reports through them reaches
        // the form.
        m_program->journal->setFailureHandler(
            [&form](const std::string& cause) { form.journalFailed(cause); });
        m_program->journal->setCaughtUpHandler([&form] { form.journalCaughtUp(); });
        // Read before the form is given the journal, so what the last run left is taken out before
        // this run can write to it.
        found = m_program->journal->recover();
    }
    std::size_t recovered = 0;
    // The form is shown first, then joined to its journal, and only then is the recovered text
    // given back.
    m_program->dispatcher.dispatch([&] {
        form.FormShow();
        if (m_program->journal)
            form.useJournal(*m_program->journal);
        recovered = form.giveBack(found);
        form.documents().addNotice(notepad::oldVersionsNotice(m_files.oldVersionsKept()));
    });
    // Printed after the dispatch, which sets the count; it stays 0 if the lambda does not get as
    // far as giveBack.
    if (recovered > 0)
        m_out << "recovered " << recovered << '\n';
    // Start-up prints nothing; from here each new caption is a line.
    form.documents().setCaptionHandler(
        [this](const std::string& caption) { m_out << "title: " << caption << '\n'; });
}

// Does not look at m_ended: only run skips the lines that follow the program's end.
void ReplayRunner::runLine(std::string_view line) {
    const auto words = splitScriptLine(line);
    if (!words)
        return;
    // There is a first word, since a blank line or a comment gives no list at all.
    const Word& name = words->front();
    // A view into words, so arguments are valid only until this call returns.
    const Args args(words->data() + 1, words->size() - 1);
    // Here "line" is the printing function and hides the parameter of that name.
    for (const auto& [printed, line] : kPrintedLines) {
        // A quoted word never names a command: "dump" in quotes ends as an unknown command.
        if (!name.quoted && printed == name.text) {
            expectCount(args, 0, printed);
            m_out << line(m_program->form) << '\n';
            return;
        }
    }
    for (const CommandEntry& command : commands()) {
        if (!name.quoted && command.name == name.text) {
            (this->*command.run)(args);
            return;
        }
    }
    throw ScriptError("unknown command: " + name.text);
}

int ReplayRunner::run(std::istream& script, std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Skipped and blank lines count too, so the number in an error is the line's place in the
        // script.
        ++number;
        // Scripts with Windows line ends leave a carriage return that would otherwise stick to the
        // last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Once the program has ended, only a new start of it runs.
        if (m_ended && !isRestart(line))
            continue;
        try {
            runLine(line);
        } catch (const ScriptError& error) {
            // Flushed first, so that the output before the error comes ahead of it when both go to
            // one place.
            m_out.flush();
            err << "line " << number << ": " << error.what() << '\n';
            return BadScript;
        } catch (const ScriptNeeds& need) {
            m_out.flush();
            err << "line " << number << ": " << need.what() << '\n';
            return MissingAnswer;
        }
    }
    // Also the result when the script runs out with the program still open, or after it has ended.
    return Completed;
}

void ReplayRunner::showError(const std::string& text) { m_out << "error: " << text << '\n'; }

// For handlers without arguments, such as those menuCommand returns.
void ReplayRunner::event(void (form::MainForm::*handler)()) {
    m_program->dispatcher.dispatch([this, handler] { (m_program->form.*handler)(); });
}

void ReplayRunner::tick(Args args) {
    expectCount(args, 1, "tick Timer1|Timer2|Timer3|Timer4");
    static constexpr std::array<std::string_view, 4> kTimers = {"Timer1", "Timer2", "Timer3",
                                                               "Timer4"};
    for (std::size_t i = 0; i < kTimers.size(); ++i) {
        if (!args[0].quoted && args[0].text == kTimers[i]) {
            // Timers count from 0 in the form: "tick Timer3" calls fireTimer(2).
            m_program->dispatcher.dispatch([this, i] { m_program->form.fireTimer(i); });
            return;
        }
    }
    throw ScriptError("unknown timer: " + args[0].text);
}

void ReplayRunner::wait(Args args) {
    expectCount(args, 1, "wait MS");
    const std::int64_t ms = integer(args[0], 0, std::numeric_limits<std::int32_t>::max());
    // The dispatcher takes a moment, not a duration: at 500, "wait 250" runs timers until 750.
    m_program->dispatcher.runTimersUntil(m_program->form.clock().now() + ms);
}

void ReplayRunner::press(Args args) {
    expectCount(args, 1, "press N");
    // Buttons count from 1, so 0 is refused here and never reaches the form.
    const auto button = static_cast<int>(integer(args[0], 1, scan::kButtonCount));
    m_program->dispatcher.dispatch([this, button] { m_program->form.KeyButtonPress(button); });
}

void ReplayRunner::menu(Args args) {
    expectCount(args, 1, "menu NAME");
    // Names are tried in order: plain menu handlers, then looks, then Quitter1. A quoted name
    // matches none and ends as unknown.
    if (const form::MenuHandler handler = args[0].quoted ? nullptr : form::menuCommand(args[0].text)) {
        event(handler);
        return;
    }
    // lookAfter serves only to tell whether the name is a look's; chooseLook gets the name itself.
    if (!args[0].quoted && look::lookAfter(m_program->form.look(), args[0].text)) {
        const std::string item = args[0].text;
        m_program->dispatcher.dispatch([this, item] { m_program->form.chooseLook(item); });
        return;
    }
    if (!args[0].quoted && args[0].text == "Quitter1") {
        m_program->dispatcher.dispatch([this] { m_program->form.Quitter1Click(); });
        // Quitting may be refused, so "exit" is printed only if the form says it has ended.
        if (m_program->form.ended())
            endProgram();
        return;
    }
    throw ScriptError("unknown menu item: " + args[0].text);
}

void ReplayRunner::speed(Args args) {
    expectCount(args, 1, "speed N");
    const auto position = static_cast<int>(integer(args[0], kIntMin, kIntMax));
    m_program->dispatcher.dispatch([this, position] { m_program->form.speed().userMoves(position); });
}

void ReplayRunner::text(Args args) {
    // Qualified because the member named text hides the free function.
    const std::string& value = replay::text(args, "text TEXT");
    m_program->dispatcher.dispatch([this, &value] { m_program->form.notepad().setText(value); });
}

void ReplayRunner::type(Args args) {
    const std::string& value = replay::text(args, "type TEXT");
    m_program->dispatcher.dispatch([this, &value] { m_program->form.notepad().typeText(value); });
}

void ReplayRunner::caret(Args args) {
    expectCount(args, 1, "caret N");
    // The whole range is let through, so a script can also try negative offsets and ones past the
    // text's end.
    const std::int64_t offset = integer(args[0], std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max());
    m_program->dispatcher.dispatch([this, offset] { m_program->form.notepad().setSelStart(offset); });
}

void ReplayRunner::focus(Args args) {
    if (args.size() != 1 || args[0].quoted || args[0].text != "memo")
        throw ScriptError("usage: focus memo");
    // Set directly on the form, without the dispatcher.
    m_program->form.setFocus(form::Focus::Memo1);
}

void ReplayRunner::width(Args args) {
    expectCount(args, 1, "width N");
    const auto columns = static_cast<std::size_t>(integer(args[0], 0, kIntMax));
    // Assigned in place: the notepad holds this object's address, which must not change.
    m_wrapper = notepad::FixedWidthWrapper(columns);
    m_program->form.notepad().setWrapper(&m_wrapper);
}

// The box gets the text as typed, so even a size is quoted: size "12".
void ReplayRunner::boxEdit(Args args, void (form::MainForm::*handler)(std::string_view),
                           std::string_view usage) {
    const std::string& value = replay::text(args, usage);
    m_program->dispatcher.dispatch([this, handler, &value] { (m_program->form.*handler)(value); });
}

void ReplayRunner::keyfont(Args args) {
    boxEdit(args, &form::MainForm::ComboBox2Change, "keyfont TEXT");
}

void ReplayRunner::font(Args args) { boxEdit(args, &form::MainForm::ComboBox4Change, "font TEXT"); }

void ReplayRunner::size(Args args) { boxEdit(args, &form::MainForm::ComboBox5Change, "size TEXT"); }

void ReplayRunner::fontdialog(Args args) {
    if (args.size() == 1 && !args[0].quoted && args[0].text == "cancel") {
        // Only queued: the line must come before the one that opens the dialog.
        m_desktop.queueFont(std::nullopt);
        return;
    }
    if (args.size() < 2 || args.size() > 4)
        throw ScriptError("usage: fontdialog NAME SIZE [bold] [italic] | fontdialog cancel");
    notepad::FontChoice choice;
    choice.name = args[0].text;
    choice.size = static_cast<int>(integer(args[1], kIntMin, kIntMax));
    for (std::size_t i = 2; i < args.size(); ++i) {
        // Each flag is taken once, in either order; a second "bold" falls through to the usage
        // error.
        if (!args[i].quoted && args[i].text == "bold" && !choice.bold)
            choice.bold = true;
        else if (!args[i].quoted && args[i].text == "italic" && !choice.italic)
            choice.italic = true;
        else
            throw ScriptError("usage: fontdialog NAME SIZE [bold] [italic] | fontdialog cancel");
    }
    m_desktop.queueFont(choice);
}

void ReplayRunner::answer(Args args) {
    using Answer = notepad::ConfirmationBox::Answer;
    static constexpr std::array<std::pair<std::string_view, Answer>, 3> kAnswers = {{
        {"oui", Answer::Oui}, {"non", Answer::Non}, {"annuler", Answer::Annuler}}};
    expectCount(args, 1, "answer oui|non|annuler");
    for (const auto& [name, value] : kAnswers) {
        if (!args[0].quoted && args[0].text == name) {
            // Answers are used in the order queued, so this line must precede the one that makes
            // the program ask.
            m_desktop.queueAnswer(value);
            return;
        }
    }
    throw ScriptError("usage: answer oui|non|annuler");
}

void ReplayRunner::choose(Args args) {
    expectCount(args, 1, "choose PATH|cancel");
    // Only the bare word cancels; "cancel" in quotes is a file of that name.
    if (!args[0].quoted && args[0].text == "cancel")
        m_desktop.queueChoice(std::nullopt);
    else
        m_desktop.queueChoice(args[0].text);
}

void ReplayRunner::close(Args args) {
    expectCount(args, 0, "close");
    m_program->dispatcher.dispatch([this] {
        // FormClose runs only if the query agrees; a refusal leaves the program running and prints
        // no "exit".
        if (m_program->form.FormCloseQuery())
            m_program->form.FormClose();
    });
    if (m_program->form.ended())
        endProgram();
}

void ReplayRunner::endProgram() {
    m_out << "exit\n";
    // Only marks the end. The Program object stays until restart or the runner's own end destroys
    // it.
    m_ended = true;
}

// As a kill: nothing more is written, and no close path runs.
void ReplayRunner::crash(Args args) {
    expectCount(args, 0, "crash");
    // No "exit" line, unlike an end through close or Quitter1.
    m_ended = true;
}

// As SIGTERM or the desktop session's end.
void ReplayRunner::terminate(Args args) {
    expectCount(args, 0, "terminate");
    // Called directly, with no close query, so the program cannot refuse.
    m_program->form.terminate();
    m_ended = true;
}

void ReplayRunner::restart(Args args) {
    expectCount(args, 0, "restart");
    // Read before the old form is destroyed, as the new one takes its time over from it.
    const std::int64_t now = m_program->form.clock().now();
    // The program that ended lets its files go before the new one starts.
    m_program.reset();
    // Queued answers, destinations and the wrap width are the runner's and carry over. Nothing
    // requires the old program to have ended: restart also works while it runs.
    m_program = std::make_unique<Program>(*this, now);
    m_ended = false;
    // Printed before start, so that a "recovered" line comes after it.
    m_out << "restart\n";
    start(m_settingsPath);
}

bool ReplayRunner::isRestart(std::string_view line) {
    try {
        const auto words = splitScriptLine(line);
        // "restart" with an argument does not count, so after the end it is skipped, not reported.
        return words && words->size() == 1 && isWord(words->front(), "restart");
    } catch (const ScriptError&) {
        // A line that cannot be split is no restart; after the end it is skipped like the others.
        return false;
    }
}



} // namespace letrano::replay
