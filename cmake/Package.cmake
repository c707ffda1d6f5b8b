# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB`: letrano_<version>_<architecture>.deb of the tree cmake/Install.cmake
# installs, under /usr. Its maintainer comes from cmake/changelog.
set(CPACK_PACKAGE_NAME letrano)
set(CPACK_PACKAGE_VENDOR "Letrano maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LETRANO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French writing aid for people who use a single switch")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LETRANO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links to, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time, which dpkg-shlibdeps cannot see: Qt's SQLite
# driver for the writing statistics; Qt's French translations for its dialogs, the
# fonts its settings name and the voice, without which it still works.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6sql6-sqlite)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, fonts-liberation, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Letrano is a writing aid for people who can work a computer only through one
switch: a single press of a large button, a sip-and-puff switch or any switch
wired as a mouse click.

Its window shows a French AZERTY keyboard whose rows, then keys, are
highlighted in turn by a timer; one press enters the highlighted row, the next
types the highlighted key into a notepad on the same window. It composes
French accents with a dead key, walks the caret through the text, offers the
words being written, can speak what it highlights, and opens, saves and prints
plain text documents. The program and its manual are in French.]=])

include(CPack)
