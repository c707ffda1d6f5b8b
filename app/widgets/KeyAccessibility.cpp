// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/KeyAccessibility.h"

#include "app/widgets/AccessibleFactory.h"
#include "app/widgets/KeyButton.h"
#include "app/widgets/KeyboardPanel.h"
#include "app/widgets/StripView.h"

#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace letrano::app {

namespace {

class KeyAccessible final : public QAccessibleWidget {
public:
    explicit KeyAccessible(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* key = static_cast<const KeyButton*>(widget());
        // The scan moves a focus of its own over the keys, which never take the real one.
        state.focusable = true;
        state.selectable = true;
        state.focused = key->isDown() && key->telling() == HighlightTelling::AsFocus;
        state.selected = key->isDown();
        if (key->isCovered())
            state.invisible = true;
        return state;
    }
};

// As Qt shows any frame while the highlight is told as the focus. While a reader runs,
// a list whose highlighted key is its active child; it reads as focused because readers
// (Orca) follow an active child only in a focused container, and the scan's focus is its
// own.
class KeyContainerAccessible final : public QAccessibleWidget {
public:
    template <typename Container>
    explicit KeyContainerAccessible(Container* container)
        : QAccessibleWidget(container, QAccessible::Border), m_container(*container) {}

    QAccessible::Role role() const override {
        return told() ? QAccessible::List : QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (told())
            state.focused = true;
        return state;
    }

private:
    bool told() const { return m_container.telling() != HighlightTelling::AsFocus; }

    const KeyContainer& m_container;
};

// An object on the accessibility bus: the connection's name and the object's path.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const BusObject& object) {
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusObject& object) {
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

// Where Qt's AT-SPI bridge puts the object of an accessible interface.
QDBusObjectPath busPath(QAccessibleInterface* interface) {
    return QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/") +
                           QString::number(QAccessible::uniqueId(interface)));
}

// Qt 6.4's AT-SPI bridge drops ActiveDescendantChanged: the event goes out as AT-SPI's
// own, on the bridge's connection (Qt names it "a11y"), so that readers take it as the
// program's.
void sendActiveDescendantChanged(QAccessibleInterface* container, QAccessibleInterface* key) {
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    (void)registered;
    QDBusMessage signal =
        QDBusMessage::createSignal(busPath(container).path(),
                                   QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("ActiveDescendantChanged"));
    const BusObject child{bus.baseService(), busPath(key)};
    const BusObject application{bus.baseService(),
                                QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    signal << QString() << 0 << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(child)))
           << QVariant::fromValue(application);
    bus.send(signal);
}

} // namespace

void exposeKeysAsButtons() { installAccessibleFactory<KeyButton, KeyAccessible>(); }

void exposeKeyContainers() {
    installAccessibleFactory<KeyboardPanel, KeyContainerAccessible>();
    installAccessibleFactory<StripView, KeyContainerAccessible>();
}

void tellActiveChild(QWidget* container, QWidget* key) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(container);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(key);
    if (list == nullptr || item == nullptr)
        return;
    QAccessibleEvent event(container, QAccessible::ActiveDescendantChanged);
    event.setChild(list->indexOfChild(item));
    QAccessible::updateAccessibility(&event);
    sendActiveDescendantChanged(list, item);
}

} // namespace letrano::app
