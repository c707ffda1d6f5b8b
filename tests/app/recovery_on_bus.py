# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's notepad across an unclean end, watched on the accessibility bus.

Usage: recovery_on_bus.py write|check|empty [NOTICE]|more|notice NOTICE|link-to PATH

write: types a letter by switch (two presses in the rest zone) and then a word in the
notepad, and waits for both to show.
check: the notepad holds what "write" typed, the title says that it was given back,
and the modified text is then dropped with "Quitter" answered "Non".
empty: a start after that clean end shows an empty notepad, and the title says NOTICE
when one is named.
more: types another word in the notepad after "write", and waits for it to show.
notice NOTICE: waits for the title to say NOTICE (one of NOTICES), after "Sans titre".
link-to PATH: puts a link to PATH in the place of the journal named by RECOVERY_JOURNAL,
PATH holding another text's journal.
"""

import os
import re
import subprocess
import sys
import time
import zlib

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import switch_on_bus as bus  # noqa: E402

WORD = " bonjour"
MORE = " encore"
TITLE_GIVEN_BACK = "Letrano - Sans titre - Texte retrouvé après un arrêt imprévu"
NOTICES = {
    "none": "",
    "full": "texte non mis à l'abri d'un arrêt imprévu : Espace insuffisant sur le disque",
    "readonly": "texte d'un arrêt imprévu impossible à lire : letrano.JOURNAL "
                "(Le support est protégé en écriture)",
    "link": "lien trouvé à la place du texte d'un arrêt imprévu, gardé dans letrano.JOURNAL.lien",
}
OTHER_TEXT = "le texte d'un autre"


def window_id(title):
    # xdotool takes a regular expression: the title's own brackets and dots are letters.
    pattern = re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", title)

    def found():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{pattern}$"],
                                capture_output=True, text=True)
        ids = result.stdout.split()
        return ids[0] if ids else None

    return bus.wait_for(found, bus.FIND_SECONDS, f'no window titled "{title}"')


def rest_zone_point(application):
    zone = bus.find_named(application, "Zone de repos")
    extents = zone.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return str(extents.x + extents.width // 2), str(extents.y + extents.height // 2)


def click_named(application, name):
    def shown():
        try:
            node = bus.find_named(application, name)
        except bus.Failure:
            return None
        return node if node.getState().contains(pyatspi.STATE_SHOWING) else None

    node = bus.wait_for(shown, 10, f'no "{name}" shown')
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    bus.xdotool("mousemove", str(extents.x + extents.width // 2),
                str(extents.y + extents.height // 2), "click", "1")


def write():
    window_id("Letrano - Sans titre")
    application = bus.find_application()
    scan_box, notepad = bus.text_boxes(application)
    zone = rest_zone_point(application)
    bus.wait_for(lambda: bus.text_of(scan_box) == "ligne 1", bus.FIND_SECONDS,
                 'the scan never showed "ligne 1"')
    bus.xdotool("mousemove", *zone, "click", "1")
    bus.wait_for(lambda: bus.is_letter(bus.text_of(scan_box)), bus.FIND_SECONDS,
                 "the press did not enter a row of letters")
    bus.xdotool("click", "1")
    letter = bus.wait_for(lambda: bus.text_of(notepad), 5, "the second press typed nothing")
    # The notepad has the focus after a key typed by switch.
    bus.xdotool("type", "--delay", "20", WORD)
    bus.wait_for(lambda: bus.text_of(notepad) == letter + WORD, 5,
                 f'the notepad does not show "{letter + WORD}"')
    # The journal reaches the disk within a second of the change.
    time.sleep(1.5)
    with open(os.path.join(os.environ["RECOVERY_NOTE"]), "w", encoding="utf-8") as note:
        note.write(letter + WORD)
    return f'typed "{letter + WORD}"'


def check():
    with open(os.environ["RECOVERY_NOTE"], encoding="utf-8") as note:
        expected = note.read()
    window = window_id(TITLE_GIVEN_BACK)
    _scan_box, notepad = bus.text_boxes(bus.find_application())
    shown = bus.text_of(notepad)
    if shown != expected:
        raise bus.Failure(f'the notepad shows "{shown}" after the new start, not "{expected}"')
    # "Quitter" asks about the modified text; "Non" drops it. Clicked as a user would:
    # a call over the bus would wait on the modal box it opens.
    application = bus.find_application()
    click_named(application, "Fichier")
    click_named(application, "Quitter")
    click_named(application, "Non")
    return f'"{expected}" given back, the title saying so'


def title_saying(name):
    said = NOTICES[name]
    return "Letrano - Sans titre" + (" - " + said if said else "")


def empty():
    window_id(title_saying(sys.argv[2] if len(sys.argv) > 2 else "none"))
    _scan_box, notepad = bus.text_boxes(bus.find_application())
    time.sleep(1)
    if bus.text_of(notepad):
        raise bus.Failure(f'a start after a clean end shows "{bus.text_of(notepad)}"')
    return "the start shows an empty notepad"


def more():
    with open(os.environ["RECOVERY_NOTE"], encoding="utf-8") as note:
        typed = note.read()
    _scan_box, notepad = bus.text_boxes(bus.find_application())
    bus.xdotool("type", "--delay", "20", MORE)
    bus.wait_for(lambda: bus.text_of(notepad) == typed + MORE, 5,
                 f'the notepad does not show "{typed + MORE}"')
    with open(os.environ["RECOVERY_NOTE"], "w", encoding="utf-8") as note:
        note.write(typed + MORE)
    return f'typed "{MORE}" too'


def notice():
    said = NOTICES[sys.argv[2]]
    window_id(title_saying(sys.argv[2]))
    return f'the title says "{said}"' if said else "the title says nothing more"


def journal_of(text):
    """The journal of one event that typed `text`, as the program writes it."""
    def record(kind, payload):
        head = kind + len(payload).to_bytes(4, "little")
        return head + payload + zlib.crc32(head + payload).to_bytes(4, "little")

    data = text.encode("ascii")
    state = len(data).to_bytes(8, "little") + bytes(8) + b"\1" + b"Sans titre"
    return b"LETRANO-JOURNAL 1\n" + record(b"T", data) + record(b"S", state)


def link_to():
    with open(sys.argv[2], "wb") as other:
        other.write(journal_of(OTHER_TEXT))
    os.symlink(sys.argv[2], os.environ["RECOVERY_JOURNAL"])
    return f"a link to {sys.argv[2]} in the journal's place"


def main():
    step = {"write": write, "check": check, "empty": empty, "more": more, "notice": notice,
            "link-to": link_to}[sys.argv[1]]
    return bus.report(f"recovery test ({sys.argv[1]})", step)


if __name__ == "__main__":
    sys.exit(main())
