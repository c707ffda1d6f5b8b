// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace letrano::predict {

// The embedded word lists' text: "#" starts a comment line, a copy saved with CR LF
// line breaks reads the same.

// The next line of `text` that is neither blank nor a comment, taken off its front;
// none once the text is used up.
std::optional<std::string_view> takeListLine(std::string_view& text);
// A count of the lists: decimal digits only, above 0, within 32 bits.
std::optional<std::uint32_t> positiveCount(std::string_view text);

} // namespace letrano::predict
