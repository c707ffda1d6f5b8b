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
// a list whose highlighted key is its selected, active child; the focus stays with the
// notepad.
class KeyContainerAccessible final : public QAccessibleWidget {
public:
    template <typename Container>
    explicit KeyContainerAccessible(Container* container)
        : QAccessibleWidget(container, QAccessible::Border), m_container(*container) {}

    QAccessible::Role role() const override {
        return told() ? QAccessible::List : QAccessibleWidget::role();
    }

private:
    bool told() const { return m_container.telling() != HighlightTelling::AsFocus; }

    const KeyContainer& m_container;
};

// Readers see the window's notice of the highlight as a notification named by the key.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(HighlightNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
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

// An AT-SPI object event of `source` as readers get it from the program: Qt 6.4's bridge
// drops ActiveDescendantChanged and sends no "showing" for a widget that stays hidden, so
// these go out as AT-SPI's own, on the bridge's connection (Qt names it "a11y").
QDBusConnection bridgeBus() { return QDBusConnection(QStringLiteral("a11y")); }

void sendObjectEvent(QAccessibleInterface* source, const QString& member, const QString& kind,
                     int detail, const QVariant& data) {
    QDBusConnection bus = bridgeBus();
    if (!bus.isConnected())
        return;
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    (void)registered;
    QDBusMessage signal = QDBusMessage::createSignal(
        busPath(source).path(), QStringLiteral("org.a11y.atspi.Event.Object"), member);
    const BusObject application{bus.baseService(),
                                QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(application);
    bus.send(signal);
}

void sendActiveDescendantChanged(QAccessibleInterface* container, QAccessibleInterface* key) {
    const BusObject child{bridgeBus().baseService(), busPath(key)};
    sendObjectEvent(container, QStringLiteral("ActiveDescendantChanged"), QString(), 0,
                    QVariant::fromValue(child));
}

// The window's notice, made hidden the first time a highlight is told.
HighlightNotice* noticeOf(QWidget* window) {
    auto* notice = window->findChild<HighlightNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new HighlightNotice(window);
        notice->hide();
    }
    return notice;
}

} // namespace

void exposeKeysAsButtons() { installAccessibleFactory<KeyButton, KeyAccessible>(); }

void exposeKeyContainers() {
    installAccessibleFactory<KeyboardPanel, KeyContainerAccessible>();
    installAccessibleFactory<StripView, KeyContainerAccessible>();
    installAccessibleFactory<HighlightNotice, NoticeAccessible>();
}

HighlightNotice::HighlightNotice(QWidget* parent) : QWidget(parent) {}

void HighlightNotice::tell(const QString& name) {
    setAccessibleName(name);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(this);
    if (notice != nullptr)
        sendObjectEvent(notice, QStringLiteral("StateChanged"), QStringLiteral("showing"), 1,
                        QVariant::fromValue(0));
}

void tellHighlight(QWidget* container, QWidget* key) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(container);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(key);
    if (list == nullptr || item == nullptr)
        return;
    QAccessibleEvent event(container, QAccessible::ActiveDescendantChanged);
    event.setChild(list->indexOfChild(item));
    QAccessible::updateAccessibility(&event);
    sendActiveDescendantChanged(list, item);
    // Readers say a notification from any window: a user working in another one does
    // not hear the scan, as a focused list would not be heard either.
    QWidget* window = container->window();
    if (window->isActiveWindow())
        noticeOf(window)->tell(item->text(QAccessible::Name));
}

} // namespace letrano::app
