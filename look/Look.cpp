// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Look.h"

#include <algorithm>

namespace letrano::look {

int stepScale(int percent) {
    // Clamping comes first so that the sum below is never negative and the result never passes
    // kLargestScale.
    const int clamped = std::clamp(percent, kSmallestScale, kLargestScale);
    // Half a step, 12 in whole numbers, is added before the division to round to the nearest step:
    // 112 gives 24 / 25 = 0, so 100; 113 gives 25 / 25 = 1, so 125.
    const int steps = (clamped - kSmallestScale + kScaleStep / 2) / kScaleStep;
    return kSmallestScale + steps * kScaleStep;
}

Look storedLook(int scale, bool fitWindow, const std::optional<std::string>& scheme) {
    Look look;
    look.scale = stepScale(scale);
    look.fitWindow = fitWindow;
    for (std::size_t i = 0; i < kSchemes.size(); ++i) {
        // The match is exact, case included; with none, the scheme keeps its default from Look.
        if (scheme && *scheme == kSchemes[i].name)
            look.scheme = i;
    }
    return look;
}

// Choosing the scale or scheme already in use still returns a look, equal to `now`.
std::optional<Look> lookAfter(const Look& now, std::string_view item) {
    Look after = now;
    if (item == kFitWindowItem) {
        after.fitWindow = !now.fitWindow;
        return after;
    }
    for (int scale = kSmallestScale; scale <= kLargestScale; scale += kScaleStep) {
        if (item == scaleItem(scale)) {
            after.scale = scale;
            return after;
        }
    }
    for (std::size_t i = 0; i < kSchemes.size(); ++i) {
        if (item == kSchemes[i].menuItem) {
            after.scheme = i;
            return after;
        }
    }
    return std::nullopt;
}

std::string scaleItem(int scale) {
    std::string item(1, 'N');
    item += std::to_string(scale);
    item += '1';
    return item;
}

std::string scaleCaption(int scale) { return std::to_string(scale) + " %"; }

std::string stepTimeText(int intervalMs) {
    // Rounds to the nearest tenth of a second: 1250 ms gives 1300 / 100 = 13, shown as "1,3".
    const int tenths = (std::max(intervalMs, 0) + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s par pas";
}

} // namespace letrano::look
