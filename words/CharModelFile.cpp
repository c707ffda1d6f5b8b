// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/CharModelFile.h"

#include "core/Failure.h"

namespace letrano::scan {

const predict::CharModel* CharModelFile::model(bool wanted, std::optional<std::string>& failure) {
    if (!wanted || !m_path)
        return nullptr;
    if (!m_tried) {
        // Set before the attempt, so a file that fails to open is not tried again: later calls
        // return null and leave `failure` alone.
        m_tried = true;
        try {
            m_model.emplace(predict::CharModel::open(*m_path));
        } catch (const Failure& cause) {
            failure = cause.what();
        }
    }
    // Points into m_model, so it must not outlive this object.
    return m_model ? &*m_model : nullptr;
}

} // namespace letrano::scan
