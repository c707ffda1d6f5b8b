# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs letrano-rate on a text and checks its last line.
#   RATE       the program
#   TEXT       the text file
#   OPTIONS    the options without their "--", comma separated ("predict,frequency")
#   EXACT      when ON: the notepad must hold exactly the text, every character typed
#   UNTYPABLE  when given: the characters the line must list as not typed, in UTF-8
#   MAX_STEPS  when given: steps/char must stay under it
# A user who knows the keyboard never types a character it must then erase: the
# program says so on its error output, which must stay empty.
set(args "")
if(OPTIONS)
    string(REPLACE "," ";" args "${OPTIONS}")
    list(TRANSFORM args PREPEND "--")
endif()
execute_process(
    COMMAND ${RATE} ${args} ${TEXT}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
list(JOIN args " " shown)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "letrano-rate ${shown}: status ${status}\n${errors}")
endif()
string(STRIP "${output}" output)
string(REGEX REPLACE ".*\n" "" line "${output}")
if(EXACT AND NOT line MATCHES " exact=yes untypable=\"\"$")
    message(FATAL_ERROR "not typed exactly with ${shown}:\n${line}")
endif()
if(DEFINED UNTYPABLE)
    set(tail " exact=no untypable=\"${UNTYPABLE}\"")
    string(FIND "${line}" "${tail}" found REVERSE)
    string(LENGTH "${line}" lineLength)
    string(LENGTH "${tail}" tailLength)
    math(EXPR tailEnd "${found} + ${tailLength}")
    if(found EQUAL -1 OR NOT tailEnd EQUAL lineLength)
        message(FATAL_ERROR "${TEXT} with ${shown}: not only ${UNTYPABLE} left untyped:\n${line}")
    endif()
endif()
if(DEFINED MAX_STEPS)
    if(NOT line MATCHES " steps/char=([0-9.]+) ")
        message(FATAL_ERROR "no steps/char in:\n${line}")
    endif()
    if(NOT CMAKE_MATCH_1 LESS MAX_STEPS)
        message(FATAL_ERROR "${TEXT} with ${shown}: ${CMAKE_MATCH_1} steps/char, aim under ${MAX_STEPS}\n${line}")
    endif()
endif()
message(STATUS "${line}")
