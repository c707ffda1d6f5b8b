# SPDX-FileCopyrightText: 2027 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the drivers that send a text into another application by switch share: the
text written in the notepad, then presses in the rest zone on "vers", on the
destination's name on the page of destinations (the scan box shows each name whole),
and on "envoyer"; the notepad must then be empty, and the sent texts file must end
with the text.
"""

import os

from switch_on_bus import (FIND_SECONDS, Failure, find_application, press_on,
                           rest_zone_centre, text_boxes, text_of, wait_for, xdotool)


def out_of_the_way(*search):
    """Without a window manager another window lies over the program's rest zone."""
    xdotool("search", "--sync", "--onlyvisible", *search, "windowmove", "%@", "1000", "740")


def choose_destination(scan_box, zone, part):
    """On the page of destinations: "ligne 1", then its names until one holding `part`."""
    press_on(scan_box, zone, "ligne 1")
    shown = wait_for(lambda: text_of(scan_box) != "ligne 1" and text_of(scan_box),
                     FIND_SECONDS, '"ligne 1" showed nothing')
    names = []
    while not shown.startswith("ligne"):
        if part in shown.lower():
            press_on(scan_box, zone, shown)
            return shown
        names.append(shown)
        wait_for(lambda: text_of(scan_box) != shown, 5, f'the scan stayed on "{shown}"')
        shown = text_of(scan_box)
    raise Failure(f'"ligne 1" of the page of destinations showed no "{part}", only {names}')


def last_sent(folder):
    """The text of the sent texts file's last line, unescaped."""
    path = os.path.join(folder, "letrano.ENVOIS")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as sent:
        lines = sent.read().splitlines()
    if not lines:
        return None
    escaped = lines[-1].split("\t")[-1]
    text, i = "", 0
    while i < len(escaped):
        if escaped[i] == "\\" and i + 1 < len(escaped):
            text += {"n": "\n", "r": "\r", "t": "\t"}.get(escaped[i + 1], escaped[i + 1])
            i += 2
        else:
            text += escaped[i]
            i += 1
    return text


def showing_scan_box():
    """The scan box shown now: the capitals have one of their own."""
    return text_boxes(find_application())[0]


def press_shown(zone, entry):
    """press_on, in whichever scan box shows when the entry changes the case."""
    wait_for(lambda: text_of(showing_scan_box()) == entry, FIND_SECONDS,
             f'the scan never showed "{entry}"')
    xdotool("mousemove", *zone, "click", "1")
    wait_for(lambda: text_of(showing_scan_box()) != entry, 5, f'the scan stayed on "{entry}"')


def send_by_switch(window, folder, steps, text, part):
    """Writes `text` by `steps`, each a list of entries pressed by switch, a string
    typed into the notepad or a function given the rest zone that presses by switch,
    and sends it to the destination whose name holds `part`; returns that name once the
    notepad is empty and the text is the last one sent."""
    scan_box, notepad = text_boxes(find_application())
    zone = rest_zone_centre()
    for step in steps:
        if callable(step):
            step(zone)
        elif isinstance(step, str):
            xdotool("mousemove", "--window", window, "300", "450", "click", "1")
            xdotool("type", "--delay", "50", step)
        else:
            for entry in step:
                press_on(scan_box, zone, entry)
    wait_for(lambda: text_of(notepad) == text, 10,
             f'the notepad holds "{text_of(notepad)}", not "{text}"')
    for entry in ["ligne 4", "vers"]:
        press_on(scan_box, zone, entry)
    name = choose_destination(scan_box, zone, part)
    for entry in ["ligne 4", "envoyer"]:
        press_on(scan_box, zone, entry)
    wait_for(lambda: text_of(notepad) == "", 5,
             f'the notepad kept "{text_of(notepad)}" after the send')
    wait_for(lambda: last_sent(folder) == text, 5,
             f'the sent texts file ends with "{last_sent(folder)}", not "{text}"')
    return name
