#include "tools/replay/ReplayRunner.h"

#include "form/MenuCommands.h"

#include "settings/SettingsFile.h"
#include "tools/replay/StateLines.h"

#include <array>
#include <charconv>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

namespace letrano::replay {

namespace {

const std::string& text(std::span<const Word> args, std::string_view usage) {
    if (args.size() != 1 || !args[0].quoted)
        throw ScriptError("usage: " + std::string(usage));
    return args[0].text;
}

// The commands that print one line of what the window shows.
using LineOf = std::string (*)(form::MainForm&);
constexpr std::array<std::pair<std::string_view, LineOf>, 7> kPrintedLines = {{
    {"dump", [](form::MainForm& form) { return dumpLine(form); }},
    {"captions", [](form::MainForm& form) { return captionsLine(form); }},
    {"options", [](form::MainForm& form) { return optionsLine(form); }},
    {"fonts", [](form::MainForm& form) { return fontsLine(form); }},
    {"words", [](form::MainForm& form) { return wordsLine(form); }},
    {"extras", [](form::MainForm& form) { return extrasLine(form); }},
    {"stats", [](form::MainForm& form) { return statsLine(form); }},
}};

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();



} // namespace

ReplayRunner::ReplayRunner(scan::MaskPictureLoader& masks, std::ostream& out)
    : m_out(out), m_desktop(out),
      m_form(form::Desktop{masks, m_desktop, m_desktop, m_files, m_desktop, m_desktop, m_desktop,
                           m_desktop}),
      m_dispatcher(m_form, *this) {
    m_form.notepad().setWrapper(&m_wrapper);
    m_form.useSpeaker(m_desktop);
}

std::span<const ReplayRunner::CommandEntry> ReplayRunner::commands() {
    static constexpr std::array<CommandEntry, 23> kCommands = {{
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
    }};
    return kCommands;
}

void ReplayRunner::start(const std::optional<std::string>& settingsPath) {
    m_dispatcher.dispatch([this, &settingsPath] {
        m_form.FormCreate(settingsPath ? settings::readSettings(*settingsPath)
                                       : settings::Settings{},
                          settingsPath);
    });
    m_dispatcher.dispatch([this] { m_form.FormShow(); });
    // Start-up prints nothing; from here each new caption is a line.
    m_form.documents().setCaptionHandler(
        [this](const std::string& caption) { m_out << "title: " << caption << '\n'; });
}

void ReplayRunner::runLine(std::string_view line) {
    const auto words = splitScriptLine(line);
    if (!words)
        return;
    const Word& name = words->front();
    const Args args(words->data() + 1, words->size() - 1);
    for (const auto& [printed, line] : kPrintedLines) {
        if (!name.quoted && printed == name.text) {
            expectCount(args, 0, printed);
            m_out << line(m_form) << '\n';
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
    while (!m_ended && std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            runLine(line);
        } catch (const ScriptError& error) {
            m_out.flush();
            err << "line " << number << ": " << error.what() << '\n';
            return BadScript;
        } catch (const ScriptNeeds& need) {
            m_out.flush();
            err << "line " << number << ": " << need.what() << '\n';
            return MissingAnswer;
        }
    }
    return Completed;
}

void ReplayRunner::showError(const std::string& text) { m_out << "error: " << text << '\n'; }

void ReplayRunner::event(void (form::MainForm::*handler)()) {
    m_dispatcher.dispatch([this, handler] { (m_form.*handler)(); });
}

void ReplayRunner::tick(Args args) {
    expectCount(args, 1, "tick Timer1|Timer2|Timer3|Timer4");
    static constexpr std::array<std::string_view, 4> kTimers = {"Timer1", "Timer2", "Timer3",
                                                               "Timer4"};
    for (std::size_t i = 0; i < kTimers.size(); ++i) {
        if (!args[0].quoted && args[0].text == kTimers[i]) {
            m_dispatcher.dispatch([this, i] { m_form.fireTimer(i); });
            return;
        }
    }
    throw ScriptError("unknown timer: " + args[0].text);
}

void ReplayRunner::wait(Args args) {
    expectCount(args, 1, "wait MS");
    const std::int64_t ms = integer(args[0], 0, std::numeric_limits<std::int32_t>::max());
    m_dispatcher.runTimersUntil(m_form.clock().now() + ms);
}

void ReplayRunner::press(Args args) {
    expectCount(args, 1, "press N");
    const auto button = static_cast<int>(integer(args[0], 1, scan::kButtonCount));
    m_dispatcher.dispatch([this, button] { m_form.KeyButtonPress(button); });
}

void ReplayRunner::menu(Args args) {
    expectCount(args, 1, "menu NAME");
    if (const form::MenuHandler handler = args[0].quoted ? nullptr : form::menuCommand(args[0].text)) {
        event(handler);
        return;
    }
    if (!args[0].quoted && args[0].text == "Quitter1") {
        m_dispatcher.dispatch([this] {
            if (m_form.Quitter1Click())
                endProgram();
        });
        return;
    }
    throw ScriptError("unknown menu item: " + args[0].text);
}

void ReplayRunner::speed(Args args) {
    expectCount(args, 1, "speed N");
    const auto position = static_cast<int>(integer(args[0], kIntMin, kIntMax));
    m_dispatcher.dispatch([this, position] { m_form.speed().userMoves(position); });
}

void ReplayRunner::text(Args args) {
    const std::string& value = replay::text(args, "text TEXT");
    m_dispatcher.dispatch([this, &value] { m_form.notepad().setText(value); });
}

void ReplayRunner::type(Args args) {
    const std::string& value = replay::text(args, "type TEXT");
    m_dispatcher.dispatch([this, &value] { m_form.notepad().typeText(value); });
}

void ReplayRunner::caret(Args args) {
    expectCount(args, 1, "caret N");
    const std::int64_t offset = integer(args[0], std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max());
    m_dispatcher.dispatch([this, offset] { m_form.notepad().setSelStart(offset); });
}

void ReplayRunner::focus(Args args) {
    if (args.size() != 1 || args[0].quoted || args[0].text != "memo")
        throw ScriptError("usage: focus memo");
    m_form.setFocus(form::Focus::Memo1);
}

void ReplayRunner::width(Args args) {
    expectCount(args, 1, "width N");
    const auto columns = static_cast<std::size_t>(integer(args[0], 0, kIntMax));
    m_wrapper = notepad::FixedWidthWrapper(columns);
    m_form.notepad().setWrapper(&m_wrapper);
}

void ReplayRunner::boxEdit(Args args, void (form::MainForm::*handler)(std::string_view),
                           std::string_view usage) {
    const std::string& value = replay::text(args, usage);
    m_dispatcher.dispatch([this, handler, &value] { (m_form.*handler)(value); });
}

void ReplayRunner::keyfont(Args args) {
    boxEdit(args, &form::MainForm::ComboBox2Change, "keyfont TEXT");
}

void ReplayRunner::font(Args args) { boxEdit(args, &form::MainForm::ComboBox4Change, "font TEXT"); }

void ReplayRunner::size(Args args) { boxEdit(args, &form::MainForm::ComboBox5Change, "size TEXT"); }

void ReplayRunner::fontdialog(Args args) {
    if (args.size() == 1 && !args[0].quoted && args[0].text == "cancel") {
        m_desktop.queueFont(std::nullopt);
        return;
    }
    if (args.size() < 2 || args.size() > 4)
        throw ScriptError("usage: fontdialog NAME SIZE [bold] [italic] | fontdialog cancel");
    notepad::FontChoice choice;
    choice.name = args[0].text;
    choice.size = static_cast<int>(integer(args[1], kIntMin, kIntMax));
    for (std::size_t i = 2; i < args.size(); ++i) {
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
            m_desktop.queueAnswer(value);
            return;
        }
    }
    throw ScriptError("usage: answer oui|non|annuler");
}

void ReplayRunner::choose(Args args) {
    expectCount(args, 1, "choose PATH|cancel");
    if (!args[0].quoted && args[0].text == "cancel")
        m_desktop.queueChoice(std::nullopt);
    else
        m_desktop.queueChoice(args[0].text);
}

void ReplayRunner::close(Args args) {
    expectCount(args, 0, "close");
    m_dispatcher.dispatch([this] {
        if (!m_form.FormCloseQuery())
            return;
        m_form.FormClose();
        endProgram();
    });
}

void ReplayRunner::endProgram() {
    m_out << "exit\n";
    m_ended = true;
}



} // namespace letrano::replay
