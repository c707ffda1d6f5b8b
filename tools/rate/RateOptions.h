// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::rate {

// The options a measure runs with; the speed is the track bar's position.
struct RateOptions {
    bool predict = false;
    bool frequency = false;
    bool learn = false;
    int speed = 20;
};

} // namespace letrano::rate
