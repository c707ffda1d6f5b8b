// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics/OptionCaptions.h"

#include "app/dialogs/SwitchSettingsCaptions.h"
#include "app/widgets/MenuItems.h"

#include <QStringList>

namespace letrano::app {

namespace {

// Turns a space-separated record of options into one line of captions, translating each entry by
// itself. An entry without an equals sign is looked up among the checkable menu items first; the
// switch settings come next, for entries with or without a value. The first match wins, and an
// unmatched entry comes back unchanged.
QString captionOf(const QString& option) {
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? option : option.left(equals);
    const QString value = equals < 0 ? QString() : option.mid(equals + 1);
    for (const MenuItem& item : kMenuItems) {
        if (equals < 0 && item.checkable && name == QLatin1String(item.name))
            return QString::fromUtf8(item.caption);
    }
    for (const SwitchSettingCaption& setting : kSwitchSettingCaptions) {
        if (name != QLatin1String(setting.name))
            continue;
        QString caption = QString::fromUtf8(setting.caption);
        if (value.isEmpty())
            return caption;
        // "Pause après N tours" takes its count in its middle, a time goes after.
        if (caption.contains(QLatin1String(" N ")))
            return caption.replace(QLatin1String(" N "), QLatin1Char(' ') + value + QLatin1Char(' '));
        // No space is put before the unit, so the table's text must bring its own.
        return caption + QLatin1Char(' ') + value + QString::fromUtf8(setting.unit);
    }
    return option;
}

} // namespace

QString optionCaptions(const QString& recorded) {
    QStringList captions;
    // Skipping empty parts keeps doubled spaces from leaving stray commas.
    for (const QString& option : recorded.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        captions << captionOf(option);
    return captions.join(QStringLiteral(", "));
}

} // namespace letrano::app
