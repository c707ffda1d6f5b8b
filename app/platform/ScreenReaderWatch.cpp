// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/ScreenReaderWatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>

namespace letrano::app {

namespace {

// Keeps one yes-or-no answer current from two sources on the session bus: a property read sent at
// construction and again when the service's owner changes, and the PropertiesChanged signal in
// between. Both end in take(), which emits changed() only when the value differs from the one
// held. The reads are asynchronous, so the constructor returns with the default answer still in
// place. After suppose(), the bus paths return early and leave the value alone.
const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperty = QStringLiteral("ScreenReaderEnabled");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject* parent) : QObject(parent) {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    // Subscribed before the first read, so a change that falls between the two is still heard.
    session.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(propertiesChanged(QDBusMessage)));
    // A bus launched after the program holds the desktop's setting from its start.
    auto* launch = new QDBusServiceWatcher(kService, session,
                                           QDBusServiceWatcher::WatchForOwnerChange, this);
    // The owner also changes when the service leaves the bus: the read then fails and the answer
    // falls back to false.
    connect(launch, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { ask(); });
    ask();
}

void ScreenReaderWatch::suppose(bool running) {
    m_listening = false;
    take(running);
}

void ScreenReaderWatch::ask() {
    if (!m_listening)
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties,
                                                      QStringLiteral("Get"));
    get << kStatus << kProperty;
    // Asking starts no bus: Qt's own accessibility starts it when it is wanted.
    get.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &ScreenReaderWatch::answered);
}

void ScreenReaderWatch::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // The flag is tested again here because suppose() may have been called while the read was
    // under way.
    if (m_listening)
        take(!reply.isError() && reply.value().variant().toBool());
}

void ScreenReaderWatch::propertiesChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    // The object's interfaces share this signal; its first argument names the one that changed.
    if (!m_listening || arguments.size() < 2 || arguments[0].toString() != kStatus)
        return;
    // The nested map arrives still packed as a QDBusArgument, which qdbus_cast unpacks.
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments[1]);
    if (changed.contains(kProperty))
        take(changed.value(kProperty).toBool());
}

void ScreenReaderWatch::take(bool running) {
    if (running == m_running)
        return;
    m_running = running;
    emit changed();
}

} // namespace letrano::app
