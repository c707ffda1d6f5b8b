// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IntegerRule.h"

#include "core/IntegerText.h"

namespace letrano::settings {

int readInteger(const std::optional<std::string>& value, int defaultValue) {
    if (!value)
        return defaultValue;
    // The platform first rewrites a leading "0x" as "$"; "0x" being a marker of its
    // own, that changes no result, so it is not repeated here.
    return integerFromText(*value).value_or(defaultValue);
}

} // namespace letrano::settings
