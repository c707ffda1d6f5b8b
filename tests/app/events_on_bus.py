# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""An application of its own on the accessibility bus that says, a tenth of a second
apart, that one of its objects took the focus, and writes down in LOG the name of each
method another program calls on it: a program that hears such an event asks the
application for its own bus first. It shows nothing and answers nothing; it prints
"emitting" once the first event is sent.
Runs until killed. Usage: events_on_bus.py LOG"""
import sys
import time

from gi.repository import Gio, GLib


def main():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    log = open(sys.argv[1], "a", buffering=1)

    def seen(_connection, message, incoming):
        if incoming and message.get_message_type() == Gio.DBusMessageType.METHOD_CALL:
            log.write(message.get_member() + "\n")
        return message

    bus.add_filter(seen)
    focused = GLib.Variant("(siiva{sv})", ("focused", 1, 0, GLib.Variant("i", 0), {}))
    first = True
    while True:
        bus.emit_signal(None, "/org/a11y/atspi/accessible/1", "org.a11y.atspi.Event.Object",
                        "StateChanged", focused)
        bus.flush_sync(None)
        if first:
            print("emitting", flush=True)
            first = False
        time.sleep(0.1)


main()
