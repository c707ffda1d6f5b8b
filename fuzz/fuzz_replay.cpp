// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts for letrano-replay come from bug reports and outside harnesses. Any bytes
// run as a script must either be refused line by line or leave the program in a
// state its rules allow, after every line.
//
// Lines that would open, save or close files, print, or wait very long are left
// out: they reach the disk or only slow the run, and without them the modified
// flag must always say whether the notepad holds text.

#include "fuzz/FuzzCheck.h"
#include "scan/ScanTables.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayDesktop.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ScriptLine.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

using letrano::fuzz::require;
using letrano::replay::ScriptError;
using letrano::replay::ScriptNeeds;

namespace {

constexpr std::size_t kMaxLines = 2000;
constexpr std::int64_t kMaxWaitMs = 100000;

constexpr std::array<std::string_view, 4> kSkippedMenuItems = {"Ouvrir1", "Enregistrer1",
                                                               "Quitter1", "Imprimer1"};

bool skipped(std::string_view line) {
    std::optional<std::vector<letrano::replay::Word>> words;
    try {
        words = letrano::replay::splitScriptLine(line);
    } catch (const ScriptError&) {
        return false; // the runner refuses it the same way, before doing anything
    }
    if (!words)
        return false;
    const std::string_view name = words->front().text;
    if (name == "choose" || name == "close" || name == "phrases-file")
        return true;
    if (name == "menu" && words->size() >= 2) {
        for (const std::string_view item : kSkippedMenuItems) {
            if ((*words)[1].text == item)
                return true;
        }
    }
    if (name == "wait" && words->size() == 2) {
        const std::string_view ms = (*words)[1].text;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(ms.data(), ms.data() + ms.size(), value);
        if (error == std::errc() && end == ms.data() + ms.size() && value > kMaxWaitMs)
            return true;
    }
    return false;
}

void checkState(letrano::replay::ReplayRunner& runner) {
    letrano::form::MainForm& form = runner.form();
    const letrano::scan::KeyboardState& keyboard = form.keyboard();
    const bool inStrip = form.options().predictWords &&
                         (keyboard.position == letrano::scan::kWordsSelector ||
                          keyboard.strip.holds(keyboard.position));
    const bool inLetters = form.options().probableLetters &&
                           (keyboard.position == letrano::scan::kLettersSelector ||
                            keyboard.letters.holds(keyboard.position));
    const bool onAddedKey =
        (keyboard.readKeyShown && keyboard.position == letrano::scan::kReadEntry) ||
        (keyboard.sendKeysShown && (keyboard.position == letrano::scan::kSendEntry ||
                                    keyboard.position == letrano::scan::kToEntry));
    const bool onPhrases =
        (keyboard.phrasesKeyShown && keyboard.position == letrano::scan::kPhrasesSelector) ||
        (keyboard.phrasePage.up && keyboard.phrasePage.holds(keyboard.position));
    require(inStrip || inLetters || onAddedKey || onPhrases ||
                (keyboard.position >= letrano::scan::kNoPosition &&
                 keyboard.position < letrano::scan::kScanCount),
            "the scan position is -1, an entry of the scan list, \"mots\", \"lettres\", "
            "an offered word or letter, a shown key of the command row's end, \"phrases\" or "
            "an entry of its page");
    const int down = keyboard.downButton;
    require((down >= 0 && down < letrano::scan::kFirstWordButton + letrano::scan::kMaxWords) ||
                (down >= letrano::scan::kLettersButton &&
                 down < letrano::scan::kFirstLetterButton + letrano::scan::kMaxLetters) ||
                down == letrano::scan::kReadButton || down == letrano::scan::kSendButton ||
                down == letrano::scan::kToButton || down == letrano::scan::kPhrasesButton,
            "the key shown pressed is none, one of SpeedButton1..59, of the strips', \"lire\", "
            "\"envoyer\", \"vers\" or \"phrases\"");

    const letrano::notepad::Notepad& notepad = form.notepad();
    const auto size = static_cast<letrano::notepad::Offset>(notepad.text().size());
    require(notepad.selStart() >= 0 && notepad.selLength() >= 0 &&
                notepad.selStart() + notepad.selLength() <= size,
            "the caret and the selection lie inside the text");

    require(!(form.timers().timer1.enabled() && form.timers().timer4.enabled()),
            "Timer1 and Timer4 are never both enabled");
    require(notepad.modified() == !notepad.text().empty(),
            "without a load or a save, Modified says whether the notepad holds text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    letrano::replay::AlwaysLoadedMasks masks;
    letrano::replay::ReplayRunner runner(masks, out);
    runner.start();
    checkState(runner);

    for (std::size_t count = 0; count < kMaxLines && !script.empty(); ++count) {
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        // As the driver reads a script file: a CR before the LF is part of the break.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (skipped(line))
            continue;
        try {
            runner.runLine(line);
        } catch (const ScriptError&) {
            // A refused line runs nothing; the next one goes on from the same state.
        } catch (const ScriptNeeds&) {
            checkState(runner);
            break;
        }
        checkState(runner);
        // What the user would see is not checked here; dropping it keeps memory flat.
        out.str({});
        out.clear();
    }
    return 0;
}
