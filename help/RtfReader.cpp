// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/RtfReader.h"

#include "help/RtfLexer.h"
#include "notepad/Cp1252.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace letrano::help {

namespace {

// Control words and symbols that stand for one character.
constexpr std::array<std::pair<std::string_view, char32_t>, 11> kCharacterWords = {{
    {"tab", U'\t'},
    {"line", U'\n'},
    {"bullet", U'\u2022'},
    {"emdash", U'\u2014'},
    {"endash", U'\u2013'},
    {"lquote", U'\u2018'},
    {"rquote", U'\u2019'},
    {"ldblquote", U'\u201C'},
    {"rdblquote", U'\u201D'},
    {"emspace", U'\u2003'},
    {"enspace", U'\u2002'},
}};

// A backslash before "\", "{" or "}" makes it text; the lexer would otherwise take these signs as
// RTF structure.
constexpr std::array<std::pair<char, char32_t>, 5> kCharacterSymbols = {{
    {'~', U'\u00A0'},
    {'_', U'\u2011'},
    {'\\', U'\\'},
    {'{', U'{'},
    {'}', U'}'},
}};

// Groups whose text a reader does not see.
constexpr std::array<std::string_view, 15> kHiddenDestinations = {
    "stylesheet", "pict",    "object",   "header",    "headerl",
    "headerr",    "headerf", "footer",   "footerl",   "footerr",
    "footerf",    "footnote", "fldinst", "listtable", "listoverridetable",
};

// A bold paragraph at least this large is a heading of this level.
struct HeadingSize {
    int halfPoints;
    int level;
};
// Must stay ordered from the largest size down, since headingLevel takes the first entry that
// fits: 28 half points misses 36 and 30 and gives level 3.
constexpr std::array<HeadingSize, 3> kHeadingSizes = {{{36, 1}, {30, 2}, {26, 3}}};

// Compared byte by byte with UTF-8 text, so the literal has to be compiled as UTF-8.
constexpr char kBulletMarker[] = "\u2022";
constexpr int kDefaultHalfPoints = 24;

// Decides what becomes of the characters and control words of a group. Text and Title keep their
// characters, ColourTable looks at ";" alone, and the others drop them.
enum class Destination { Text, Hidden, FontTable, ColourTable, Info, Title };

// What \plain resets. The colour and font are numbers from the document's tables, looked up when a
// character is added.
struct CharacterFormat {
    bool bold = false;
    bool italic = false;
    int halfPoints = kDefaultHalfPoints;
    int colour = 0;
    int font = 0;
};

// What \pard resets. The shading is an index into the colour table, and 0 means none.
struct ParagraphFormat {
    bool centred = false;
    bool framed = false;
    int shading = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

// Everything that a closing brace puts back. Reader copies it whole at an opening brace, so a
// field added here is inherited by inner groups and restored after them.
struct GroupState {
    CharacterFormat characters;
    ParagraphFormat paragraph;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // \uc: the bytes that stand in for a \u character
};

std::optional<char32_t> characterWord(std::string_view word) {
    for (const auto& [name, character] : kCharacterWords) {
        if (word == name)
            return character;
    }
    return std::nullopt;
}

// An empty text is blank too. A line break or a no-break space is not, so a paragraph that holds
// just one of those is kept.
bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The number of a marker such as "3." or "3)", 0 for another marker.
int markerNumber(std::string_view marker) {
    // Allows one to three digits and the closing sign, so "12)" gives 12 while "1234." is no
    // marker. This also keeps the number far from overflowing.
    if (marker.size() < 2 || marker.size() > 4 || (marker.back() != '.' && marker.back() != ')'))
        return 0;
    int number = 0;
    for (const char c : marker.substr(0, marker.size() - 1)) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Removes the first `count` bytes of the paragraph's text, and the runs left empty.
void dropLeadingBytes(std::vector<Run>& runs, std::size_t count) {
    // The count may span several runs: with "3." and "\tText" and a count of 3, the first run
    // loses two bytes and is removed, and the second loses its tab.
    for (Run& run : runs) {
        const std::size_t taken = std::min(count, run.text.size());
        run.text.erase(0, taken);
        count -= taken;
    }
    std::erase_if(runs, [](const Run& run) { return run.text.empty(); });
}

// A list item's marker and the tab after it leave its text.
bool takeListMarker(Paragraph& paragraph) {
    // The marker may be split over runs of different looks, so it is searched for in the joined
    // text. The paragraph is changed only once a marker is recognised; on false it is as it was.
    const std::string text = paragraph.text();
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos)
        return false;
    const std::string_view marker = trimmed(std::string_view(text).substr(0, tab));
    if (marker == kBulletMarker) {
        // Either kind of marker is followed by the same removal below, which takes the tab as
        // well.
        paragraph.kind = ParagraphKind::Bullet;
    } else if (const int number = markerNumber(marker); number > 0) {
        paragraph.kind = ParagraphKind::Numbered;
        paragraph.number = number;
    } else {
        return false;
    }
    // The tab's position counts bytes of the joined text, blanks around the marker included, which
    // is the unit dropLeadingBytes works in.
    dropLeadingBytes(paragraph.runs, tab + 1);
    return true;
}

// Judges a paragraph by its smallest visible text: bold runs of 36 and 30 half points make level
// 2. One visible run that is not bold rules a heading out, while blank runs have no say.
int headingLevel(const std::vector<Run>& runs) {
    int smallest = 0;
    for (const Run& run : runs) {
        if (isBlank(run.text))
            continue;
        if (!run.bold)
            return 0;
        // Zero means that no visible run has been seen yet. If it stays zero, no size below fits
        // and the result is 0.
        smallest = smallest == 0 ? run.halfPoints : std::min(smallest, run.halfPoints);
    }
    for (const HeadingSize& size : kHeadingSizes) {
        if (smallest >= size.halfPoints)
            return size.level;
    }
    return 0;
}

// Turns the lexer's tokens into a Document. The top of m_groups holds the formatting and
// destination in force; characters gather in m_paragraph until a paragraph ends. The font and
// colour tables fill as they are read, so they have to precede the text that uses them.
class Reader {
public:
    explicit Reader(std::string_view rtf) : m_lexer(rtf) {}

    // Can be used once per Reader, since it moves the document out and the lexer has reached its
    // end.
    Document read() {
        for (RtfToken token = m_lexer.next(); token.kind != RtfToken::Kind::End;
             token = m_lexer.next()) {
            switch (token.kind) {
            case RtfToken::Kind::GroupStart:
                // The inner group starts with a copy of the outer one's state, and its changes
                // vanish when it closes.
                m_groups.push_back(state());
                break;
            case RtfToken::Kind::GroupEnd:
                // The first state is never removed, so a surplus closing brace does no harm and
                // state() always has an element to return.
                if (m_groups.size() > 1)
                    m_groups.pop_back();
                m_pendingSkip = 0;
                break;
            case RtfToken::Kind::ControlWord:
                controlWord(token.word, token.parameter);
                break;
            case RtfToken::Kind::ControlSymbol:
                controlSymbol(token.character);
                break;
            case RtfToken::Kind::Byte:
                byte(token.character);
                break;
            case RtfToken::Kind::End:
                break;
            }
        }
        // Text after the last \par has no control word to end it and would be lost without this
        // call.
        endParagraph();
        return std::move(m_document);
    }

private:
    GroupState& state() { return m_groups.back(); }

    void controlWord(std::string_view word, std::optional<int> parameter) {
        // Destination words come first, as they change how the rest of the group is read.
        // Characters come next, since both text and the title take them. What is left goes to the
        // handler of the current destination, so \f defines a font inside the font table and
        // selects one in the text.
        GroupState& group = state();
        if (word == "fonttbl") {
            group.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            group.destination = Destination::ColourTable;
        } else if (word == "info") {
            // Text directly in the information group is dropped; the title is kept because its
            // word is recognised while this destination is in force.
            group.destination = Destination::Info;
        } else if (word == "title" && group.destination == Destination::Info) {
            group.destination = Destination::Title;
        } else if (std::ranges::find(kHiddenDestinations, word) != kHiddenDestinations.end()) {
            group.destination = Destination::Hidden;
        } else if (const std::optional<char32_t> character = characterWord(word)) {
            byteOrCharacter(*character);
        } else if (word == "u") {
            unicode(parameter.value_or(0));
        } else if (group.destination == Destination::FontTable) {
            fontTableWord(word, parameter);
        } else if (group.destination == Destination::ColourTable) {
            colourTableWord(word, parameter);
        } else if (group.destination == Destination::Text) {
            textWord(word, parameter);
        }
    }

    // In "{\f1\fmodern Courier;}" the \f1 sets the number that \fmodern then records, so the order
    // of the two words matters. The font's name arrives as bytes and is dropped.
    void fontTableWord(std::string_view word, std::optional<int> parameter) {
        if (word == "f")
            m_fontDefined = parameter.value_or(0);
        else if (word == "fmodern")
            m_monospaceFonts.push_back(m_fontDefined);
    }

    void colourTableWord(std::string_view word, std::optional<int> parameter) {
        // Out-of-range values are clamped before the cast, which would otherwise wrap: 300 becomes
        // 255 and not 44.
        const auto component = static_cast<std::uint8_t>(std::clamp(parameter.value_or(0), 0, 255));
        if (word == "red")
            m_colourDefined.red = component;
        else if (word == "green")
            m_colourDefined.green = component;
        else if (word == "blue")
            m_colourDefined.blue = component;
        else
            return;
        // Reached for a colour component alone, so that an entry without components can be told
        // from black.
        m_colourGiven = true;
    }

    // Words that carry no number mean "on" for \b and \i, and 0 for indents and the like. Thus \b
    // turns bold on and \b0 turns it off.
    void textWord(std::string_view word, std::optional<int> parameter) {
        CharacterFormat& characters = state().characters;
        ParagraphFormat& paragraph = state().paragraph;
        // Two defaults for a missing number: this one serves measures and table indexes, the next
        // one switches.
        const int value = parameter.value_or(0);
        const bool on = parameter.value_or(1) != 0;
        if (word == "par" || word == "sect" || word == "page")
            endParagraph();
        else if (word == "pard")
            paragraph = {};
        else if (word == "plain")
            characters = {};
        else if (word == "b")
            characters.bold = on;
        else if (word == "i")
            characters.italic = on;
        else if (word == "fs")
            characters.halfPoints = parameter.value_or(kDefaultHalfPoints);
        else if (word == "cf")
            characters.colour = value;
        else if (word == "f")
            characters.font = value;
        else if (word == "qc")
            paragraph.centred = true;
        else if (word == "ql" || word == "qr" || word == "qj")
            paragraph.centred = false;
        else if (word == "li")
            paragraph.leftIndent = value;
        else if (word == "ri")
            paragraph.rightIndent = value;
        else if (word == "fi")
            paragraph.firstLineIndent = value;
        else if (word == "sb")
            paragraph.spaceBefore = value;
        else if (word == "sa")
            paragraph.spaceAfter = value;
        else if (word == "box")
            paragraph.framed = true;
        else if (word == "cbpat")
            paragraph.shading = value;
        else if (word == "uc")
            state().unicodeSkip = std::max(value, 0);
    }

    // The lexer hands over a signed number: 8226 is the bullet as it stands, and -3913 becomes
    // 61623, or 0xF0B7.
    void unicode(int value) {
        // Past 32767 the parameter is written negative.
        byteOrCharacter(static_cast<char32_t>(value < 0 ? value + 65536 : value));
        m_pendingSkip = state().unicodeSkip;
    }

    void controlSymbol(char symbol) {
        // Marks a group that a reader may ignore when it does not know its word; its text is
        // hidden until the group closes.
        if (symbol == '*') {
            state().destination = Destination::Hidden;
            return;
        }
        // A sign that is not in the table shows nothing, which includes the apostrophe the lexer
        // returns for a broken escape.
        for (const auto& [sign, character] : kCharacterSymbols) {
            if (symbol == sign) {
                byteOrCharacter(character);
                return;
            }
        }
    }

    void byte(char c) {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        const auto value = static_cast<unsigned char>(c);
        // Raw control bytes are no text, except a tab.
        if (value < 0x20 && c != '\t')
            return;
        byteOrCharacter(notepad::cp1252ToUnicode(value));
    }

    void byteOrCharacter(char32_t character) {
        switch (state().destination) {
        case Destination::Text:
            text(character);
            break;
        case Destination::Title:
            notepad::appendUtf8(m_document.title, character);
            break;
        case Destination::FontTable:
            break;
        case Destination::ColourTable:
            if (character == U';') {
                // A semicolon closes an entry, even an empty one, to keep the indexes right.
                // "{\colortbl;\red255\green0\blue0;}" gives no colour at 0 and red at 1.
                m_colours.push_back(m_colourGiven ? std::optional(m_colourDefined) : std::nullopt);
                m_colourDefined = {};
                m_colourGiven = false;
            }
            break;
        case Destination::Info:
        case Destination::Hidden:
            break;
        }
    }

    // Index 0, a negative index and one beyond the table all give no colour, so a bad number in
    // the document falls back to the reader's own.
    std::optional<Colour> colour(int index) const {
        if (index <= 0 || static_cast<std::size_t>(index) >= m_colours.size())
            return std::nullopt;
        return m_colours[static_cast<std::size_t>(index)];
    }

    // Builds the look for each character and starts a new run only when it differs from the last
    // one. Formatting words that change nothing, or that have no text between them, therefore
    // leave no extra or empty runs.
    void text(char32_t character) {
        const CharacterFormat& format = state().characters;
        Run look;
        look.bold = format.bold;
        look.italic = format.italic;
        look.halfPoints = format.halfPoints;
        look.monospace = std::ranges::find(m_monospaceFonts, format.font) != m_monospaceFonts.end();
        look.colour = colour(format.colour);
        std::vector<Run>& runs = m_paragraph.runs;
        if (runs.empty() || !runs.back().sameLook(look))
            runs.push_back(std::move(look));
        notepad::appendUtf8(runs.back().text, character);
    }

    // The paragraph takes the formatting in force at its end, as RTF says.
    void endParagraph() {
        // Empties m_paragraph before the blank check, so a blank paragraph is dropped and the next
        // one starts fresh either way.
        Paragraph paragraph = std::exchange(m_paragraph, {});
        if (isBlank(paragraph.text()))
            return;
        const ParagraphFormat& format = state().paragraph;
        paragraph.centred = format.centred;
        paragraph.framed = format.framed;
        paragraph.shading = colour(format.shading);
        paragraph.leftIndent = format.leftIndent;
        paragraph.rightIndent = format.rightIndent;
        paragraph.firstLineIndent = format.firstLineIndent;
        paragraph.spaceBefore = format.spaceBefore;
        paragraph.spaceAfter = format.spaceAfter;
        // A list item needs a negative first line indent, which hangs its marker to the left. The
        // marker is tried before the heading, so a bold item in a large size stays a list item.
        if (format.firstLineIndent >= 0 || !takeListMarker(paragraph)) {
            if (const int level = headingLevel(paragraph.runs); level > 0) {
                paragraph.kind = ParagraphKind::Heading;
                paragraph.headingLevel = level;
            }
        }
        m_document.paragraphs.push_back(std::move(paragraph));
    }

    RtfLexer m_lexer;
    // Starts with one state, so formatting outside any group has a place to go.
    std::vector<GroupState> m_groups{GroupState{}};
    int m_pendingSkip = 0;
    Document m_document;
    Paragraph m_paragraph;
    std::vector<int> m_monospaceFonts;
    // The number of the font being described, kept between the two words of a font table entry.
    int m_fontDefined = 0;
    // Holds a value for each entry closed so far; one without a value stands for the reader's own
    // colour.
    std::vector<std::optional<Colour>> m_colours;
    Colour m_colourDefined;
    bool m_colourGiven = false;
};

} // namespace

Document readRtf(std::string_view rtf) { return Reader(rtf).read(); }

} // namespace letrano::help
