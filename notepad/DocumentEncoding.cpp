// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/DocumentEncoding.h"

#include "core/Failure.h"
#include "notepad/Cp1252.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

namespace letrano::notepad {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

// What one pass over a text finds of it as UTF-8.
struct Utf8Reading {
    bool wellFormed = true;
    bool beyondAscii = false;
    std::string text; // in Windows-1252, without what it cannot hold
    // The first character Windows-1252 cannot hold and its line; line 0 when none.
    char32_t unholdable = 0;
    std::size_t unholdableLine = 0;
};

// Stops at the first malformed sequence: the text is no UTF-8 then, whatever came before.
Utf8Reading readUtf8(std::string_view utf8) {
    Utf8Reading reading;
    reading.text.reserve(utf8.size());
    // CR LF, a lone CR and a lone LF each end a line, as the notepad counts them.
    std::size_t line = 1;
    bool afterCr = false;
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        if (lead < 0x80) {
            if (lead == '\r' || (lead == '\n' && !afterCr))
                ++line;
            afterCr = lead == '\r';
            reading.text += static_cast<char>(lead);
            utf8.remove_prefix(1);
            continue;
        }
        reading.beyondAscii = true;
        afterCr = false;
        const std::optional<char32_t> character = takeUtf8Character(utf8);
        if (!character) {
            reading.wellFormed = false;
            return reading;
        }
        if (const std::optional<unsigned char> byte = unicodeToCp1252(*character))
            reading.text += static_cast<char>(*byte);
        else if (reading.unholdableLine == 0)
            std::tie(reading.unholdable, reading.unholdableLine) = std::pair(*character, line);
    }
    return reading;
}

[[noreturn]] void refuse(char32_t character, std::size_t line) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    std::string shown;
    appendUtf8(shown, character);
    throw Failure("Le caractère « " + shown + " » (" + code + ", ligne " + std::to_string(line) +
                  ") ne peut pas être écrit dans le bloc-notes");
}

// The encoding and, for UTF-8, what the notepad holds of it.
std::pair<DocumentEncoding, Utf8Reading> read(std::string_view bytes) {
    const bool marked = bytes.starts_with(kMark);
    // Plain ASCII, most documents, is told apart without a copy of it.
    if (!marked && std::none_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; }))
        return {DocumentEncoding::Cp1252, {}};
    Utf8Reading reading = readUtf8(marked ? bytes.substr(kMark.size()) : bytes);
    if (!reading.wellFormed || !(marked || reading.beyondAscii))
        return {DocumentEncoding::Cp1252, {}};
    return {marked ? DocumentEncoding::Utf8WithMark : DocumentEncoding::Utf8, std::move(reading)};
}

} // namespace

DocumentEncoding encodingOf(std::string_view bytes) {
    return read(bytes).first;
}

DecodedDocument decodeDocument(std::string bytes) {
    auto [encoding, reading] = read(bytes);
    if (encoding == DocumentEncoding::Cp1252)
        return {std::move(bytes), encoding};
    if (reading.unholdableLine != 0)
        refuse(reading.unholdable, reading.unholdableLine);
    return {std::move(reading.text), encoding};
}

std::string encodeDocument(std::string_view text, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Cp1252)
        return std::string(text);
    std::string bytes(encoding == DocumentEncoding::Utf8WithMark ? kMark : std::string_view());
    bytes += cp1252ToUtf8(text);
    return bytes;
}

} // namespace letrano::notepad
