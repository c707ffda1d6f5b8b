// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/MainForm.h"

#include <cstdint>
#include <string>

namespace letrano::replay {

// "sending": the destination's line, the last notice, and the page of destinations
// while it is up.
std::string sendingLine(const form::MainForm& form);
// The date a send is kept with, from the driver's clock, so that runs print the same.
std::string sendDate(std::int64_t ms);

} // namespace letrano::replay
