// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::notepad {

// The synthetic key presses that the keyboard sends to the focused control; they
// are handled after the event that sent them.
enum class KeyPress { End, Home };

} // namespace letrano::notepad
