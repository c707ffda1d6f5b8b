// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::app {

// Screen readers see a scan box as a read-only text field: named by its accessible
// name, its text the entry shown. Installed once, by the first scan box made.
void exposeScanBoxesAsText();

} // namespace letrano::app
