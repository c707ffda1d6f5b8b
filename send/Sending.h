// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Documents.h"
#include "notepad/Notepad.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "send/Destinations.h"
#include "send/SentTexts.h"
#include "voice/Voice.h"
#include "words/WordPrediction.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace letrano::send {

// "Écrire dans les autres applications": follows the destination (the field last
// focused elsewhere, unless the user chose one with "vers"), shows the page of
// destinations, sends the notepad's text there and keeps what was sent. The notepad
// is emptied after a send that was done, and keeps its text after one that was not.
class Sending {
public:
    Sending(scan::KeyboardState& keyboard, scan::ScanOptions& options,
            notepad::Notepad& notepad, notepad::Documents& documents, scan::Voice& voice,
            scan::WordPrediction& words);

    // The desktop's side; without one nothing can be written elsewhere.
    void usePort(Destinations& port) { m_port = &port; }
    // Where the sent texts are kept, read now.
    void useRecord(std::optional<std::string> path) { m_sent.usePath(std::move(path)); }
    // The date each sent text is kept with.
    void useDate(std::function<std::string()> date) { m_date = std::move(date); }

    void Ecriredanslesautresapplications1Click();
    void EnvoyeravecEntre1Click();
    // The options as the settings file holds them, at the window's creation.
    void setOptions(bool on, bool withReturn);

    // "envoyer": the notepad's text goes to the destination.
    void send();
    // "vers": the page of destinations comes up in place of the keys, read now.
    void showDestinations();
    // A press on a key of that page: a destination is chosen, "abc" goes back.
    void pagePressed(int button);

    // After every event: the field focused last elsewhere, when it changed, becomes
    // the destination; a notice goes once the user writes on.
    void afterEvent();

    const std::optional<Destination>& destination() const { return m_destination; }
    // What the window shows of it, and what became of the last send or choice.
    std::string line() const;
    const std::string& notice() const { return m_notice; }
    const std::vector<Destination>& offered() const { return m_offered; }

    const SentTexts& sent() const { return m_sent; }
    // "Textes envoyés...": one of them back into the notepad, as if typed whole.
    void putBack(std::size_t index);

private:
    void showKeys();
    // The destination as the desktop shows it now: its new title, or that it has gone.
    void followDestination();
    void setDestination(std::optional<Destination> destination);
    void hidePage();
    void say(const std::string& text);
    void delivered(const Delivery& delivery, const std::string& text);

    scan::KeyboardState& m_keyboard;
    scan::ScanOptions& m_options;
    notepad::Notepad& m_notepad;
    notepad::Documents& m_documents;
    scan::Voice& m_voice;
    scan::WordPrediction& m_words;
    Destinations* m_port = nullptr;
    SentTexts m_sent;
    std::function<std::string()> m_date;
    std::optional<Destination> m_destination;
    // The desktop said the destination has gone: the line says so.
    bool m_destinationGone = false;
    // The last field the desktop said had the focus, to see it change.
    std::optional<Destination> m_focused;
    std::vector<Destination> m_offered;
    std::string m_notice;
    unsigned m_editsAtNotice = 0;
};

} // namespace letrano::send
