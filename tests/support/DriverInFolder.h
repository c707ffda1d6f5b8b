// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TempFolder.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace letrano::test {

// The program on the driver, its files in a folder of the test's own.
class DriverInFolder : public ::testing::Test {
protected:
    explicit DriverInFolder(const std::string& purpose) : folder(purpose) {}

    void start() { runner.start(folder / "letrano.INI"); }
    // What the driver prints for the lines of `script`.
    std::string run(const std::string& script) {
        const auto before = out.str().size();
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            runner.runLine(line);
        return out.str().substr(before);
    }

    TempFolder folder;
    replay::AlwaysLoadedMasks masks;
    std::ostringstream out;
    replay::ReplayRunner runner{masks, out};
};

} // namespace letrano::test
