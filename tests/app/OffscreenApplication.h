// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace letrano::app {

// The application of the widget tests, made by their shared main on Qt's offscreen
// platform.
QApplication& testApplication();

} // namespace letrano::app
