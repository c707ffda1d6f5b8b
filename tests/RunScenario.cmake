# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs one scenario through letrano-replay and compares what it prints with the
# expected output next to it, byte for byte.
#   X.replay   the script; a line "# replay-args: ..." gives the driver's options
#              (@MASKS@ stands for the test mask folder, @MODEL@ for the character
#              model's file), "# exit: N" the status.
#   X.out      the expected standard output (@MASKS@ as in the options).
# Each runs in a fresh folder holding a copy of files/.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(READ ${SCRIPT} body)

set(args "")
if(body MATCHES "# replay-args: ([^\n]*)")
    string(REPLACE "@MASKS@" "${MASKS}" line "${CMAKE_MATCH_1}")
    string(REPLACE "@MODEL@" "${MODEL}" line "${line}")
    separate_arguments(args UNIX_COMMAND "${line}")
endif()
set(expected_status 0)
if(body MATCHES "# exit: ([0-9]+)")
    set(expected_status ${CMAKE_MATCH_1})
endif()

# Each scenario runs in a fresh folder of its own, where its documents go.
set(work ${CMAKE_CURRENT_BINARY_DIR}/scenario-work/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# The documents that scenarios open stand ready in their folder.
if(EXISTS ${dir}/files)
    file(COPY ${dir}/files/ DESTINATION ${work})
endif()
execute_process(
    COMMAND ${REPLAY} ${args} ${SCRIPT}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
file(READ ${dir}/${name}.out expected)
string(REPLACE "@MASKS@" "${MASKS}" expected "${expected}")

if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${name}: exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
    message(FATAL_ERROR "${name}: output differs\n--- expected\n${expected}--- actual\n${actual}")
endif()
