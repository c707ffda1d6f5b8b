// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrases/PhraseText.h"

#include <optional>
#include <string>
#include <vector>

namespace letrano::phrases {

// The user's phrases, kept in "letrano.PHRASES" in the data folder, readable by the
// user alone and written safely. Until that file exists the shipped phrases stand in
// for it. Lines of the file that make no sense are copied to "letrano.PHRASES.illisible"
// before anything writes over them; a file too large, or no plain file, is neither read
// nor ever written over.
class PhraseStore {
public:
    // Reads the file now; none keeps the phrases for this run only.
    void usePath(std::optional<std::string> path);
    const std::vector<PhraseGroup>& groups() const { return m_groups; }
    // What the reading found wrong, for the title; empty when nothing.
    const std::string& notice() const { return m_notice; }
    // The phrases from now on, written to the file. False, with the notice telling why,
    // when the file could not be written: they are kept for this run.
    bool replace(std::vector<PhraseGroup> groups);

private:
    void read(const std::string& path);
    // Copies the lines set aside beside the file, once: a start that finds the same
    // damage again finds them there.
    bool keepAside(const std::vector<std::string>& lines);

    std::optional<std::string> m_path;
    std::vector<PhraseGroup> m_groups;
    bool m_writable = true;
    std::string m_notice;
};

// Where the lines of a phrases file that could not be read are kept.
std::string asidePath(const std::string& path);

} // namespace letrano::phrases
