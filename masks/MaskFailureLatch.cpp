// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks/MaskFailureLatch.h"

namespace letrano::scan {

bool MaskFailureLatch::failed(const std::string& picture) {
    return m_reported.insert(picture).second;
}

void MaskFailureLatch::loaded(const std::string& picture) { m_reported.erase(picture); }

} // namespace letrano::scan
