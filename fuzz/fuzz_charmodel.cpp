// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character model's file lies beside the program where anything may replace it,
// and so does the file of what it learnt of the user: any bytes must give a refused
// model, or one whose probabilities after any text, with any learnt text or none, lie
// in the alphabet and sum to one.

#include "core/Failure.h"
#include "fuzz/FuzzCheck.h"
#include "predict/CharModel.h"
#include "predict/UserLetters.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

using letrano::fuzz::require;
using letrano::predict::CharModel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    try {
        const CharModel model = CharModel::read(bytes);
        // The file's own bytes make texts of every length, walking its contexts.
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        const letrano::predict::UserLetters learnt = letrano::predict::UserLetters::parse(text);
        for (std::size_t end = 0; end <= text.size() && end < 64; ++end) {
            const CharModel::Distribution probability =
                model.next(text.substr(0, end), end % 2 == 0 ? &learnt : nullptr);
            double sum = 0;
            for (const unsigned char symbol : model.alphabet()) {
                require(probability[symbol] > 0 && probability[symbol] <= 1,
                        "each character of the alphabet has a probability");
                sum += probability[symbol];
            }
            require(std::fabs(sum - 1) < 1e-9, "the probabilities sum to one");
        }
    } catch (const letrano::Failure&) {
        return 0;
    }
    return 0;
}
