// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ProgramPaths.h"

namespace letrano::app {

// Where this run of the program keeps its files, its folders made ready: the user's
// configuration and data folders exist once an installed program has started.
settings::ProgramPaths programPaths();

} // namespace letrano::app
