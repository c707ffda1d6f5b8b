// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/KeyPaths.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace letrano::rate {

namespace {

using scan::CaseMode;

// Finds the cheapest key presses for a stretch of text, with costs in scan steps. layoutChanged
// lists the ways to type each single byte and the line break, priced by stepsTo. cheapest then
// searches for the shortest path over the character boundaries, each held in both cases, and walks
// back from the end to collect the first character's keys. The ways keep the positions and costs
// of the layout they were built from, so layoutChanged must run again after keys move, before
// waysFor or cheapest is used.
constexpr std::array<CaseMode, 2> kCases = {CaseMode::Lower, CaseMode::Upper};
// Marks a boundary and case no way has led to yet. It must be tested for before steps are added to
// it, or the sum would overflow.
constexpr int kUnreached = std::numeric_limits<int>::max();

std::size_t caseIndex(CaseMode mode) { return mode == CaseMode::Lower ? 0 : 1; }

// How the cheapest way reaches a character boundary in a case: by typing the character
// that ends there, or by changing case at it.
struct Reach {
    int steps = kUnreached;
    std::size_t fromOffset = 0;
    CaseMode fromCase = CaseMode::Lower;
    const KeyWay* way = nullptr; // none: put in directly, or a case change
    int caseKey = 0;             // the case change's command, 0 for none
};

// The key position of a button, 0 for none.
int positionOf(const scan::KeyLayout& layout, int button) {
    for (const scan::RowInfo& row : scan::rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            // A button of 0 stands for no key and must not match an entry whose own button is 0.
            if (button != 0 && layout.entry(p).button == button)
                return p;
        }
    }
    return 0;
}

} // namespace

const scan::RowInfo& rowHolding(int position) {
    for (const scan::RowInfo& row : scan::rows()) {
        if (position >= row.firstKey && position <= row.lastKey)
            return row;
    }
    throw std::logic_error("no row holds position " + std::to_string(position));
}

KeyPaths::KeyPaths(const scan::KeyLayout& layout, int stripsBefore)
    : m_layout(layout), m_stripsBefore(stripsBefore),
      m_erase(commandPosition("effacer")), m_capitals(commandPosition("verrou")),
      m_smallLetters(commandPosition("maj/min")) {
    // Comes after the command positions are found, since the diaeresis ways press m_smallLetters.
    layoutChanged();
}

void KeyPaths::layoutChanged() {
    // Emptied first, so that no way keeps a key's former position. References and pointers to ways
    // taken before this call no longer hold.
    for (std::vector<KeyWay>& ways : m_byteWays)
        ways.clear();
    m_lineBreakWays.clear();
    const scan::KeyLayout& layout = m_layout;
    const int deadKey = positionOf(layout, layout.deadKeyButton());
    for (const scan::RowInfo& row : scan::rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            const scan::ScanEntry& entry = layout.entry(p);
            // The dead key gets no way of its own; it serves only as the first press of the
            // accented ways below.
            if (entry.kind != scan::EntryKind::Character || p == deadKey)
                continue;
            addWay(entry.lower, CaseMode::Lower, CaseMode::Lower, {p});
            addWay(entry.upper, CaseMode::Upper, CaseMode::Upper, {p});
            if (const auto vowel = layout.circumflex(p))
                addWay(*vowel, CaseMode::Lower, CaseMode::Lower, {deadKey, p});
            // The diaeresis is armed in capitals and composes in small letters.
            if (const auto vowel = layout.diaeresis(p))
                addWay(*vowel, CaseMode::Upper, CaseMode::Lower, {deadKey, m_smallLetters, p});
        }
    }
    // The page of signs: its key, then the sign, in either case; the letters come back.
    if (const scan::KeyLayout* signs = layout.otherPage()) {
        const int pageKey = positionOf(layout, layout.pageKeyButton());
        for (const scan::RowInfo& row : scan::rows()) {
            for (int p = row.firstKey; p <= row.lastKey; ++p) {
                const scan::ScanEntry& entry = signs->entry(p);
                if (entry.kind != scan::EntryKind::Character || p == pageKey)
                    continue;
                // A sign's position is priced by the same rows as a letter's, so this way costs
                // the page key's steps plus the sign's.
                addWay(entry.lower, CaseMode::Lower, CaseMode::Lower, {pageKey, p});
                addWay(entry.upper, CaseMode::Upper, CaseMode::Upper, {pageKey, p});
            }
        }
    }
    // Space and line break leave the case as it is, so each gets one way per case.
    for (const CaseMode mode : kCases) {
        addWay(" ", mode, mode, {commandPosition("espace")});
        addWay("\r\n", mode, mode, {commandPosition("retour")});
    }
}

int KeyPaths::stepsTo(int position) const {
    const scan::RowInfo& row = rowHolding(position);
    // A row whose selector is 4 past the rest blank, with one strip before it and a key 3 past the
    // row's start, costs 4 + 1 + 3 = 8 steps.
    return row.selector - scan::kRestBlank + m_stripsBefore + position - row.rowStart;
}

int KeyPaths::commandPosition(std::string_view name) const {
    for (const scan::RowInfo& row : scan::rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            const scan::ScanEntry& entry = m_layout.entry(p);
            if (entry.kind == scan::EntryKind::Command && entry.lower == name)
                return p;
        }
    }
    throw std::logic_error("no command " + std::string(name));
}

void KeyPaths::addWay(std::string_view unit, CaseMode from, CaseMode to,
                      std::vector<int> positions) {
    KeyWay way{from, to, std::move(positions), 0};
    // Summed from way.positions, since the parameter has been moved from. A unit that is neither
    // one byte nor CR LF, an empty one included, is dropped below without a word.
    for (const int p : way.positions)
        way.steps += stepsTo(p);
    if (unit == "\r\n")
        m_lineBreakWays.push_back(std::move(way));
    else if (unit.size() == 1)
        m_byteWays[static_cast<unsigned char>(unit[0])].push_back(std::move(way));
}

const std::vector<KeyWay>& KeyPaths::waysFor(std::string_view unit) const {
    // Static, so that the reference returned for a unit of another length stays valid.
    static const std::vector<KeyWay> none;
    if (unit == "\r\n")
        return m_lineBreakWays;
    return unit.size() == 1 ? m_byteWays[static_cast<unsigned char>(unit[0])] : none;
}

KeyPlan KeyPaths::cheapest(const TextToType& text, std::size_t from, std::size_t to,
                           CaseMode mode) const {
    const std::string_view bytes = text.bytes;
    // One more than the bytes, since both ends are boundaries. The offset between a CR and its LF
    // stays unreached when they count as one unit.
    std::vector<std::array<Reach, 2>> reach(to - from + 1);
    const auto at = [&](std::size_t offset, CaseMode m) -> Reach& {
        return reach[offset - from][caseIndex(m)];
    };
    const auto relax = [&](std::size_t offset, CaseMode m, const Reach& candidate) {
        if (candidate.steps < at(offset, m).steps)
            at(offset, m) = candidate;
    };
    // On equal steps the case changes as late as it can: the strip offers words in the
    // case the keyboard shows, and capitals are seldom the text's. Lower to upper first:
    // a case reached by a change cannot be bettered by changing back.
    const auto changeCase = [&](std::size_t offset) {
        const auto change = [&](CaseMode left, CaseMode taken, int command) {
            const Reach& before = at(offset, left);
            if (before.steps == kUnreached)
                return;
            const Reach candidate{before.steps + stepsTo(command), offset, left, nullptr, command};
            // Accepting equal steps is what lets a later change win. With small letters reached at
            // 10, capitals at 20 and a change costing 6, capitals drop to 16; changing back would
            // cost more than 10, so small letters keep their own way and the walk back cannot
            // circle.
            if (candidate.steps <= at(offset, taken).steps)
                at(offset, taken) = candidate;
        };
        change(CaseMode::Lower, CaseMode::Upper, m_capitals);
        change(CaseMode::Upper, CaseMode::Lower, m_smallLetters);
    };

    at(from, mode).steps = 0;
    // Opens the other case at the start too, so the first character may be typed after a case
    // change.
    changeCase(from);
    for (std::size_t offset = from; offset < to;) {
        const std::size_t length = unitLength(bytes, offset);
        const std::string_view unit = bytes.substr(offset, length);
        const std::vector<KeyWay>& ways = waysFor(unit);
        for (const CaseMode m : kCases) {
            const int steps = at(offset, m).steps;
            if (steps == kUnreached)
                continue;
            // Passes on at the same cost and in the same case; the null way leaves no keys for the
            // walk back to collect.
            if (text.substitute[offset] || ways.empty()) {
                relax(offset + length, m, {steps, offset, m, nullptr, 0});
                continue;
            }
            for (const KeyWay& way : ways) {
                // A way may leave another case than it starts from, as the diaeresis does, so its
                // result goes under way.to.
                if (way.from == m)
                    relax(offset + length, way.to, {steps + way.steps, offset, m, &way, 0});
            }
        }
        offset += length;
        // Weighed only once both cases have had their ways into this boundary, since a change
        // builds on the final cost of the case it leaves.
        changeCase(offset);
    }

    CaseMode end = at(to, CaseMode::Lower).steps <= at(to, CaseMode::Upper).steps
                       ? CaseMode::Lower
                       : CaseMode::Upper;
    KeyPlan plan;
    plan.steps = at(to, end).steps;
    // Back to the start: what was done at `from` is the first character's part.
    std::size_t offset = to;
    // Both must match: at `from` in the other case, the change that led there is still to be
    // collected.
    while (offset != from || end != mode) {
        const Reach& r = at(offset, end);
        // Walking backwards, each part goes in front. For a capital typed from small letters, the
        // key is found first, then m_capitals is put before it. A change made after the first
        // character starts from a later offset, so it counts in plan.steps but not in these keys.
        if (r.fromOffset == from) {
            if (r.caseKey != 0)
                plan.firstPositions.insert(plan.firstPositions.begin(), r.caseKey);
            else if (r.way)
                plan.firstPositions.insert(plan.firstPositions.begin(), r.way->positions.begin(),
                                           r.way->positions.end());
        }
        offset = r.fromOffset;
        end = r.fromCase;
    }
    return plan;
}

} // namespace letrano::rate
