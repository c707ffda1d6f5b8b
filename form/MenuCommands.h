// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/MainForm.h"

#include <string_view>

namespace letrano::form {

using MenuHandler = void (MainForm::*)();

// The handler that a menu item runs, named as the item is ("CacheClavier1"), or
// nothing for an item whose command is not a single handler ("Quitter1").
MenuHandler menuCommand(std::string_view item);

} // namespace letrano::form
