// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/ListText.h"

#include <algorithm>
#include <charconv>

namespace letrano::predict {

// Walks a text line by line and reads strict counts. Each takeListLine call moves the caller's
// view past the lines it reads, skipped ones included; the line returned points into the same
// text.
std::optional<std::string_view> takeListLine(std::string_view& text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without a line break ends at text.size(), so the step past the break is
        // capped there.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            return line;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> positiveCount(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "4294967296" overflows and gives none; "007" passes as 7.
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

} // namespace letrano::predict
