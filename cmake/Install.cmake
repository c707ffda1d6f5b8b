# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install`: the program in bin, its modules in lib/letrano/modules, its read-only
# files in share/letrano, where an installed program looks for them
# (settings/ProgramPaths), then what the desktop reads: the menu entry, the icons, the
# AppStream metadata, the manual page and the documentation. The .deb packs the same tree (cmake/Package.cmake).
include(GNUInstallDirs)

# The program finds itself installed only as <prefix>/bin/letrano beside
# <prefix>/share/letrano.
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
    message(FATAL_ERROR "Letrano installs to bin and share under its prefix; "
        "CMAKE_INSTALL_BINDIR is ${CMAKE_INSTALL_BINDIR}, "
        "CMAKE_INSTALL_DATADIR is ${CMAKE_INSTALL_DATADIR}")
endif()

set(LETRANO_APP_ID io.github.letrano.Letrano)
# The window names its menu entry by the same id.
target_compile_definitions(letrano PRIVATE LETRANO_APP_ID="${LETRANO_APP_ID}")
# The program is free software under the GNU GPL, version 3 or later (COPYING); the
# lexicon's data keeps its own licence (resources/LEXIQUE-NOTICE.md), and the word pairs
# name their sources (resources/PAIRES-NOTICE.md), as does the model of letters
# (resources/MODELE-LETTRES-NOTICE.md).
set(LETRANO_LICENSE GPL-3.0-or-later)

# The newest entry of the changelog names the release, its date and the maintainer.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/changelog LETRANO_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT LETRANO_CHANGELOG_TOP MATCHES "^letrano \\(([^)]+)\\)")
    message(FATAL_ERROR "cmake/changelog does not start with a letrano entry")
endif()
set(LETRANO_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT LETRANO_RELEASE_VERSION STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "cmake/changelog's newest entry is ${LETRANO_RELEASE_VERSION}, "
        "the project is ${PROJECT_VERSION}: add an entry for this version")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/changelog LETRANO_CHANGELOG_SIGNATURE
    REGEX "^ -- " LIMIT_COUNT 1)
if(NOT LETRANO_CHANGELOG_SIGNATURE MATCHES
        "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "cmake/changelog's newest entry has no maintainer line")
endif()
set(LETRANO_MAINTAINER "${CMAKE_MATCH_1}")
set(LETRANO_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND LETRANO_MONTHS ${CMAKE_MATCH_3} LETRANO_MONTH)
math(EXPR LETRANO_MONTH "${LETRANO_MONTH} + 1")
string(LENGTH ${CMAKE_MATCH_2} LETRANO_DAY_DIGITS)
if(LETRANO_DAY_DIGITS EQUAL 1)
    set(CMAKE_MATCH_2 0${CMAKE_MATCH_2})
endif()
if(LETRANO_MONTH LESS 10)
    set(LETRANO_MONTH 0${LETRANO_MONTH})
endif()
set(LETRANO_RELEASE_DATE ${CMAKE_MATCH_4}-${LETRANO_MONTH}-${CMAKE_MATCH_2})

set(LETRANO_INSTALL_FILES ${PROJECT_BINARY_DIR}/install)
set(LETRANO_TEMPLATES ${PROJECT_SOURCE_DIR}/cmake)
configure_file(${LETRANO_TEMPLATES}/letrano.desktop.in
    ${LETRANO_INSTALL_FILES}/${LETRANO_APP_ID}.desktop @ONLY)
configure_file(${LETRANO_TEMPLATES}/letrano.metainfo.xml.in
    ${LETRANO_INSTALL_FILES}/${LETRANO_APP_ID}.metainfo.xml @ONLY)
configure_file(${LETRANO_TEMPLATES}/copyright.in ${LETRANO_INSTALL_FILES}/copyright @ONLY)
configure_file(${LETRANO_TEMPLATES}/letrano.1.in ${LETRANO_INSTALL_FILES}/letrano.1 @ONLY)
configure_file(${LETRANO_TEMPLATES}/letrano.fr.1.in ${LETRANO_INSTALL_FILES}/letrano.fr.1 @ONLY)

# Debian wants the changelog and manual pages compressed at the highest level, with no
# name or time in the header, so that a rebuild gives the same bytes.
find_program(LETRANO_GZIP gzip REQUIRED)
foreach(document changelog letrano.1 letrano.fr.1)
    if(document STREQUAL "changelog")
        set(source ${PROJECT_SOURCE_DIR}/cmake/changelog)
    else()
        set(source ${LETRANO_INSTALL_FILES}/${document})
    endif()
    add_custom_command(OUTPUT ${LETRANO_INSTALL_FILES}/${document}.gz
        COMMAND ${LETRANO_GZIP} -9n -c ${source} > ${LETRANO_INSTALL_FILES}/${document}.gz
        DEPENDS ${source}
        VERBATIM)
    list(APPEND LETRANO_COMPRESSED ${LETRANO_INSTALL_FILES}/${document}.gz)
endforeach()
add_custom_target(letrano-install-files ALL DEPENDS ${LETRANO_COMPRESSED})

install(TARGETS letrano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds its modules in ../lib/letrano/modules beside its bin folder; one
# level deeper than lib/letrano, CPack leaves ldconfig out of the package's scripts (a
# private module is nobody's shared library).
install(TARGETS letrano_statistics LIBRARY DESTINATION lib/letrano/modules)

set(LETRANO_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(LETRANO_SHARED ${CMAKE_INSTALL_DATADIR}/letrano)
install(DIRECTORY ${LETRANO_RESOURCES}/Images DESTINATION ${LETRANO_SHARED})
install(FILES ${LETRANO_RESOURCES}/Lisez-moi.rtf ${LETRANO_RESOURCES}/LEXIQUE-NOTICE.md
    ${LETRANO_RESOURCES}/PAIRES-NOTICE.md ${LETRANO_RESOURCES}/modele-lettres-fr.bin
    ${LETRANO_RESOURCES}/MODELE-LETTRES-NOTICE.md DESTINATION ${LETRANO_SHARED})

install(FILES ${LETRANO_INSTALL_FILES}/${LETRANO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LETRANO_INSTALL_FILES}/${LETRANO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# resources/icons/NxN.png, drawn by tools/pictures, goes to the theme's NxN folder.
file(GLOB LETRANO_ICONS CONFIGURE_DEPENDS ${LETRANO_RESOURCES}/icons/*.png)
foreach(icon ${LETRANO_ICONS})
    get_filename_component(size ${icon} NAME_WE)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
        RENAME ${LETRANO_APP_ID}.png)
endforeach()
install(FILES ${LETRANO_INSTALL_FILES}/letrano.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${LETRANO_INSTALL_FILES}/letrano.fr.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1
    RENAME letrano.1.gz)
install(FILES ${LETRANO_RESOURCES}/Lisez-moi.rtf ${LETRANO_INSTALL_FILES}/copyright
    ${LETRANO_INSTALL_FILES}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/letrano)
