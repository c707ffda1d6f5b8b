// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "send/Sending.h"

#include "notepad/Cp1252.h"
#include "send/DestinationNames.h"

#include <algorithm>
#include <ctime>

namespace letrano::send {

namespace {

std::string localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // strftime returns the number of characters written, so the string takes exactly those and
    // none of the rest of the buffer.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local));
}

// The notepad's CR LF is one line break elsewhere.
std::string sentForm(std::string_view notepadText) {
    std::string utf8 = notepad::cp1252ToUtf8(notepadText);
    std::erase(utf8, '\r');
    return utf8;
}

// UTF-8 in the notepad's character set, a line break as CR LF; what the set cannot hold
// becomes `missing`, or is left out without one.
std::string notepadForm(std::string_view utf8, std::optional<char> missing = std::nullopt) {
    std::string text;
    // Each call takes one character off the front of the view, which is what ends the loop. Bytes
    // that do not decode stop the conversion there: what came before them is returned, the rest is
    // dropped.
    while (!utf8.empty()) {
        const std::optional<char32_t> character = notepad::takeUtf8Character(utf8);
        if (!character)
            break;
        // Only the CR is added here; the line feed itself goes through the conversion below like
        // any other character. This undoes sentForm(), which took the CRs out.
        if (*character == U'\n')
            text += '\r';
        if (const auto byte = notepad::unicodeToCp1252(*character))
            text += static_cast<char>(*byte);
        else if (missing)
            text += *missing;
    }
    return text;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \r\n\t") == std::string_view::npos;
}

} // namespace

Sending::Sending(scan::KeyboardState& keyboard, scan::ScanOptions& options,
                 notepad::Notepad& notepad, notepad::Documents& documents, scan::Voice& voice,
                 scan::WordPrediction& words)
    : m_keyboard(keyboard), m_options(options), m_notepad(notepad), m_documents(documents),
      m_voice(voice), m_words(words), m_date(localDate) {}

void Sending::Ecriredanslesautresapplications1Click() {
    m_options.sendElsewhere = !m_options.sendElsewhere;
    showKeys();
}

void Sending::EnvoyeravecEntre1Click() {
    // Greyed while the option it goes with is not ticked.
    if (m_options.sendElsewhere)
        m_options.sendWithReturn = !m_options.sendWithReturn;
}

void Sending::setOptions(bool on, bool withReturn) {
    m_options.sendElsewhere = on;
    m_options.sendWithReturn = withReturn;
    showKeys();
}

// Brings the keyboard in line with the option, after a click as well as after setOptions(). Hiding
// the keys also closes the page of destinations, but the destination itself is kept for when the
// option is ticked again.
void Sending::showKeys() {
    const bool shown = m_options.sendElsewhere;
    m_keyboard.sendKeysShown = shown;
    if (shown)
        return;
    hidePage();
    // Gone while highlighted: the scan goes on from the rest blank.
    if (m_keyboard.position == scan::kSendEntry || m_keyboard.position == scan::kToEntry)
        m_keyboard.position = scan::kRestBlank;
}

void Sending::hidePage() {
    if (m_keyboard.destinations.up)
        m_keyboard.hideDestinations();
}

// The first reason that applies wins: no port, a port that cannot write, then the destination or
// its loss. The password text shows only when there is no destination and the focused field is the
// cause.
std::string Sending::line() const {
    if (!m_port)
        return kNoDestination;
    if (const std::optional<std::string> why = m_port->unavailable())
        return *why;
    if (m_destination)
        return m_destinationGone ? kGone : destinationLine(*m_destination);
    return m_focused && m_focused->password ? kPasswordFocused : kNoDestination;
}

void Sending::afterEvent() {
    if (!m_options.sendElsewhere || !m_port)
        return;
    // A notice lasts as long as the edit count is the one recorded with it, so every method that
    // sets a notice also has to update m_editsAtNotice.
    if (!m_notice.empty() && m_notepad.editCount() != m_editsAtNotice)
        m_notice.clear();
    followDestination();
    std::optional<Destination> focused = m_port->lastFocused();
    // The whole destination is compared, so a changed title gets past this line with the same
    // handle; `moved` then tells the two cases apart.
    if (focused == m_focused)
        return;
    // A field is known by its handle: a new title of its window is no new focus, and
    // leaves a choice the user made in place.
    const bool moved = !focused || !m_focused || focused->id != m_focused->id;
    // Same field, new details: the destination takes them over when it is that field. A
    // destination chosen elsewhere has another handle and is left alone.
    if (!moved && m_destination && m_destination->id == focused->id)
        m_destination = focused;
    m_focused = std::move(focused);
    if (!moved)
        return;
    // From here the focus has really moved, and a field that can be written into replaces even a
    // choice made with "vers". When no field is reported any more, neither branch below runs and
    // the destination stays.
    m_notice.clear();
    // A password field is never a destination: the line says why there is none.
    if (m_focused && m_focused->password)
        setDestination(std::nullopt);
    else if (m_focused)
        setDestination(m_focused);
}

// Needs m_port, which afterEvent() has checked. When the desktop no longer knows the destination,
// the old value is kept with the flag set, so the next event asks again and the flag falls if it
// comes back.
void Sending::followDestination() {
    if (!m_destination)
        return;
    std::optional<Destination> now = m_port->current(*m_destination);
    m_destinationGone = !now;
    if (now && *now != *m_destination)
        m_destination = std::move(now);
}

void Sending::setDestination(std::optional<Destination> destination) {
    m_destination = std::move(destination);
    m_destinationGone = false;
}

void Sending::send() {
    // Recorded before the early returns, so that their notices last until the next edit.
    m_editsAtNotice = m_notepad.editCount();
    if (!m_port || m_port->unavailable() || !m_destination) {
        m_notice = line();
        return;
    }
    if (blank(m_notepad.text())) {
        m_notice = kNothingToSend;
        return;
    }
    if (m_destination->password) {
        m_notice = kPasswordRefused;
        return;
    }
    // A copy of its own: delivered() keeps this text in the record after the send and then empties
    // the notepad.
    const std::string text = sentForm(m_notepad.text());
    delivered(m_port->send(*m_destination, text, m_options.sendWithReturn), text);
}

// Only Sent records the text and empties the notepad; after Copied or Failed the user still has it
// there. Expects m_destination to be set, as send() has checked.
void Sending::delivered(const Delivery& delivery, const std::string& text) {
    switch (delivery.outcome) {
    case Delivery::Outcome::Sent: {
        // Comes before clear(), while the last word is still in the notepad.
        m_words.learnLastWord();
        const bool kept = m_sent.add({m_date(), destinationName(*m_destination), text});
        m_notepad.clear();
        m_notepad.setModified(false);
        // The next message is a new text: saving it must not write over the document
        // whose text went away.
        if (m_documents.path() != notepad::Documents::kUntitled)
            m_documents.SetDocumentTitle(notepad::Documents::kUntitled);
        m_notice = sentNotice(*m_destination, m_options.sendWithReturn && !delivery.returnSent);
        if (!kept)
            m_notice += " ; il n'a pas pu être gardé dans les textes envoyés";
        say(kSentSaid);
        break;
    }
    case Delivery::Outcome::Copied:
        m_notice = kCopied;
        break;
    case Delivery::Outcome::Failed:
        m_notice = delivery.reason.empty() ? std::string(kSendFailed) : delivery.reason;
        break;
    }
    // Counted again because clear() above may have changed the notepad: with the older count,
    // afterEvent() would take that for the user writing on and drop the notice at once.
    m_editsAtNotice = m_notepad.editCount();
}

void Sending::showDestinations() {
    m_editsAtNotice = m_notepad.editCount();
    if (!m_port || m_port->unavailable()) {
        m_notice = line();
        return;
    }
    m_offered = m_port->list();
    // Password fields go before the cut to eight, so that none of them uses up a key. The list
    // starts with the last focused, so the cut drops the places at its end.
    std::erase_if(m_offered, [](const Destination& destination) { return destination.password; });
    if (m_offered.size() > scan::kDestinationButtons.size())
        m_offered.resize(scan::kDestinationButtons.size());
    if (m_offered.empty()) {
        m_notice = kNoField;
        return;
    }
    std::vector<std::string> names;
    // One name for each offered destination, in the same order: pagePressed() uses the index of a
    // name to look up m_offered. A character the notepad's set lacks shows as "?".
    for (const Destination& destination : m_offered)
        names.push_back(notepadForm(destinationName(destination), '?'));
    m_notice.clear();
    m_keyboard.showDestinations(std::move(names));
}

void Sending::pagePressed(int button) {
    // Looked up before hidePage(), while the page still has its names. A button that is neither a
    // shown destination nor "abc" leaves the page up; past hidePage(), a negative index can only
    // mean "abc".
    const int index = m_keyboard.destinations.indexOf(button);
    if (button != scan::kBackButton && index < 0)
        return;
    hidePage();
    if (index < 0)
        return;
    const Destination& chosen = m_offered[static_cast<std::size_t>(index)];
    setDestination(chosen);
    m_notice.clear();
    m_port->choose(chosen);
    say(destinationName(chosen));
}

void Sending::putBack(std::size_t index) {
    if (index >= m_sent.texts().size())
        return;
    // Without a replacement character, what the notepad's set cannot hold is left out, so the text
    // may come back shorter than it was sent.
    m_notepad.typeText(notepadForm(m_sent.texts()[index].text));
}

void Sending::say(const std::string& text) { m_voice.echo(text); }

} // namespace letrano::send
