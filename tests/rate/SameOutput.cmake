# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs letrano-rate on a text with two sets of options, which must print the same.
#   RATE, TEXT  the program and the text file
#   FIRST, SECOND  the options, as given on the command line, comma separated
foreach(side FIRST SECOND)
    string(REPLACE "," ";" args "${${side}}")
    execute_process(
        COMMAND ${RATE} ${args} ${TEXT}
        OUTPUT_VARIABLE output_${side}
        ERROR_VARIABLE errors_${side}
        RESULT_VARIABLE status_${side})
endforeach()
if(NOT status_FIRST EQUAL 0 OR NOT status_SECOND EQUAL 0)
    message(FATAL_ERROR "letrano-rate failed: ${errors_FIRST}${errors_SECOND}")
endif()
if(NOT output_FIRST STREQUAL output_SECOND OR NOT errors_FIRST STREQUAL errors_SECOND)
    message(FATAL_ERROR "[${FIRST}] and [${SECOND}] differ:\n${output_FIRST}${errors_FIRST}--\n${output_SECOND}${errors_SECOND}")
endif()
