// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace letrano::notepad {

// The list of the font boxes from the desktop's font families: "Default" and every
// family once, A to Z without regard to case (other characters by their code). A family
// the desktop lists once per foundry ("Nimbus Sans [urw]", "Nimbus Sans [UKWN]") is
// listed under its bare name.
std::vector<std::string> fontBoxList(std::vector<std::string> families);

} // namespace letrano::notepad
