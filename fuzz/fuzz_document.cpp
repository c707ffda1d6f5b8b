// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A document read from disk is decoded from UTF-8 or taken as Windows-1252, then goes
// whole through Notepad::setTextThroughLines; any bytes must either be refused for a
// character of UTF-8 the notepad cannot hold or be written back to themselves, and
// come out with every line break as CR LF and wrap into display lines that give the
// text back.

#include "core/Failure.h"
#include "fuzz/FuzzCheck.h"
#include "notepad/DocumentEncoding.h"
#include "notepad/FixedWidthWrapper.h"
#include "notepad/Notepad.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using letrano::fuzz::require;

namespace {

std::string withoutBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != '\r' && c != '\n')
            out += c;
    }
    return out;
}

// CR LF, a lone CR and a lone LF each count as one break.
std::size_t breakCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')))
            ++count;
    }
    return count;
}

void checkBreaks(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            require(i + 1 < text.size() && text[i + 1] == '\n', "every CR is followed by LF");
        if (text[i] == '\n')
            require(i > 0 && text[i - 1] == '\r', "every LF follows a CR");
    }
}

void checkDisplayLines(letrano::notepad::Notepad& notepad, std::size_t width) {
    const std::size_t count = notepad.lineCount();
    std::string joined;
    joined.reserve(notepad.text().size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = notepad.line(i);
        require(line.find_first_of("\r\n") == std::string_view::npos,
                "a display line holds no line break");
        // The wrapper keeps a blank that falls right after a full line on that line.
        require(width == 0 || line.size() <= width ||
                    (line.size() == width + 1 && line.back() == ' '),
                "a display line fits its width");
        joined += line;
    }
    require(notepad.line(count).empty(), "a line past the last one is empty");
    require(joined == withoutBreaks(notepad.text()), "the display lines give the text back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using letrano::notepad::DocumentEncoding;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    letrano::notepad::DecodedDocument document;
    try {
        document = letrano::notepad::decodeDocument(std::string(bytes));
    } catch (const letrano::Failure&) {
        require(letrano::notepad::encodingOf(bytes) != DocumentEncoding::Cp1252,
                "only UTF-8 is refused");
        return 0;
    }
    require(document.encoding == letrano::notepad::encodingOf(bytes),
            "the document is decoded as its encoding says");
    require(letrano::notepad::encodeDocument(document.text, document.encoding) == bytes,
            "a document is written back to the bytes it was read from");
    require(document.encoding != DocumentEncoding::Cp1252 || document.text == bytes,
            "Windows-1252 is taken byte for byte");

    const std::string_view input = document.text;
    letrano::notepad::Notepad notepad;
    try {
        notepad.setTextThroughLines(input);
    } catch (const letrano::Failure&) {
        // Beyond the capacity the document is refused, nothing changed.
        require(notepad.text().empty(), "a refused document changes nothing");
        return 0;
    }
    const std::string& text = notepad.text();
    checkBreaks(text);
    require(withoutBreaks(text) == withoutBreaks(input), "only line breaks change");
    require(breakCount(text) == breakCount(input), "each break of the input stays one break");

    // The text is already normalised: a second pass must leave it as it is.
    const std::string before = text;
    notepad.setTextThroughLines(before);
    require(notepad.text() == before, "normalising twice changes nothing");

    const std::size_t width = size > 0 ? data[0] : 0;
    const letrano::notepad::FixedWidthWrapper wrapper(width);
    notepad.setWrapper(&wrapper);
    checkDisplayLines(notepad, width);
    notepad.setWrapper(nullptr);
    return 0;
}
