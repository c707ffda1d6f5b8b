// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/ScanTables.h"

#include <QPixmap>
#include <QString>

namespace letrano::app {

// A picture of the resources with its bottom-left pixel's colour made transparent.
QPixmap transparentPicture(const QString& path);
// A key's strip of four states as the resources hold it, or drawn afresh `scale` times as
// large so that it stays sharp.
QPixmap keyPicture(scan::KeyPicture picture, double scale = 1.0);

} // namespace letrano::app
