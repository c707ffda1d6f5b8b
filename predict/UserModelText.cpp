// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Letters.h"
#include "notepad/Cp1252.h"
#include "predict/UserModel.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <tuple>

namespace letrano::predict {

namespace {

constexpr std::string_view kHeader = "letrano-mots 1";
constexpr std::string_view kClockTag = "horloge";
constexpr std::string_view kWordTag = "mot";
constexpr std::string_view kPairTag = "paire";

// The first line of text, dropped from it.
std::string_view takeLine(std::string_view& text) {
    // Without a line break find gives npos, and the minimum makes all the remaining text the line.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // The last line has no break after it, so end + 1 would pass the end of the text;
    // remove_prefix must not be given more than the size.
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

// At most `limit` fields; the last one keeps any further tab, so a damaged line with
// many of them costs no more than a good one.
std::vector<std::string_view> fieldsOf(std::string_view line, std::size_t limit) {
    std::vector<std::string_view> fields;
    // The loop leaves room for one last field. With a limit of 2, "horloge", 5 and 6 split by tabs
    // become "horloge" and a field holding 5, a tab and 6, which numberOf then refuses.
    while (fields.size() + 1 < limit) {
        const std::size_t end = line.find('\t');
        if (end == std::string_view::npos)
            break;
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
    fields.push_back(line);
    return fields;
}

// Plain decimal digits as serialize writes them: no sign, no blank, no leading zero.
template <class Number> std::optional<Number> numberOf(std::string_view text) {
    // "0" passes, while "007", "+7" and an empty field do not: each number has a single accepted
    // spelling.
    if (text.empty() || (text.size() > 1 && text.front() == '0') ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow: 4294967296 is refused as a 32-bit count but accepted as a
    // 64-bit clock.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Applies the conditions learn sets for a word. The length is measured after conversion, so "é",
// two bytes in the file, counts as one.
std::optional<std::string> wordOf(std::string_view utf8) {
    std::optional<std::string> word = notepad::utf8ToCp1252(utf8);
    if (!word || word->size() > UserModel::kMaxWordBytes || !isWord(*word))
        return std::nullopt;
    return word;
}

struct Use {
    std::uint32_t count = 0;
    std::uint64_t lastUse = 0;
};

std::optional<Use> useOf(std::string_view count, std::string_view lastUse, std::uint64_t clock) {
    const auto c = numberOf<std::uint32_t>(count);
    const auto last = numberOf<std::uint64_t>(lastUse);
    // learn leaves every entry with at least one use, and a last use no later than the clock.
    // Equality is normal: the word learnt last has it.
    if (!c || *c == 0 || !last || *last > clock)
        return std::nullopt;
    return Use{*c, *last};
}

void appendLine(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            out += '\t';
        out += field;
        first = false;
    }
    out += '\n';
}

} // namespace

// A word used 3 times, last at clock 17, becomes the fields mot, 3, 17 and the word, split by
// tabs. Keys are not written, as parse works them out again. Entries go out in list order, so
// equal models give equal texts.
std::string UserModel::serialize() const {
    std::string out;
    appendLine(out, {kHeader});
    // The temporary strings live until the end of the full expression, so the views in the list
    // stay valid during the call.
    appendLine(out, {kClockTag, std::to_string(m_clock)});
    for (const UserWord& w : m_words)
        appendLine(out, {kWordTag, std::to_string(w.count), std::to_string(w.lastUse),
                         notepad::cp1252ToUtf8(w.word)});
    for (const UserPair& p : m_pairs)
        appendLine(out, {kPairTag, std::to_string(p.count), std::to_string(p.lastUse),
                         notepad::cp1252ToUtf8(p.previous), notepad::cp1252ToUtf8(p.word)});
    return out;
}

std::optional<UserModel> UserModel::parse(std::string_view text) {
    // A file cut short loses its last line break; serialize writes no empty line.
    if (!text.ends_with('\n'))
        return std::nullopt;
    // Dropping the final break lets the loop below stop on an empty text; a second break there
    // would be an empty last line.
    text.remove_suffix(1);
    if (text.ends_with('\n'))
        return std::nullopt;
    // The whole line must match, so a file converted to CR LF fails here on the "\r".
    if (takeLine(text) != kHeader)
        return std::nullopt;
    const std::vector<std::string_view> clockLine = fieldsOf(takeLine(text), 2);
    if (clockLine.size() != 2 || clockLine[0] != kClockTag)
        return std::nullopt;
    const auto clock = numberOf<std::uint64_t>(clockLine[1]);
    if (!clock)
        return std::nullopt;

    UserModel model;
    model.m_clock = *clock;
    while (!text.empty()) {
        // Five is the most a good line has. A word line with one tab too many also gives 5 fields,
        // but its tag is not the pair's, so it is refused.
        const std::vector<std::string_view> fields = fieldsOf(takeLine(text), 5);
        if (fields.size() == 4 && fields[0] == kWordTag) {
            const std::optional<Use> use = useOf(fields[1], fields[2], *clock);
            std::optional<std::string> word = wordOf(fields[3]);
            // Tested before the addition: entry number 5000 is accepted, and one more refuses the
            // whole file instead of dropping a word.
            if (!use || !word || model.m_words.size() == kMaxWords)
                return std::nullopt;
            // The key is taken before the word is moved into the list, which would leave nothing
            // reliable to fold.
            std::string key = foldedKey(*word);
            model.m_words.push_back({std::move(*word), std::move(key), use->count, use->lastUse});
        } else if (fields.size() == 5 && fields[0] == kPairTag) {
            const std::optional<Use> use = useOf(fields[1], fields[2], *clock);
            std::optional<std::string> previous = wordOf(fields[3]);
            std::optional<std::string> word = wordOf(fields[4]);
            if (!use || !previous || !word || model.m_pairs.size() == kMaxPairs)
                return std::nullopt;
            model.m_pairs.push_back(
                {std::move(*previous), std::move(*word), use->count, use->lastUse});
        } else {
            return std::nullopt;
        }
    }

    const auto wordBefore = [](const UserWord& a, const UserWord& b) {
        return std::tie(a.key, a.word) < std::tie(b.key, b.word);
    };
    // Comparing words alone finds duplicates: the same word has the same key, so its copies are
    // neighbours once sorted.
    const auto sameWord = [](const UserWord& a, const UserWord& b) { return a.word == b.word; };
    const auto pairBefore = [](const UserPair& a, const UserPair& b) {
        return std::tie(a.previous, a.word) < std::tie(b.previous, b.word);
    };
    const auto samePair = [](const UserPair& a, const UserPair& b) {
        return a.previous == b.previous && a.word == b.word;
    };
    // The file's own order is not relied on. The searches in UserModel need this order, and
    // adjacent_find needs it to bring duplicates together.
    std::sort(model.m_words.begin(), model.m_words.end(), wordBefore);
    std::sort(model.m_pairs.begin(), model.m_pairs.end(), pairBefore);
    // learn keeps one entry per word and per pair, so a second one means a damaged file; the
    // counts are not merged.
    if (std::adjacent_find(model.m_words.begin(), model.m_words.end(), sameWord) !=
            model.m_words.end() ||
        std::adjacent_find(model.m_pairs.begin(), model.m_pairs.end(), samePair) !=
            model.m_pairs.end())
        return std::nullopt;
    return model;
}

} // namespace letrano::predict
