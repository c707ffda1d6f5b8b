// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano::notepad {

// How a document's characters are written on disk. The notepad holds Windows-1252; the
// desktop's editors write UTF-8, some with the byte order mark at the start.
enum class DocumentEncoding { Cp1252, Utf8, Utf8WithMark };

struct DecodedDocument {
    std::string text; // Windows-1252
    DocumentEncoding encoding = DocumentEncoding::Cp1252;
};

// Well-formed UTF-8 that holds more than ASCII is UTF-8; anything else, plain ASCII
// included, is Windows-1252 byte for byte.
DocumentEncoding encodingOf(std::string_view bytes);

// The document's text in the notepad's bytes and how it was written. A UTF-8 document
// holding a character Windows-1252 has no byte for is refused: the failure names the
// first such character and its line.
DecodedDocument decodeDocument(std::string bytes);

// The bytes on disk of a text of the notepad: what decodeDocument read, given back.
std::string encodeDocument(std::string_view text, DocumentEncoding encoding);

} // namespace letrano::notepad
