// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/MappedFile.h"
#include "predict/UserLetters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace letrano::predict {

// Which character comes next in written French, after any text: the model that
// tools/charmodel writes (resources/modele-lettres-fr.bin), read where it lies in a
// file mapped read-only. Each character's probability blends its counts after the
// longest context the model knows with those after each shorter one, down to all the
// alphabet alike, so that every character of the alphabet has some, and they sum to one.
class CharModel {
public:
    // By byte of Windows-1252; 0 for a byte outside the alphabet.
    using Distribution = std::array<double, 256>;

    // Maps the file; throws letrano::Failure when it cannot be read or is no model.
    static CharModel open(const std::string& path);
    // A model in bytes that outlive it; throws letrano::Failure when they are none.
    static CharModel read(std::span<const unsigned char> bytes);

    // The characters it gives probabilities to, ascending.
    std::span<const unsigned char> alphabet() const { return m_alphabet; }
    // The longest context it uses, plus one.
    std::size_t order() const { return m_order; }

    // After `before` (Windows-1252, the text before the caret, all of it or its end):
    // the text is taken to start after a line break. The user's counts, if given, are
    // added to the table's in each context.
    Distribution next(std::string_view before, const UserLetters* user = nullptr) const;

private:
    struct Node {
        std::uint32_t firstCount;
        std::uint32_t firstChild;
    };

    CharModel() = default;
    void check() const;
    std::optional<std::uint32_t> child(std::uint32_t node, unsigned char before) const;

    std::optional<MappedFile> m_file;
    std::size_t m_order = 0;
    std::span<const unsigned char> m_alphabet;
    // The nodes, one more than there are to close the last one's entries.
    std::span<const unsigned char> m_nodes;
    std::span<const unsigned char> m_counts;
    std::span<const unsigned char> m_children;
    std::size_t m_nodeCount = 0;

    Node node(std::uint32_t index) const;
};

} // namespace letrano::predict
