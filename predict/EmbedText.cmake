# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source defining `std::string_view <FUNCTION>()` (in namespace
# letrano::predict, or NAMESPACE) that gives the bytes of INPUT, so that the program
# needs no file beside it. Run with cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=...
# [-DNAMESPACE=...] -P EmbedText.cmake.
if(NOT NAMESPACE)
    set(NAMESPACE letrano::predict)
endif()
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE "${OUTPUT}.part"
    "// Made by predict/EmbedText.cmake from ${INPUT}; do not edit.\n"
    "#include <string_view>\n"
    "namespace ${NAMESPACE} {\n"
    "namespace {\n"
    "// The terminating zero keeps the array valid for an empty file.\n"
    "constexpr char kText[] = {${bytes}'\\0'};\n"
    "} // namespace\n"
    "std::string_view ${FUNCTION}() { return {kText, sizeof kText - 1}; }\n"
    "} // namespace ${NAMESPACE}\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
