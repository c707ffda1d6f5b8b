// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/ReplayDesktop.h"

#include "tools/replay/StateLines.h"

#include <ostream>

namespace letrano::replay {

namespace {

// Annuler leaves the switch for the last return, which also ends the function for a value outside
// the three.
const char* answerName(notepad::ConfirmationBox::Answer answer) {
    switch (answer) {
    case notepad::ConfirmationBox::Answer::Oui:
        return "oui";
    case notepad::ConfirmationBox::Answer::Non:
        return "non";
    case notepad::ConfirmationBox::Answer::Annuler:
        break;
    }
    return "annuler";
}

} // namespace

// Answers are used up in the order queued, one for each box. With none left the exception carries
// the box's message, which ReplayRunner::run() reports with the script's line number.
notepad::ConfirmationBox::Answer ReplayDesktop::ask(const std::string& message) {
    if (m_answers.empty())
        throw ScriptNeeds("a confirmation box needs an answer: " + message);
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    m_out << "confirm: " << message << " -> " << answerName(answer) << '\n';
    return answer;
}

std::optional<notepad::FontChoice> ReplayDesktop::choose(const notepad::FontChoice&) {
    if (m_fonts.empty())
        throw ScriptNeeds("the font dialog needs a choice");
    // Moved out before pop_front() destroys the element. An empty optional is a queued cancel,
    // unlike an empty queue, which is an error.
    std::optional<notepad::FontChoice> chosen = std::move(m_fonts.front());
    m_fonts.pop_front();
    m_out << "dialog: font -> ";
    if (!chosen)
        m_out << "cancel";
    else
        m_out << quotedText(chosen->name) << ' ' << chosen->size << (chosen->bold ? " bold" : "")
              << (chosen->italic ? " italic" : "");
    m_out << '\n';
    return chosen;
}

void ReplayDesktop::textOut(int x, int y, std::string_view text) {
    m_out << "print: " << x << ' ' << y << ' ' << quotedText(text) << '\n';
}

void ReplayDesktop::endDoc() { m_out << "print: end\n"; }

std::optional<std::string> ReplayDesktop::chooseToOpen() { return choose("open"); }

std::optional<std::string> ReplayDesktop::chooseToSave() { return choose("save"); }

// Opening and saving share one queue, so the script must queue its paths in the order the dialogs
// will appear; the kind only names the dialog in the output. With "a.txt" queued, an open dialog
// writes "dialog: open -> a.txt".
std::optional<std::string> ReplayDesktop::choose(const char* kind) {
    if (m_choices.empty())
        throw ScriptNeeds(std::string("the ") + kind + " dialog needs a choice");
    std::optional<std::string> chosen = std::move(m_choices.front());
    m_choices.pop_front();
    m_out << "dialog: " << kind << " -> " << (chosen ? *chosen : "cancel") << '\n';
    return chosen;
}

void ReplayDesktop::say(const std::string& text) { m_out << "say: " << text << '\n'; }

} // namespace letrano::replay
