// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace letrano::predict {

// A count of the embedded word lists: decimal digits only, above 0, within 32 bits.
std::optional<std::uint32_t> positiveCount(std::string_view text);

} // namespace letrano::predict
