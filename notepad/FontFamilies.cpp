// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/FontFamilies.h"

#include <algorithm>
#include <utility>

namespace letrano::notepad {

namespace {

// The desktop tells like-named families apart by a foundry at the end, " [urw]".
std::string withoutFoundry(std::string family) {
    const std::size_t open = family.rfind(" [");
    const bool marked = open != std::string::npos && open > 0 && family.size() - open > 3 &&
                        family.find(']', open) == family.size() - 1;
    if (marked)
        family.erase(open);
    return family;
}

unsigned char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Names that differ only in case keep a fixed order, so that equal names meet.
bool caseBlindBefore(const std::string& a, const std::string& b) {
    const auto [atA, atB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return folded(x) == folded(y); });
    if (atA != a.end() && atB != b.end())
        return folded(*atA) < folded(*atB);
    if (atA != a.end() || atB != b.end())
        return atA == a.end();
    return a < b;
}

} // namespace

std::vector<std::string> fontBoxList(std::vector<std::string> families) {
    for (std::string& family : families)
        family = withoutFoundry(std::move(family));
    families.emplace_back("Default");
    std::sort(families.begin(), families.end(), caseBlindBefore);
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

} // namespace letrano::notepad
