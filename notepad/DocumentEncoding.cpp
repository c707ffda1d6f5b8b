// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/DocumentEncoding.h"

#include "core/Failure.h"
#include "notepad/Cp1252.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace letrano::notepad {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

bool wellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!takeUtf8Character(text))
            return false;
    }
    return true;
}

[[noreturn]] void refuse(char32_t character, std::size_t line) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    std::string shown;
    appendUtf8(shown, character);
    throw Failure("Le caractère « " + shown + " » (" + code + ", ligne " + std::to_string(line) +
                  ") ne peut pas être écrit dans le bloc-notes");
}

} // namespace

DocumentEncoding encodingOf(std::string_view bytes) {
    if (bytes.starts_with(kMark) && wellFormedUtf8(bytes.substr(kMark.size())))
        return DocumentEncoding::Utf8WithMark;
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    return beyondAscii && wellFormedUtf8(bytes) ? DocumentEncoding::Utf8 : DocumentEncoding::Cp1252;
}

DecodedDocument decodeDocument(std::string bytes) {
    const DocumentEncoding encoding = encodingOf(bytes);
    if (encoding == DocumentEncoding::Cp1252)
        return {std::move(bytes), encoding};
    std::string_view utf8 = bytes;
    if (encoding == DocumentEncoding::Utf8WithMark)
        utf8.remove_prefix(kMark.size());
    std::string text;
    text.reserve(utf8.size());
    // CR LF, a lone CR and a lone LF each end a line, as the notepad counts them.
    std::size_t line = 1;
    char32_t previous = 0;
    while (!utf8.empty()) {
        const char32_t character = *takeUtf8Character(utf8);
        if (character == '\r' || (character == '\n' && previous != '\r'))
            ++line;
        const std::optional<unsigned char> byte = unicodeToCp1252(character);
        if (!byte)
            refuse(character, line);
        text += static_cast<char>(*byte);
        previous = character;
    }
    return {std::move(text), encoding};
}

std::string encodeDocument(std::string_view text, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Cp1252)
        return std::string(text);
    std::string bytes(encoding == DocumentEncoding::Utf8WithMark ? kMark : std::string_view());
    bytes += cp1252ToUtf8(text);
    return bytes;
}

} // namespace letrano::notepad
