// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/CountingDriver.h"

#include "tools/replay/StateLines.h"

#include <stdexcept>
#include <utility>

namespace letrano::rate {

// Turns timer ticks and clicks into command lines for a replay runner and counts them as steps and
// presses. The constructor starts the runner first, then sets the speed and the options through
// the same commands, before anything is counted. A press asks the slips first; a slipped one lets
// a browsing or scan step pass before its click. Browsing time adds up apart from the scan steps,
// and what the runner writes gathers in m_seen, where errorsShown looks for error lines.
CountingDriver::CountingDriver(const RateOptions& options, Slips slips)
    : m_runner(m_masks, m_seen), m_slips(std::move(slips)) {
    m_runner.start();
    m_runner.runLine("speed " + std::to_string(options.speed));
    if (options.predict)
        m_runner.runLine("menu Prdictiondemots1");
    if (options.frequency)
        m_runner.runLine("menu Clavierparfrquence1");
    if (options.letters)
        m_runner.runLine("menu Lettresprobables1");
    m_runner.form().words().setLearning(options.learn);
    if (options.model || options.adaptive)
        m_charModel = predict::CharModel::open(LETRANO_CHAR_MODEL);
    if (options.model)
        m_runner.form().words().useCharModel(&*m_charModel);
    if (options.adaptive) {
        m_runner.form().useKeyboardModel(&*m_charModel);
        m_runner.runLine("menu Clavieradaptatif1");
    }
}

void CountingDriver::step() {
    m_runner.runLine("tick Timer1");
    ++m_steps;
}

void CountingDriver::press() {
    m_slipped = m_slips.slips(m_runner.form().keyboard());
    // Late while the caret browses, the press lands a browsing step later.
    if (m_slipped && browsing())
        browseStep();
    else if (m_slipped)
        step();
    m_runner.runLine("click");
    ++m_presses;
}

void CountingDriver::browseStep() {
    m_runner.runLine("tick Timer4");
    m_browseMs += m_runner.form().timers().timer4.interval();
    const int interval = stepInterval();
    // Worked out anew from the total, rounded to the nearest step, so that rounding does not build
    // up: with ticks of 300 ms and a scan of 1000 ms, three ticks make (900 + 500) / 1000 = 1
    // step, where rounding each alone would give 0.
    m_browseSteps = (m_browseMs + interval / 2) / interval;
}

void CountingDriver::browseToEnd() {
    const std::size_t end = text().size();
    // The caret goes on a character a step and stays at the end.
    for (std::size_t walked = 0;
         static_cast<std::size_t>(m_runner.form().notepad().selStart()) < end; ++walked) {
        if (walked > end)
            throw std::logic_error("the browsing caret never reaches the end of the text");
        browseStep();
    }
}

void CountingDriver::putIn(std::string_view bytes) {
    // The caret goes to the end first, so the bytes are added there wherever it stood.
    m_runner.runLine("caret " + std::to_string(m_runner.form().notepad().text().size()));
    m_runner.runLine("type " + replay::quotedText(bytes));
}

std::string CountingDriver::errorsShown() const {
    std::string errors;
    std::istringstream lines(m_seen.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("error: "))
            errors += line + '\n';
    }
    return errors;
}

} // namespace letrano::rate
