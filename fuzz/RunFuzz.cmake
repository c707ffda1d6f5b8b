# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs one fuzz target for a bounded time, as a test.
#   FUZZER    the target's executable
#   CORPUS    its committed corpus folder, never written: the run works on a copy
#   WORK      a scratch folder of its own in the build tree, emptied first
#   SECONDS   how long libFuzzer runs
#   MAX_LEN   the most bytes of one input
#   DICT      its dictionary, or empty for none
# An input that crashes or breaks a rule is left in WORK/artifacts/.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
set(dictionary "")
if(DICT)
    set(dictionary -dict=${DICT})
endif()

execute_process(
    COMMAND ${FUZZER}
        -max_total_time=${SECONDS}
        -rss_limit_mb=2048
        -max_len=${MAX_LEN}
        -timeout=30
        -print_final_stats=1
        ${dictionary}
        -artifact_prefix=${WORK}/artifacts/
        ${WORK}/corpus
    RESULT_VARIABLE status)

if(NOT status EQUAL 0)
    file(GLOB found ${WORK}/artifacts/*)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "${FUZZER} failed (${status}); the input is kept:\n  ${found}")
endif()
