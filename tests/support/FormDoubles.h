// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorBox.h"
#include "masks/MaskPictureLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::test {

// Mask pictures that always load, empty.
class NoMasks : public scan::MaskPictureLoader {
public:
    scan::Bitmap load(const std::string&) override { return {}; }
};

// The error boxes shown, in order.
class ErrorLog : public ErrorBox {
public:
    void showError(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// An error box that must never show.
class NoErrors : public ErrorBox {
public:
    void showError(const std::string& text) override { ADD_FAILURE() << text; }
};

} // namespace letrano::test
