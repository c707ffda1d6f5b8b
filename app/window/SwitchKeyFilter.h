// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/SwitchSettings.h"

#include <QObject>
#include <QWidget>

#include <functional>

namespace letrano::app {

// Space and Enter as the switch. Installed on the application, it sees every key
// event before the widget it is aimed at; those aimed at the main window's widgets
// that the switch takes never reach that widget, nor fire a shortcut. A dialog or a
// menu open over the window gets its keys as usual. A held key's repeats are eaten
// and press nothing.
class SwitchKeyFilter : public QObject {
public:
    // `switchOn` tells whether the switch takes these keys now; `press` runs a key's
    // down (true) or up on the core and answers whether the switch took it.
    SwitchKeyFilter(const QWidget& window, std::function<bool()> switchOn,
                    std::function<bool(scan::SwitchKey, bool)> press);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    const QWidget& m_window;
    std::function<bool()> m_switchOn;
    std::function<bool(scan::SwitchKey, bool)> m_press;
};

} // namespace letrano::app
