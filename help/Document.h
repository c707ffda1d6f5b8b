// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The help document as a reader shows it: paragraphs of formatted runs, each paragraph a
// heading, a list item or plain text. Texts are UTF-8; a line break within a paragraph is
// "\n", a tab "\t". Lengths are in twips (1/20 of a point), as the document gives them.
namespace letrano::help {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

struct Run {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool monospace = false;
    int halfPoints = 24; // the font size, in half points
    std::optional<Colour> colour; // the reader's own colour when none

    // Whether `other` is drawn the same way, so that the two may be one run.
    bool sameLook(const Run& other) const {
        return bold == other.bold && italic == other.italic && monospace == other.monospace &&
               halfPoints == other.halfPoints && colour == other.colour;
    }
};

enum class ParagraphKind { Body, Heading, Bullet, Numbered };

struct Paragraph {
    ParagraphKind kind = ParagraphKind::Body;
    int headingLevel = 0; // Heading: 1 for the largest
    int number = 0;       // Numbered: the number its marker shows
    bool centred = false;
    bool framed = false; // drawn in a box, as a note set apart
    std::optional<Colour> shading;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // A list item's runs hold its text without the marker.
    std::vector<Run> runs;

    std::string text() const {
        std::string all;
        for (const Run& run : runs)
            all += run.text;
        return all;
    }
};

struct Document {
    std::string title;
    std::vector<Paragraph> paragraphs;
};

} // namespace letrano::help
