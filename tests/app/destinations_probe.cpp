// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's destinations worked from the command line, one command a line on the
// standard input, each answered on the standard output, in a small window of its own
// (the window given the focus back after keys were typed elsewhere):
//   focused                 the field that last had the focus elsewhere
//   await APPLICATION       waits, ten seconds at most, until it is one of APPLICATION
//   list                    the places that can be written into, numbered from 1,
//                           then "end" and its time
//   choose N                makes the Nth of the last list the destination
//   send N TEXT             sends TEXT (\n is a line break) to the Nth of the last list
//   sendreturn N TEXT       the same, then Return
//   sendfocused TEXT        sends TEXT to the field that last had the focus
//   sendunflagged TEXT      the same with its password flag cleared, as a caller that
//                           lost it would send
//   drop                    forgets the destinations, as a window that closes does, even
//                           while they are still joining the bus; only quit is
//                           understood after it
// Each send answers "sent", "sent return", "copied" or "failed REASON", then its time.
#include "app/platform/DesktopDestinations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using letrano::send::Delivery;
using letrano::send::Destination;
using letrano::send::Way;

const char* wayName(Way way) {
    switch (way) {
    case Way::Bus:
        return "bus";
    case Way::Keys:
        return "keys";
    case Way::Clipboard:
        return "clipboard";
    }
    return "";
}

std::string describe(const Destination& destination) {
    return std::string(wayName(destination.way)) + (destination.password ? " password" : "") +
           " " + destination.application + " | " + destination.window + " | " + destination.field;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

class Probe {
public:
    explicit Probe(QWidget* window) : m_destinations(letrano::app::makeDesktopDestinations(window)) {
        if (auto why = m_destinations->unavailable())
            say("unavailable " + *why);
    }

    void command(const std::string& line) {
        const auto space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (verb == "quit") {
            QCoreApplication::quit();
        } else if (!m_destinations || verb == "drop") {
            m_destinations.reset();
            say("dropped");
        } else if (verb == "focused") {
            auto focused = m_destinations->lastFocused();
            say(focused ? "focused " + describe(*focused) : "focused none");
        } else if (verb == "await") {
            await(rest, 100);
        } else if (verb == "list") {
            QElapsedTimer clock;
            clock.start();
            m_list = m_destinations->list();
            const auto elapsed = std::to_string(clock.elapsed());
            for (std::size_t i = 0; i < m_list.size(); ++i)
                say(std::to_string(i + 1) + " " + describe(m_list[i]));
            say("end ms=" + elapsed);
        } else if (verb == "choose") {
            if (auto* chosen = nth(rest)) {
                m_destinations->choose(*chosen);
                say("chosen");
            }
        } else if (verb == "send" || verb == "sendreturn") {
            const auto split = rest.find(' ');
            if (auto* destination = nth(rest.substr(0, split)))
                send(*destination, split == std::string::npos ? "" : rest.substr(split + 1),
                     verb == "sendreturn");
        } else if (verb == "sendfocused" || verb == "sendunflagged") {
            auto focused = m_destinations->lastFocused();
            if (!focused) {
                say("failed no focused field");
                return;
            }
            if (verb == "sendunflagged")
                focused->password = false;
            send(*focused, rest, false);
        } else {
            say("unknown " + verb);
        }
    }

private:
    static void say(const std::string& line) {
        std::cout << line << std::endl;
    }

    Destination* nth(const std::string& number) {
        const std::size_t index = std::strtoul(number.c_str(), nullptr, 10);
        if (index == 0 || index > m_list.size()) {
            say("no destination " + number);
            return nullptr;
        }
        return &m_list[index - 1];
    }

    // Polls on the event loop, which is what brings the bus's focus events in.
    void await(const std::string& application, int triesLeft) {
        auto focused = m_destinations->lastFocused();
        if (focused && focused->application == application) {
            say("focused " + describe(*focused));
            return;
        }
        if (triesLeft == 0) {
            say(focused ? "focused " + describe(*focused) : "focused none");
            return;
        }
        QTimer::singleShot(100, [this, application, triesLeft] { await(application, triesLeft - 1); });
    }

    void send(const Destination& destination, const std::string& text, bool withReturn) {
        QElapsedTimer clock;
        clock.start();
        const Delivery delivery = m_destinations->send(destination, unescaped(text), withReturn);
        const auto elapsed = std::to_string(clock.elapsed());
        switch (delivery.outcome) {
        case Delivery::Outcome::Sent:
            say(std::string(delivery.returnSent ? "sent return" : "sent") + " ms=" + elapsed);
            break;
        case Delivery::Outcome::Copied:
            say("copied ms=" + elapsed);
            break;
        case Delivery::Outcome::Failed:
            say("failed " + delivery.reason + " ms=" + elapsed);
            break;
        }
    }

    std::unique_ptr<letrano::send::Destinations> m_destinations;
    std::vector<Destination> m_list;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sonde des destinations"));
    window.resize(200, 100);
    window.show();
    Probe probe(&window);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            probe.command(line);
        }
    });
    return application.exec();
}
