// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/SwitchKeyFilter.h"

#include <QKeyEvent>

#include <optional>
#include <utility>

namespace letrano::app {

namespace {

// Modifiers are not looked at, so Shift+Space still counts as Space; an empty result makes
// eventFilter let the event through.
std::optional<scan::SwitchKey> switchKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Space:
        return scan::SwitchKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return scan::SwitchKey::Enter;
    default:
        return std::nullopt;
    }
}

} // namespace

SwitchKeyFilter::SwitchKeyFilter(const QWidget& window, std::function<bool()> switchOn,
                                 std::function<bool(scan::SwitchKey, bool)> press)
    : m_window(window), m_switchOn(std::move(switchOn)), m_press(std::move(press)) {}

bool SwitchKeyFilter::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // This test has to come before the cast to QKeyEvent below, which holds only for these three
    // types.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    // Qt also hands a key to the QWindow before the widget; dropping receivers that are not
    // widgets keeps one press from counting twice.
    if (!widget || widget->window() != &m_window)
        return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const std::optional<scan::SwitchKey> key = switchKeyOf(keyEvent);
    if (!key || !m_switchOn())
        return false;
    // Taking the shortcut check keeps any shortcut of the key from firing; the press
    // itself follows.
    if (type == QEvent::ShortcutOverride || keyEvent.isAutoRepeat()) {
        // Auto-repeated releases end here too, so they cannot let go of a switch still held down.
        event->accept();
        return true;
    }
    // A false answer from m_press lets the widget have the key after all.
    return m_press(*key, type == QEvent::KeyPress);
}

} // namespace letrano::app
