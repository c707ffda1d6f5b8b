// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/PhraseLines.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/StateLines.h"

#include "notepad/Cp1252.h"

namespace letrano::replay {

// Builds the "phrases" line from the form's keyboard, options and phrase groups, and gives the
// script a way to load another phrases file. The line only reads state; phrasesFile changes it
// through the dispatcher.
std::string phrasesLine(form::MainForm& form) {
    const scan::KeyboardState& keyboard = form.keyboard();
    const std::vector<phrases::PhraseGroup>& groups = form.phrases().groups();
    std::string line = "phrases";
    line += std::string(" key=") + (keyboard.phrasesKeyShown ? "shown" : "hidden");
    line += std::string(" say=") + (form.options().sayPhrases ? "on" : "off");
    line += " groups=" + std::to_string(groups.size());
    // The index may lie past the end, as it must with no groups; "group=" is then left out.
    const std::size_t current = form.phrases().currentGroup();
    if (current < groups.size())
        line += " group=" +
                quotedText(notepad::utf8ToCp1252(groups[current].name).value_or("?"));
    const scan::PhrasePage& page = keyboard.phrasePage;
    if (!page.up)
        return line + " page=none";
    line += page.ofGroups ? " page=groups" : " page=phrases";
    // The last position counts too, so the back entry is listed when the page holds it. Positions
    // it does not hold leave no gap.
    for (int position = scan::kFirstPageItem; position <= scan::kPageBackEntry; ++position) {
        if (page.holds(position))
            line += ' ' + quotedText(keyboard.entry(position).lower);
    }
    return line;
}

void ReplayRunner::phrasesFile(Args args) {
    if (args.size() != 1)
        throw ScriptError("usage: phrases-file PATH");
    const std::string path = args[0].text;
    dispatcher().dispatch([this, &path] {
        phrases::Phrases& phrases = form().phrases();
        // The path has to be set first, since reload takes no argument.
        phrases.usePath(path);
        phrases.reload();
    });
}

} // namespace letrano::replay
