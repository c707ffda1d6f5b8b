// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/OldVersions.h"

#include <algorithm>
#include <filesystem>

namespace letrano::notepad {

namespace {

// Builds the file name under which a document's old bytes are set aside, recovers the document's
// name from it, and words the notice about such copies, so the building and the parsing must
// change together.
constexpr std::string_view kPrefix = "letrano.ANCIEN";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string oldVersionName(std::string_view documentName, int attempt) {
    std::string name(kPrefix);
    // The first attempt has no number: "a.txt" gives "letrano.ANCIEN-a.txt", then
    // "letrano.ANCIEN2-a.txt".
    if (attempt > 1)
        name += std::to_string(attempt);
    name += '-';
    name += documentName;
    return name;
}

std::optional<std::string> documentOfOldVersion(std::string_view copyName) {
    if (!copyName.starts_with(kPrefix))
        return std::nullopt;
    copyName.remove_prefix(kPrefix.size());
    // Stops at the dash, so a document named "3-a.txt" keeps its own digits.
    const auto digits = static_cast<std::size_t>(
        std::find_if_not(copyName.begin(), copyName.end(), isDigit) - copyName.begin());
    copyName.remove_prefix(digits);
    // The size is tested first, as front() needs a non-empty view; a dash with no name after it is
    // refused too.
    if (copyName.size() < 2 || copyName.front() != '-')
        return std::nullopt;
    return std::string(copyName.substr(1));
}

std::string oldVersionsNotice(const std::vector<std::string>& copies) {
    if (copies.empty())
        return {};
    if (copies.size() > 1) {
        // Only the first path is looked at: the copies must share one folder.
        const std::string folder = std::filesystem::path(copies.front()).parent_path().string();
        return std::to_string(copies.size()) + " anciennes versions gardées dans " + folder;
    }
    const std::string name = std::filesystem::path(copies.front()).filename().string();
    return "ancienne version de " + documentOfOldVersion(name).value_or(name) + " gardée dans " +
           copies.front();
}

} // namespace letrano::notepad
