// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/CharModel.h"

#include "core/Failure.h"

#include <algorithm>
#include <cstring>

namespace letrano::predict {

namespace {

// Turns a binary table of character counts, kept by preceding context, into a probability for
// every alphabet character after a given text. open maps the file and hands its bytes to read,
// which checks the header and the total size, cuts the bytes into spans without copying them, and
// has check go over each entry. next then walks that table without testing it again. The contexts
// form a tree: node 0 is the empty context, and a child link adds one character further back. The
// spans only view the bytes, so these must stay in place while the model is used.
constexpr std::string_view kMagic = "LTRCHM01";
// In order: the model's order, the alphabet's size, the number of nodes, of count entries and of
// child entries.
constexpr std::size_t kHeaderWords = 5;
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 * kHeaderWords;
// Contexts longer than this would only slow every offer; the script writes 4.
constexpr std::size_t kMaxOrder = 16;
constexpr unsigned char kLineBreak = '\n';
// A character the user wrote counts as this many of the table's, whose counts are those
// of a text of some 650,000 characters (1, 4 and 16 measured alike with letrano-rate on
// texts of 1,200 characters).
constexpr double kUserWeight = 4;

// Put together byte by byte, lowest first, so that neither the host's byte order nor the alignment
// of the bytes matters: 01 02 00 00 gives 513. There is no bounds test; the index must already be
// known to fit.
std::uint32_t word(std::span<const unsigned char> bytes, std::size_t index) {
    const unsigned char* at = bytes.data() + 4 * index;
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Counts and child links share one packing: the character in the low byte, a 24-bit number above
// it. 0x00000561 is the character 'a' with the value 5, a count or the index of a node.
unsigned char symbolOf(std::uint32_t entry) { return static_cast<unsigned char>(entry & 0xFF); }
std::uint32_t valueOf(std::uint32_t entry) { return entry >> 8; }

[[noreturn]] void refuse(const char* why) {
    throw Failure(std::string("modèle de lettres illisible : ") + why);
}

} // namespace

CharModel CharModel::open(const std::string& path) {
    MappedFile file(path);
    try {
        CharModel model = read(file.bytes());
        // The model's spans point into the mapping, so the model takes the mapping over to keep
        // them valid. This relies on a move of MappedFile leaving the mapped bytes at their
        // address.
        model.m_file.emplace(std::move(file));
        return model;
    } catch (const Failure& failure) {
        // read knows nothing of the path, so it is put in front of the message here.
        throw Failure(path + " : " + failure.what());
    }
}

CharModel CharModel::read(std::span<const unsigned char> bytes) {
    // The size is tested first: the comparison and the five header words below read within these
    // bytes.
    if (bytes.size() < kHeaderBytes ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        refuse("ce n'est pas un modèle de Letrano");
    const std::span<const unsigned char> header = bytes.subspan(kMagic.size(), 4 * kHeaderWords);
    // The fields are widened to 64 bits so that the size worked out below cannot wrap around,
    // whatever the header says.
    const std::uint64_t order = word(header, 0);
    const std::uint64_t alphabetSize = word(header, 1);
    const std::uint64_t nodeCount = word(header, 2);
    const std::uint64_t countEntries = word(header, 3);
    const std::uint64_t childEntries = word(header, 4);
    // A child link has 24 bits for a node's index, hence at most 16,777,216 nodes. At least one is
    // needed, since the walk starts at node 0.
    if (order < 1 || order > kMaxOrder || alphabetSize < 1 || alphabetSize > 256 ||
        nodeCount < 1 || nodeCount > valueOf(0xFFFFFFFFu) + 1)
        refuse("en-tête incohérent");
    // The alphabet is padded to a multiple of four bytes: 101 characters take 104.
    const std::uint64_t alphabetBytes = (alphabetSize + 3) / 4 * 4;
    const std::uint64_t expected =
        kHeaderBytes + alphabetBytes + 8 * (nodeCount + 1) + 4 * countEntries + 4 * childEntries;
    // An exact match is what keeps each subspan below within the bytes.
    if (expected != bytes.size())
        refuse("taille inattendue (fichier tronqué ou abîmé)");

    CharModel model;
    model.m_order = order;
    std::size_t at = kHeaderBytes;
    model.m_alphabet = bytes.subspan(at, alphabetSize);
    at += alphabetBytes;
    model.m_nodeCount = nodeCount;
    model.m_nodes = bytes.subspan(at, 8 * (nodeCount + 1));
    at += model.m_nodes.size();
    model.m_counts = bytes.subspan(at, 4 * countEntries);
    at += model.m_counts.size();
    model.m_children = bytes.subspan(at, 4 * childEntries);
    model.check();
    return model;
}

CharModel::Node CharModel::node(std::uint32_t index) const {
    // A node is two words, where its counts start and where its children start. An index equal to
    // m_nodeCount is valid too: it reads the closing node.
    return {word(m_nodes, 2 * std::size_t{index}), word(m_nodes, 2 * std::size_t{index} + 1)};
}

void CharModel::check() const {
    // Strictly ascending, so no character is there twice; a double would spoil the uniform share
    // that next() starts from.
    if (!std::is_sorted(m_alphabet.begin(), m_alphabet.end()) ||
        std::adjacent_find(m_alphabet.begin(), m_alphabet.end()) != m_alphabet.end())
        refuse("alphabet en désordre");
    std::array<bool, 256> inAlphabet{};
    for (const unsigned char symbol : m_alphabet)
        inAlphabet[symbol] = true;

    const std::size_t counts = m_counts.size() / 4;
    const std::size_t children = m_children.size() / 4;
    // With the first node starting at 0 and the closing one ending at the totals, and no start
    // going backwards in between, each entry belongs to exactly one node.
    if (node(0).firstCount != 0 || node(0).firstChild != 0 ||
        node(static_cast<std::uint32_t>(m_nodeCount)).firstCount != counts ||
        node(static_cast<std::uint32_t>(m_nodeCount)).firstChild != children)
        refuse("nœuds incohérents");
    // Every entry is checked here once, so that next() may trust them all.
    for (std::uint32_t index = 0; index < m_nodeCount; ++index) {
        const Node here = node(index);
        const Node after = node(index + 1);
        // This comes before the loops below, which read entries up to the starts held by the
        // following node.
        if (after.firstCount < here.firstCount || after.firstChild < here.firstChild ||
            after.firstCount > counts || after.firstChild > children)
            refuse("nœuds incohérents");
        // Below any byte, so that even character 0 can come first.
        int previous = -1;
        for (std::size_t entry = here.firstCount; entry < after.firstCount; ++entry) {
            const std::uint32_t count = word(m_counts, entry);
            // Rising characters mean one count for each at most. A zero count is refused because
            // next() takes an entry for a character seen.
            if (!inAlphabet[symbolOf(count)] || symbolOf(count) <= previous || valueOf(count) == 0)
                refuse("comptes incohérents");
            previous = symbolOf(count);
        }
        previous = -1;
        for (std::size_t entry = here.firstChild; entry < after.firstChild; ++entry) {
            const std::uint32_t link = word(m_children, entry);
            // A child comes after its parent: walking down always ends.
            if (!inAlphabet[symbolOf(link)] || symbolOf(link) <= previous ||
                valueOf(link) <= index || valueOf(link) >= m_nodeCount)
                refuse("contextes incohérents");
            previous = symbolOf(link);
        }
    }
}

// A binary search over the parent's links, which check() found in rising order of character. The
// parent's entries end where the next node's start, so parent + 1 is read even for the last node.
// No value means the table has no such longer context.
std::optional<std::uint32_t> CharModel::child(std::uint32_t parent, unsigned char before) const {
    const Node here = node(parent);
    const Node after = node(parent + 1);
    std::size_t low = here.firstChild;
    std::size_t high = after.firstChild;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::uint32_t link = word(m_children, middle);
        if (symbolOf(link) == before)
            return valueOf(link);
        if (symbolOf(link) < before)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

CharModel::Distribution CharModel::next(std::string_view before, const UserLetters* user) const {
    // The context, nearest character last: as far back as the model or the user's counts
    // look, to a line break at most (CR LF one character), the text starting after one.
    const std::size_t longest = std::max(m_order - 1, user ? UserLetters::kContext : 0);
    std::string context;
    // Characters are gathered backwards from the caret, then turned round below. Reaching the
    // start of the text adds a line break, so an empty text still gives a context of one character
    // if longest allows it.
    for (std::size_t i = before.size(); context.size() < longest;) {
        if (i == 0) {
            context += static_cast<char>(kLineBreak);
            break;
        }
        char symbol = before[--i];
        // Going backwards, the LF of a CR LF is met first and its CR is skipped with it; a CR
        // alone counts as a line break as well.
        if (symbol == '\r' || (symbol == '\n' && i > 0 && before[i - 1] == '\r')) {
            if (symbol == '\n')
                --i;
            symbol = static_cast<char>(kLineBreak);
        }
        context += symbol;
        if (symbol == static_cast<char>(kLineBreak))
            break;
    }
    std::reverse(context.begin(), context.end());

    std::array<bool, 256> inAlphabet{};
    Distribution probability{};
    const double uniform = 1.0 / static_cast<double>(m_alphabet.size());
    for (const unsigned char symbol : m_alphabet) {
        probability[symbol] = uniform;
        inAlphabet[symbol] = true;
    }
    // Lengths go from the empty context up, each refining the estimate of the one before. Once a
    // context is absent from the table the node stays empty, while the user's counts may still
    // carry on to longer ones.
    std::optional<std::uint32_t> node = 0;
    for (std::size_t length = 0; length <= context.size(); ++length) {
        const std::string_view suffix = std::string_view(context).substr(context.size() - length);
        // The suffix has just grown by its first character, so one step down the tree is enough:
        // for a context ending in "le", 'e' is followed first, then 'l'. At m_order characters the
        // table has nothing more, its contexts being one shorter at most.
        if (length > 0 && node)
            node = length < m_order ? child(*node, static_cast<unsigned char>(suffix.front()))
                                    : std::nullopt;
        const std::span<const std::pair<unsigned char, std::uint32_t>> learnt =
            user ? user->after(suffix) : std::span<const std::pair<unsigned char, std::uint32_t>>{};
        if (!node && learnt.empty())
            break;
        // This context's counts, the table's and the user's (weighing more) together.
        std::array<double, 256> counts{};
        std::size_t distinct = 0;
        double total = 0;
        const auto add = [&](unsigned char symbol, double count) {
            // A character outside the alphabet must not reach the total either, or the
            // probabilities would sum to less than one.
            if (!inAlphabet[symbol])
                return;
            // A character that both the table and the user have counts once here, as the test
            // looks at the sum so far.
            distinct += counts[symbol] == 0 ? 1 : 0;
            counts[symbol] += count;
            total += count;
        };
        if (node) {
            const Node here = this->node(*node);
            const Node after = this->node(*node + 1);
            for (std::size_t entry = here.firstCount; entry < after.firstCount; ++entry) {
                const std::uint32_t count = word(m_counts, entry);
                add(symbolOf(count), valueOf(count));
            }
        }
        // With a weight of 4, a character the user wrote 3 times after this context adds 12 to its
        // count.
        for (const auto& [symbol, count] : learnt)
            add(symbol, kUserWeight * count);
        // Without counts the division below would be 0 by 0; the estimate stays as it is and the
        // next longer context is tried.
        if (distinct == 0)
            continue;
        // The shorter context's share: as much as this one saw different characters.
        const double share = static_cast<double>(distinct) / (total + static_cast<double>(distinct));
        // Say 'a' was seen 6 times and 'b' 2 times: the total is 8, two are distinct, and the
        // share is 2 / 10. If 'a' had 0.3 from the shorter contexts, it gets 0.3 * 0.2 + 6 / 10 =
        // 0.66. The share and total / (total + distinct) add up to one, so the sum over the
        // alphabet is kept.
        for (const unsigned char symbol : m_alphabet)
            probability[symbol] =
                probability[symbol] * share + counts[symbol] / (total + static_cast<double>(distinct));
    }
    return probability;
}

} // namespace letrano::predict
