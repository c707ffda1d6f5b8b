// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The phrases file lies in the data folder, where a helper edits it by hand and may
// copy anything in its place: any bytes must give phrases the notepad can hold, lines
// set aside that were in the file, and a file that writes back to the same phrases.

#include "fuzz/FuzzCheck.h"
#include "phrases/PhraseText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using letrano::fuzz::require;
using namespace letrano::phrases;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PhrasesReading reading = parsePhrases(bytes);
    for (const PhraseGroup& group : reading.groups) {
        require(!groupNameProblem(group.name), "every group's name may be written");
        for (const std::string& phrase : group.phrases)
            require(!phraseProblem(phrase) && trimmed(phrase) == phrase,
                    "every phrase read is one the dialog would take");
    }
    for (const std::string& line : reading.setAside)
        require(bytes.find(line) != std::string_view::npos, "a line set aside was in the file");
    const std::string written = formatPhrases(reading.groups);
    const PhrasesReading again = parsePhrases(written);
    require(again.groups == reading.groups, "the phrases read write back to themselves");
    require(again.setAside.empty(), "nothing written is set aside");
    return 0;
}
