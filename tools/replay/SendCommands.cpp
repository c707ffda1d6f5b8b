// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/ReplayRunner.h"

#include "notepad/Cp1252.h"
#include "tools/replay/SendLines.h"
#include "tools/replay/StateLines.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <utility>

// The driver's other applications: fields made by the script, what each received,
// and the texts the program kept of its sends.
namespace letrano::replay {

namespace {

// Lets a script create fields in other applications, focus or close them, and print what reached
// them. The first commands change or read m_destinations, which the program also uses for its
// sends; sent and putback go to the form's own record of those sends. Text is converted to UTF-8
// on its way in and back for printing, while IDs pass unchanged as bare words. sendingLine and
// sendDate serve the runner: one prints the sending state, the other dates sends from the replay
// clock.
constexpr std::string_view kDestinationUsage =
    "destination ID \"APPLICATION\" \"WINDOW\" \"FIELD\" bus|keys|clipboard|password|readonly";

// Scripts and what the driver prints are in the notepad's character set; the desktop
// speaks UTF-8.
std::string fromScript(const Word& word) { return notepad::cp1252ToUtf8(word.text); }

// Text with characters outside Windows-1252 is printed as its UTF-8 bytes, so it still shows.
std::string printed(const std::string& utf8) {
    return quotedText(notepad::utf8ToCp1252(utf8).value_or(utf8));
}

// The reference points into the line's words and is good only while the command runs.
const std::string& identifier(std::span<const Word> args, std::string_view usage) {
    if (args.size() != 1 || args[0].quoted)
        throw ScriptError("usage: " + std::string(usage));
    return args[0].text;
}

} // namespace

void ReplayRunner::destination(Args args) {
    if (args.size() != 5 || args[0].quoted || !args[1].quoted || !args[2].quoted ||
        !args[3].quoted || args[4].quoted)
        throw ScriptError("usage: " + std::string(kDestinationUsage));
    send::Destination made{args[0].text, fromScript(args[1]), fromScript(args[2]),
                           fromScript(args[3])};
    // "password" and "readonly" are bus fields too; the name, not the way, sets them apart below.
    static constexpr std::array<std::pair<std::string_view, send::Way>, 5> kWays = {{
        {"bus", send::Way::Bus},
        {"keys", send::Way::Keys},
        {"clipboard", send::Way::Clipboard},
        {"password", send::Way::Bus},
        {"readonly", send::Way::Bus},
    }};
    for (const auto& [name, way] : kWays) {
        if (args[4].text == name) {
            made.way = way;
            made.password = name == "password";
            // made is moved from here, so the loop must not go on to use it again.
            m_destinations.add(std::move(made), name == "readonly");
            return;
        }
    }
    throw ScriptError("usage: " + std::string(kDestinationUsage));
}

void ReplayRunner::destinationGone(Args args) {
    m_destinations.remove(identifier(args, "destination-gone ID"));
}

void ReplayRunner::focusElsewhere(Args args) {
    const std::string& id = identifier(args, "focus-elsewhere ID");
    // Checked here so that a mistyped ID stops the script; destination-gone makes no such check.
    if (!m_destinations.find(id))
        throw ScriptError("unknown destination: " + id);
    m_destinations.focus(id);
}

void ReplayRunner::received(Args args) {
    expectCount(args, 0, "received");
    for (const FakeDestinations::Field& field : m_destinations.fields()) {
        m_out << "received " << field.destination.id;
        for (const std::string& text : field.received)
            m_out << ' ' << printed(text);
        if (field.returns > 0)
            m_out << " returns=" << field.returns;
        m_out << '\n';
    }
    // These two lines are printed even when empty, so the output keeps its shape.
    m_out << "clipboard";
    for (const std::string& text : m_destinations.clipboard())
        m_out << ' ' << printed(text);
    m_out << "\nchosen";
    for (const std::string& id : m_destinations.chosen())
        m_out << ' ' << id;
    m_out << '\n';
}

void ReplayRunner::sent(Args args) {
    expectCount(args, 0, "sent");
    // Newest first, numbered as "putback" takes them.
    const auto& texts = form().sending().sent().texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The list is oldest first: of three texts, "sent 1" is index 2 and "sent 3" is index 0.
        const send::SentText& kept = texts[texts.size() - 1 - i];
        m_out << "sent " << i + 1 << ' ' << printed(kept.date) << ' ' << printed(kept.destination)
              << ' ' << printed(kept.text) << '\n';
    }
}

void ReplayRunner::putback(Args args) {
    expectCount(args, 1, "putback N");
    const std::size_t count = form().sending().sent().texts().size();
    // The upper bound is at least 1 so that the range is never empty. With nothing sent, "putback
    // 1" passes here and gets the clearer message below.
    const auto number = static_cast<std::size_t>(
        integer(args[0], 1, static_cast<std::int64_t>(std::max<std::size_t>(count, 1))));
    if (number > count)
        throw ScriptError("no sent text " + std::to_string(number));
    dispatcher().dispatch(
        [this, index = count - number] { form().putBackSentText(index); });
}

std::string sendingLine(const form::MainForm& form) {
    const send::Sending& sending = form.sending();
    std::string line = "sending line=" + printed(sending.line());
    line += " notice=" + printed(sending.notice());
    line += std::string(" EnvoyeravecEntre1=") + (form.options().sendWithReturn ? "on" : "off");
    // The names are listed only while the page of destinations is up.
    if (form.keyboard().destinations.up) {
        line += " page";
        for (const std::string& name : form.keyboard().destinations.names)
            line += ' ' + quotedText(name);
    }
    return line;
}

std::string sendDate(std::int64_t ms) {
    // Whole minutes, seconds dropped: 5400000 ms is 90 minutes, printed as 01:30. The day is
    // fixed, so after 24 hours the time starts again at 00:00.
    const std::int64_t minutes = ms / 60000;
    char date[32];
    std::snprintf(date, sizeof date, "2027-01-01 %02lld:%02lld",
                  static_cast<long long>(minutes / 60 % 24), static_cast<long long>(minutes % 60));
    return date;
}

} // namespace letrano::replay
