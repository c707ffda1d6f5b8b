// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Cp1252Text.h"

#include "notepad/Cp1252.h"

#include <QList>

namespace letrano::app {

// Converts between Windows-1252 bytes and QString one character at a time; toCp1252 gives up at
// the first character without a byte.
QString fromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes)
        text += QChar(static_cast<char16_t>(notepad::cp1252ToUnicode(static_cast<unsigned char>(b))));
    return text;
}

std::optional<std::string> toCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Whole code points rather than UTF-16 units, so a character beyond U+FFFF is looked up once,
    // not as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        const auto byte = notepad::unicodeToCp1252(c);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace letrano::app
