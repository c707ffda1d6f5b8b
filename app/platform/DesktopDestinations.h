// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/Destinations.h"

#include <memory>

class QObject;

namespace letrano::app {

// The desktop's side of writing into other applications: the fields of the accessibility
// bus, and on X11 the windows of the window manager's list typed into with XTest, the
// clipboard where neither reaches. When `parent` is a widget, its window is the one given
// the focus back after keys were typed elsewhere; otherwise the first window of this
// process that the window manager lists. Once the accessibility bus has answered, it
// tells the desktop that an assistive program runs (org.a11y.Status IsEnabled), so that
// Qt applications show their fields.
std::unique_ptr<letrano::send::Destinations> makeDesktopDestinations(QObject* parent);

} // namespace letrano::app
