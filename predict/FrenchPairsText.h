// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace letrano::predict {

// resources/paires-fr.txt as it was when the program was built (UTF-8).
std::string_view frenchPairsText();

} // namespace letrano::predict
