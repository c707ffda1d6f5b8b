// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/Phrases.h"

#include "notepad/Cp1252.h"
#include "phrases/PhraseTyping.h"
#include "scan/TypedText.h"

#include <algorithm>
#include <cctype>

namespace letrano::phrases {

namespace {

// The page holds eight items; one more than fit and the eighth turns the page.
constexpr auto kItemsShown = static_cast<std::size_t>(scan::kPageItems);

// The page and the typed text use Windows-1252, while the store, m_items and the voice keep UTF-8.
// A text that cannot be converted shows as "?".
std::string shown(const std::string& utf8) { return notepad::utf8ToCp1252(utf8).value_or("?"); }

} // namespace

// Nothing is read here: the phrases come in with the first load(), when the option is on or
// something asks for the groups.
Phrases::Phrases(scan::KeyboardState& keyboard, scan::ScanOptions& options,
                 notepad::Notepad& notepad, notepad::NotepadEditor& editor,
                 notepad::Documents& documents, scan::Voice& voice, scan::WritingStats& stats)
    : m_keyboard(keyboard), m_options(options), m_notepad(notepad), m_editor(editor),
      m_documents(documents), m_voice(voice), m_stats(stats) {}

void Phrases::Phrases1Click() {
    m_options.phrases = !m_options.phrases;
    showKeys();
}

void Phrases::Direlesphrases1Click() {
    // Greyed while the option it goes with is not ticked.
    if (m_options.phrases)
        m_options.sayPhrases = !m_options.sayPhrases;
}

// Sets both options as given, even speaking without phrases, a state the menu click would not
// change.
void Phrases::setOptions(bool on, bool say) {
    m_options.phrases = on;
    m_options.sayPhrases = say;
    showKeys();
}

// With the option off the file is left unread until it is needed; m_loaded being false is what
// makes the next load() read it.
void Phrases::usePath(std::optional<std::string> path) {
    m_path = std::move(path);
    m_loaded = false;
    if (m_options.phrases)
        load();
}

// Reads even with the option off. Phrases held only in memory, after a failed write, are dropped.
void Phrases::reload() {
    m_loaded = false;
    load();
}

void Phrases::load() {
    if (m_loaded)
        return;
    m_loaded = true;
    m_store.usePath(m_path);
    // The old index could point past the new groups.
    m_group = 0;
    // A page of other phrases would choose what is no longer there.
    closePage();
    if (!m_store.notice().empty())
        tell(m_store.notice());
}

const std::vector<PhraseGroup>& Phrases::groups() {
    load();
    return m_store.groups();
}

void Phrases::showKeys() {
    m_keyboard.phrasesKeyShown = m_options.phrases;
    if (m_options.phrases) {
        load();
        return;
    }
    // Must come before the test below: a highlight on the page is first moved to the "phrases"
    // key, and the test then moves it on from there, since that key is going too.
    closePage();
    // Gone while highlighted: the scan goes on from the rest blank.
    if (m_keyboard.position == scan::kPhrasesSelector ||
        (m_keyboard.position >= scan::kFirstPageItem && m_keyboard.position <= scan::kPageBackEntry))
        m_keyboard.position = scan::kRestBlank;
}

// Asking for groups() also loads them, which showGroups() and showGroup() rely on as they go
// straight to the store. A single group skips the choice of group; with none, an empty page opens.
void Phrases::open() {
    if (groups().size() > 1)
        showGroups();
    else
        showGroup(0);
}

void Phrases::showGroups() {
    std::vector<std::string> names;
    for (const PhraseGroup& group : m_store.groups())
        names.push_back(group.name);
    m_first = 0;
    showItems(true, names);
}

void Phrases::showGroup(std::size_t group) {
    m_group = group;
    m_first = 0;
    const std::vector<PhraseGroup>& all = m_store.groups();
    // A group that is not there gives an empty page instead of an index outside the list.
    showItems(false, group < all.size() ? all[group].phrases : std::vector<std::string>());
}

void Phrases::showItems(bool ofGroups, const std::vector<std::string>& items) {
    m_items = items;
    // With eight places, 8 items fill one page, while 10 show as 7 and the "more" entry, then 3
    // and "more". The entry stays on the last page so that the list can be gone round.
    const bool more = m_items.size() > kItemsShown;
    const std::size_t room = more ? kItemsShown - 1 : kItemsShown;
    std::vector<std::string> page;
    for (std::size_t i = m_first; i < m_items.size() && page.size() < room; ++i)
        page.push_back(shown(m_items[i]));
    if (more)
        page.emplace_back(scan::kMoreItem);
    m_keyboard.showPhrasePage(ofGroups, std::move(page));
    // The next step shows the page's first entry.
    m_keyboard.position = scan::kPhrasesSelector;
}

// Positions the page does not hold are ignored. The back and keep entries are dealt with first,
// because only the others stand for a slot in the list.
void Phrases::pagePressed(int position) {
    const scan::PhrasePage& page = m_keyboard.phrasePage;
    if (!page.up || !page.holds(position))
        return;
    if (position == scan::kPageBackEntry) {
        closePage();
        return;
    }
    if (position == scan::kKeepEntry) {
        keep();
        return;
    }
    const auto slot = static_cast<std::size_t>(position - scan::kFirstPageItem);
    // The text alone is not enough, as a phrase could read the same: the entry must also be the
    // last on a page that has more to show.
    if (page.items[slot] == scan::kMoreItem && slot == page.items.size() - 1 &&
        m_items.size() > kItemsShown) {
        // Moves on by the seven items shown. With 10 items m_first goes 0, 7, then 14, which is
        // past the end and returns to 0.
        m_first += kItemsShown - 1;
        if (m_first >= m_items.size())
            m_first = 0;
        showItems(page.ofGroups, std::vector<std::string>(m_items));
        return;
    }
    const std::size_t index = m_first + slot;
    if (index >= m_items.size())
        return;
    // Group names are listed in the store's order, so the index in the list is also the group's
    // index.
    if (page.ofGroups) {
        showGroup(index);
        return;
    }
    const std::string phrase = m_items[index];
    closePage();
    choose(phrase);
}

// A phrase is either spoken or typed. With speaking on and a voice at hand nothing goes into the
// notepad; if the voice is unavailable, the phrase is typed instead.
void Phrases::choose(const std::string& phrase) {
    if (m_options.sayPhrases && !m_voice.unavailable()) {
        m_voice.sayAtOnce(phrase);
        m_stats.phraseChosen(false);
        return;
    }
    const std::string text = phraseAsTyped(scan::textBeforeInsertion(m_notepad, m_editor),
                                           shown(phrase),
                                           m_keyboard.caseMode == scan::CaseMode::Upper);
    m_editor.TypeWord(0, text);
    m_stats.phraseChosen(true);
    m_voice.echoTyped(phrase);
    if (!m_editor.insertMode())
        m_editor.PressEndKey();
}

// Adds the sentence at the insertion point to the group last opened, or to the first if none has
// been since loading. Each outcome is told in the notice.
void Phrases::keep() {
    closePage();
    const std::string sentence = notepad::cp1252ToUtf8(
        sentenceToKeep(m_notepad.text(), scan::insertionPoint(m_notepad, m_editor)));
    if (const std::optional<std::string> problem = phraseProblem(sentence)) {
        std::string why = *problem;
        // The reason follows a colon, so it begins small: "Le texte est vide" becomes "phrase non
        // gardée : le texte est vide".
        why.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
        tell("phrase non gardée : " + why);
        return;
    }
    // A copy is changed, so the store sees nothing until setGroups() and a double leaves it
    // untouched.
    std::vector<PhraseGroup> all = m_store.groups();
    if (all.empty())
        all.push_back({kUngroupedName, {}});
    m_group = std::min(m_group, all.size() - 1);
    std::vector<std::string>& phrases = all[m_group].phrases;
    // Copied, not referred to, because `all` is moved away before the last notice uses the name.
    const std::string name = all[m_group].name;
    if (std::find(phrases.begin(), phrases.end(), sentence) != phrases.end()) {
        tell("phrase déjà gardée dans « " + name + " »");
        return;
    }
    phrases.push_back(sentence);
    // On failure setGroups() has already told why, and a second notice here would replace it.
    if (setGroups(std::move(all)))
        tell("phrase gardée dans « " + name + " »");
}

bool Phrases::setGroups(std::vector<PhraseGroup> groups) {
    // Must come first: the store needs its path before it can write, and a first load afterwards
    // would replace the new groups with those of the file.
    load();
    const bool written = m_store.replace(std::move(groups));
    // Keeps the index within a list that may have become shorter; an empty list gives 0.
    m_group = std::min(m_group, m_store.groups().empty() ? 0 : m_store.groups().size() - 1);
    closePage();
    if (!written)
        tell(m_store.notice());
    return written;
}

// Does nothing when no page is up, so callers need not check. The highlight is moved before the
// page is hidden, while the page can still tell whether it holds it.
void Phrases::closePage() {
    if (!m_keyboard.phrasePage.up)
        return;
    // The scan goes on from "phrases", to the rows.
    if (m_keyboard.phrasePage.holds(m_keyboard.position))
        m_keyboard.position = scan::kPhrasesSelector;
    m_keyboard.hidePhrasePage();
}

void Phrases::tell(const std::string& notice) {
    m_documents.setNotice(notice);
}

} // namespace letrano::phrases
