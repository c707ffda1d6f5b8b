// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/ModelRanking.h"

#include "predict/Letters.h"

#include "notepad/Cp1252.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace letrano::predict {

namespace {

// More than the longest context a model file may hold.
constexpr std::size_t kContextBytes = 32;

// Each place down the predictor's order weighs as much as a factor of four of the
// model's probability: the model sees a few characters back, the predictor the whole
// word and the one before (measured with letrano-rate: 1 and 4 bits cost more steps).
constexpr double kPredictorPlaceBits = 2;

} // namespace

std::vector<NextLetters::Letter> modelLetters(const CharModel& model, std::string_view before,
                                              std::size_t count, const UserLetters* user) {
    const CharModel::Distribution probability = model.next(before, user);
    std::array<double, 256> small{};
    for (const unsigned char byte : model.alphabet()) {
        // The line break has its key of the command row, and no capital.
        if (byte != '\n')
            small[static_cast<unsigned char>(notepad::cp1252Lower(static_cast<char>(byte)))] +=
                probability[byte];
    }
    std::vector<NextLetters::Letter> letters;
    for (std::size_t byte = 0; byte < small.size(); ++byte) {
        if (small[byte] > 0)
            letters.push_back({std::string(1, static_cast<char>(byte)), small[byte]});
    }
    std::stable_sort(letters.begin(), letters.end(),
                     [](const auto& a, const auto& b) { return a.share > b.share; });
    if (letters.size() > count)
        letters.resize(count);
    return letters;
}

double modelProbability(const CharModel& model, std::string_view before, std::string_view rest,
                        const UserLetters* user) {
    // Longer than any context the model reads: a text cut here never looks like a start.
    std::string text(before.substr(before.size() - std::min(before.size(), kContextBytes)));
    double probability = 1;
    for (const char byte : rest) {
        probability *= model.next(text, user)[static_cast<unsigned char>(byte)];
        text += byte;
    }
    return probability;
}

void rankByModel(const CharModel& model, std::string_view before, std::size_t typed,
                 std::vector<std::string>& words, std::size_t ranked,
                 const UserLetters* user) {
    ranked = std::min(ranked, words.size());
    typed = std::min(typed, before.size());
    const std::string asTyped = accentedKey(before.substr(before.size() - typed));
    struct Scored {
        bool exact;
        double bits;
        std::string word;
    };
    std::vector<Scored> scored;
    for (std::size_t i = 0; i < ranked; ++i) {
        const std::string& word = words[i];
        std::string rest = word.substr(std::min(typed, word.size()));
        if (!word.ends_with('\''))
            rest += ' ';
        scored.push_back({beginsAsTyped(word, asTyped),
                          std::log2(modelProbability(model, before, rest, user)) -
                              kPredictorPlaceBits * static_cast<double>(i),
                          word});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.exact != b.exact)
            return a.exact;
        return a.bits > b.bits;
    });
    for (std::size_t i = 0; i < ranked; ++i)
        words[i] = std::move(scored[i].word);
}

} // namespace letrano::predict
