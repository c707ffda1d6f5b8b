# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Checks that the README's layout table has a row for every top-level folder of the
# sources (SOURCE), or rows for its subfolders (`app/`); hidden folders and build trees
# (those holding a CMakeCache.txt) are not the sources'.
file(READ ${SOURCE}/README.md readme)
file(GLOB children LIST_DIRECTORIES true RELATIVE ${SOURCE} ${SOURCE}/*)
set(missing "")
foreach(child ${children})
    if(NOT IS_DIRECTORY ${SOURCE}/${child} OR child MATCHES "^\\." OR
       EXISTS ${SOURCE}/${child}/CMakeCache.txt)
        continue()
    endif()
    string(FIND "${readme}" "\n| `${child}/" found)
    if(found EQUAL -1)
        list(APPEND missing ${child}/)
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "README.md's layout has no row for: ${missing}")
endif()
