// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

namespace letrano::scan {

// Keeps a missing or broken mask picture from opening an error box at every row
// selector: a picture's failure is reported once, and again only after a load of
// it has succeeded in between.
class MaskFailureLatch {
public:
    // Whether this failure is to be reported.
    bool failed(const std::string& picture);
    void loaded(const std::string& picture);

private:
    std::set<std::string> m_reported;
};

} // namespace letrano::scan
