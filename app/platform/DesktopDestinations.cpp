// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/DesktopDestinations.h"

#include "app/platform/BusFields.h"
#include "app/platform/KeyTyping.h"
#include "app/platform/WindowList.h"
#include "send/DestinationNames.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <set>

namespace letrano::app {

namespace {

using send::Delivery;
using send::Destination;
using send::Way;

// The fields a list offers at most.
constexpr std::size_t MaxFields = 200;
// The spare keycodes keep their keysyms this long after the typing.
constexpr int RestoreDelayMs = 500;

constexpr const char* WindowPrefix = "x11:";

class DesktopDestinations final : public send::Destinations {
public:
    explicit DesktopDestinations(QObject* parent)
        : m_owner(qobject_cast<QWidget*>(parent)), m_windows(WindowList::open()) {
        if (m_windows)
            m_keys = std::make_unique<KeyTyping>(m_windows->display());
        m_restore = new QTimer(parent);
        m_restore->setSingleShot(true);
        m_restore->setInterval(RestoreDelayMs);
        QObject::connect(m_restore, &QTimer::timeout, m_restore, [this] { m_keys->restore(); });
        announceOnceJoined();
    }

    ~DesktopDestinations() override { delete m_restore.data(); }

    std::optional<std::string> unavailable() const override {
        if (!m_bus.connected() && !m_windows)
            return std::string(send::kBusSilent);
        return std::nullopt;
    }

    std::optional<Destination> lastFocused() override {
        auto field = m_bus.lastFocused();
        announceOnceJoined();
        if (!field)
            return std::nullopt;
        return reachable(field->destination);
    }

    std::vector<Destination> list() override {
        std::vector<Destination> found;
        std::set<unsigned> withFields;
        const std::vector<BusField> fields = m_bus.fields(MaxFields);
        announceOnceJoined();
        for (const BusField& field : fields) {
            withFields.insert(field.processId);
            if (!field.destination.password)
                found.push_back(reachable(field.destination));
        }
        if (m_windows && m_keys && m_keys->available()) {
            const auto ours = static_cast<unsigned>(getpid());
            for (const DesktopWindow& window : m_windows->windows()) {
                if (window.processId == ours || (window.processId && withFields.count(window.processId)))
                    continue;
                Destination destination;
                destination.id = WindowPrefix + std::to_string(window.id);
                destination.application = window.application;
                destination.window = window.title;
                destination.way = Way::Keys;
                found.push_back(std::move(destination));
            }
        }
        return found;
    }

    // From what the bus's events told and the window manager's list, asking no other
    // application: a title changes as the window says, a field has gone with its window.
    std::optional<Destination> current(const Destination& destination) override {
        Destination now = destination;
        if (isWindow(destination)) {
            if (!m_windows)
                return now;
            std::optional<std::string> title = m_windows->titleOf(windowOf(destination));
            if (!title)
                return std::nullopt;
            now.window = std::move(*title);
            return now;
        }
        const std::optional<BusFieldNow> heard = m_bus.now(destination.id);
        if (!heard)
            return now;
        const unsigned process = m_bus.processOf(destination.id);
        if (heard->gone ||
            (m_windows && process && m_windows->hasWindowOf(process) == std::optional(false)))
            return std::nullopt;
        now.window = heard->window;
        return now;
    }

    void choose(const Destination& destination) override {
        if (destination.password)
            return;
        // The switch may be a key: the keyboard comes back to this program's window.
        if (raiseAndFocus(destination))
            giveFocusBack();
    }

    Delivery send(const Destination& destination, const std::string& text,
                  bool withReturn) override {
        if (destination.password)
            return failed(send::kPasswordNotWritten);
        if (isWindow(destination)) {
            if (!m_windows || !m_windows->exists(windowOf(destination)))
                return failed(send::kGone);
            return typeInto(destination, text, withReturn);
        }
        if (!m_bus.knows(destination.id))
            return failed(send::kGone);
        if (destination.way == Way::Bus) {
            switch (m_bus.insert(destination.id, text).outcome) {
            case BusWrite::Outcome::Written:
                break;
            case BusWrite::Outcome::Gone:
                return failed(send::kGone);
            case BusWrite::Outcome::NotResponding:
                return failed(send::kNotResponding);
            case BusWrite::Outcome::Password:
                return failed(send::kPasswordNotWritten);
            case BusWrite::Outcome::Refused:
                return failed(send::kRefused);
            case BusWrite::Outcome::NotArrived:
                return failed(send::kNotArrived);
            }
            Delivery delivery;
            delivery.outcome = Delivery::Outcome::Sent;
            if (withReturn)
                delivery.returnSent = sendReturn(destination);
            return delivery;
        }
        if (windowOf(destination))
            return typeInto(destination, text, withReturn);
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        Delivery delivery;
        delivery.outcome = Delivery::Outcome::Copied;
        return delivery;
    }

private:
    static Delivery failed(const char* reason) {
        Delivery delivery;
        delivery.reason = reason;
        return delivery;
    }

    static bool isWindow(const Destination& destination) {
        return destination.id.rfind(WindowPrefix, 0) == 0;
    }

    bool canType() const { return m_windows && m_keys && m_keys->available(); }

    // A field without editable text is reached by keys on X11, else only by the clipboard.
    Destination reachable(Destination destination) const {
        if (destination.way == Way::Keys && !canType())
            destination.way = Way::Clipboard;
        return destination;
    }

    // The X11 window a destination is in: its own for a window, for a field the window of
    // its process titled as its frame, else that process's first.
    unsigned long windowOf(const Destination& destination) {
        if (!m_windows)
            return 0;
        if (isWindow(destination))
            return std::stoul(destination.id.substr(std::char_traits<char>::length(WindowPrefix)));
        const unsigned process = m_bus.processOf(destination.id);
        if (process == 0)
            return 0;
        unsigned long first = 0;
        for (const DesktopWindow& window : m_windows->windows()) {
            if (window.processId != process)
                continue;
            if (window.title == destination.window)
                return window.id;
            if (!first)
                first = window.id;
        }
        return first;
    }

    unsigned long ownWindow() {
        if (m_owner && QGuiApplication::platformName() == QLatin1String("xcb"))
            return m_owner->window()->winId();
        const auto ours = static_cast<unsigned>(getpid());
        for (const DesktopWindow& window : m_windows->windows())
            if (window.processId == ours)
                return window.id;
        return 0;
    }

    // The destination's field gets the focus within its window (which its application
    // may raise itself), then its window is raised and focused. False when it has no X11
    // window or the window did not take the focus.
    bool raiseAndFocus(const Destination& destination) {
        if (!isWindow(destination))
            m_bus.focus(destination.id);
        const unsigned long window = windowOf(destination);
        return window && m_windows->activate(window);
    }

    void giveFocusBack() {
        if (const unsigned long own = ownWindow())
            m_windows->activate(own);
    }

    Delivery typeInto(const Destination& destination, const std::string& text, bool withReturn) {
        if (!canType())
            return failed(send::kNoKeys);
        if (!windowOf(destination))
            return failed(send::kGone);
        if (!raiseAndFocus(destination)) {
            giveFocusBack();
            return failed(send::kNoFocus);
        }
        m_keys->type(text);
        Delivery delivery;
        delivery.outcome = Delivery::Outcome::Sent;
        if (withReturn) {
            m_keys->pressReturn();
            delivery.returnSent = true;
        }
        giveFocusBack();
        if (m_keys->mapped())
            m_restore->start();
        return delivery;
    }

    // Return after a text written through the bus: by a key into its window on X11, else
    // by the field's default action.
    bool sendReturn(const Destination& destination) {
        if (canType() && raiseAndFocus(destination)) {
            m_keys->pressReturn();
            giveFocusBack();
            return true;
        }
        return m_bus.activate(destination.id);
    }

    // Qt applications, among others, show their widgets on the bus only once told that an
    // assistive program runs; told so, they join the bus, and Qt waits for it on their
    // window's thread, this program's included: they are told only once the bus has
    // answered.
    void announceOnceJoined() {
        if (m_announced || !m_bus.connected())
            return;
        m_announced = true;
        QDBusMessage set = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
            << QVariant::fromValue(QDBusVariant(true));
        QDBusConnection::sessionBus().asyncCall(set);
    }

    QPointer<QWidget> m_owner;
    BusFields m_bus;
    std::unique_ptr<WindowList> m_windows;
    std::unique_ptr<KeyTyping> m_keys;
    QPointer<QTimer> m_restore;
    bool m_announced = false;
};

} // namespace

std::unique_ptr<send::Destinations> makeDesktopDestinations(QObject* parent) {
    return std::make_unique<DesktopDestinations>(parent);
}

} // namespace letrano::app
