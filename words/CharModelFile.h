// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/CharModel.h"

#include <optional>
#include <string>
#include <utility>

namespace letrano::scan {

// The character model that "Lettres probables" and the words' ranking use, mapped from
// its file the first time it is wanted. A file that cannot be read leaves the lexicon's
// letters, and its reason is given once.
class CharModelFile {
public:
    // Where the model lies; without one there is none.
    void usePath(std::string path) { m_path = std::move(path); }
    bool given() const { return m_path.has_value(); }
    // The model while `wanted`, none otherwise; the first time it is wanted and cannot
    // be read, `failure` gets the reason.
    const predict::CharModel* model(bool wanted, std::optional<std::string>& failure);

private:
    std::optional<std::string> m_path;
    std::optional<predict::CharModel> m_model;
    bool m_tried = false;
};

} // namespace letrano::scan
