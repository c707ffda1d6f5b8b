// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/MainForm.h"

#include <string>
#include <string_view>

namespace letrano::replay {

// Bytes as the driver writes them: printable ASCII as itself but "\" and the double
// quote escaped, CR as \r, LF as \n, every other byte as \xHH.
std::string escapeBytes(std::string_view bytes);
std::string quotedText(std::string_view bytes);

std::string dumpLine(form::MainForm& form);
std::string captionsLine(const form::MainForm& form);
std::string optionsLine(const form::MainForm& form);
std::string fontsLine(const form::MainForm& form);
// The words the strip offers, each quoted as the text field is.
std::string wordsLine(const form::MainForm& form);
// The letters "Lettres probables" offers, in small letters, each quoted so.
std::string lettersLine(const form::MainForm& form);
// The options that the first version did not have, in a fixed order.
std::string extrasLine(const form::MainForm& form);

// `look`: the size and colours of "Affichage", and the step time beside "Balayage".
std::string lookLine(form::MainForm& form);
// "Clavier adaptatif": its tick, whether "Clavier par fréquence" lets it act, the model.
std::string adaptiveLine(const form::MainForm& form);

// `stats`: the current session's counters.
std::string statsLine(const form::MainForm& form);

} // namespace letrano::replay
