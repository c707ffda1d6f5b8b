// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseText.h"

#include "notepad/Cp1252.h"

#include <algorithm>

namespace letrano::phrases {

namespace {

// Turns the text of a phrases file into groups and back, and holds the rules for what a phrase or
// a group name may be. Parsing uses the same checks as editing, so a text refused in one is
// refused in the other. Those checks also keep phrases and headings apart in the file, where only
// the brackets tell them from each other. Blanks include the carriage return, so trimming a line
// also deals with CR LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters of a UTF-8 text that the notepad can hold, or none when it is not
// UTF-8, holds a control character or a sign beyond the notepad's.
std::optional<std::size_t> notepadCharacters(std::string_view utf8) {
    // Counts characters, not bytes: "é" takes two bytes in UTF-8 and counts once. A tab inside the
    // text is a control character and is refused.
    std::size_t count = 0;
    while (!utf8.empty()) {
        const std::optional<char32_t> character = notepad::takeUtf8Character(utf8);
        if (!character || *character < U' ' || *character == U'\x7F' ||
            !notepad::unicodeToCp1252(*character))
            return std::nullopt;
        ++count;
    }
    return count;
}

// "[]" is a heading too, with an empty name. The size test comes first because front() and back()
// need a text that is not empty.
bool isHeading(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

std::optional<std::string> textProblem(std::string_view utf8, std::size_t most,
                                       const char* tooLong) {
    const std::string text = trimmed(utf8);
    if (text.empty())
        return "Le texte est vide";
    const std::optional<std::size_t> characters = notepadCharacters(text);
    if (!characters)
        return "Le texte tient un signe que le bloc-notes ne peut pas écrire";
    // The limit itself is allowed: 500 characters pass, 501 do not.
    if (*characters > most)
        return std::string(tooLong);
    return std::nullopt;
}

} // namespace

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For "  Oui \r" the first kept place is 2 and the last 4, so 4 - 2 + 1 = 3 characters stay.
    // Blanks inside the text are kept.
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::optional<std::string> phraseProblem(std::string_view utf8) {
    if (auto problem = textProblem(utf8, kMaxPhraseCharacters,
                                   "Une phrase a au plus 500 caractères"))
        return problem;
    // Written on its own line, "[Besoins]" would be read back as a heading. Brackets around only a
    // part, as in "[a] b", do no harm.
    if (isHeading(trimmed(utf8)))
        return "Une phrase ne peut pas être écrite entre crochets, comme le nom d'un groupe";
    return std::nullopt;
}

std::optional<std::string> groupNameProblem(std::string_view utf8) {
    if (auto problem = textProblem(utf8, kMaxGroupNameCharacters,
                                   "Le nom d'un groupe a au plus 60 caractères"))
        return problem;
    if (trimmed(utf8).find_first_of("[]") != std::string::npos)
        return "Le nom d'un groupe ne peut pas tenir de crochet";
    return std::nullopt;
}

PhrasesReading parsePhrases(std::string_view bytes) {
    PhrasesReading reading;
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // An index, for the vector grows under it.
    std::optional<std::size_t> group;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Kept untrimmed for setAside, so that a refused line is saved as it stood, less its
        // newline. A last line without a newline is taken whole.
        const std::string_view raw = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        const std::string line = trimmed(raw);
        if (line.empty())
            continue;
        if (isHeading(line)) {
            const std::string name = trimmed(std::string_view(line).substr(1, line.size() - 2));
            // A refused heading does not change the current group: the phrases under it join the
            // group before it.
            if (groupNameProblem(name)) {
                reading.setAside.emplace_back(raw);
                continue;
            }
            const auto same =
                std::find_if(reading.groups.begin(), reading.groups.end(),
                             [&](const PhraseGroup& known) { return known.name == name; });
            // When the name is new, this is the size of the list, which is the index the group
            // gets from push_back below. It is worked out first because push_back may invalidate
            // the iterator.
            group = static_cast<std::size_t>(same - reading.groups.begin());
            if (same == reading.groups.end())
                reading.groups.push_back({name, {}});
            continue;
        }
        if (phraseProblem(line)) {
            reading.setAside.emplace_back(raw);
            continue;
        }
        // No heading has been accepted yet. A later heading with this same name adds to the group
        // made here.
        if (!group) {
            group = reading.groups.size();
            reading.groups.push_back({kUngroupedName, {}});
        }
        reading.groups[*group].phrases.push_back(line);
    }
    return reading;
}

// Writes what parsePhrases() reads back, with a blank line between groups. A group without phrases
// keeps its heading; no groups at all give an empty text.
std::string formatPhrases(const std::vector<PhraseGroup>& groups) {
    std::string out;
    for (const PhraseGroup& group : groups) {
        if (!out.empty())
            out += '\n';
        out += '[' + group.name + "]\n";
        for (const std::string& phrase : group.phrases)
            out += phrase + '\n';
    }
    return out;
}

} // namespace letrano::phrases
