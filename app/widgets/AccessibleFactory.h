// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

namespace letrano::app {

// Makes `Interface` what screen readers see of every `Widget`: installs, once, a
// factory that answers for that class alone.
template <typename Widget, typename Interface>
void installAccessibleFactory() {
    static const bool installed =
        (QAccessible::installFactory([](const QString& className, QObject* object)
                                         -> QAccessibleInterface* {
             if (className != QLatin1String(Widget::staticMetaObject.className()))
                 return nullptr;
             auto* widget = qobject_cast<Widget*>(object);
             return widget != nullptr ? new Interface(widget) : nullptr;
         }),
         true);
    (void)installed;
}

} // namespace letrano::app
