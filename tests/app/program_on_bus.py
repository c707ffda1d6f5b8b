# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real-window tests share to read the program on the accessibility bus: the
application, once it shows there, and every object under it."""

import time

import pyatspi

FIND_SECONDS = 20
POLL_SECONDS = 0.1


class Failure(Exception):
    pass


def find_application():
    deadline = time.monotonic() + FIND_SECONDS
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Letrano":
                return application
        time.sleep(POLL_SECONDS)
    raise Failure('no application "Letrano" on the bus')


def tree(application):
    """Every object under the application."""
    found = []
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        found.append(node)
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return found


def first_object(application_wanted, object_wanted):
    """The first object that `object_wanted` takes, under the first application on the
    bus whose name `application_wanted` takes; None while there is none."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or not application_wanted(application.name or ""):
            continue
        stack = [application]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if object_wanted(node):
                return node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None
