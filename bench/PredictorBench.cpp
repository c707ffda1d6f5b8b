// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the word predictor with the French lexicon and word pairs built into the
// program: one offer after nothing typed, one letter and three letters, with no user
// model and with a full one (5,000 words, 10,000 pairs), and the cost of learning a
// word. An offer runs after every change of the text, so it must stay far below a
// millisecond. The minute's save of a full model, merged with the file, runs on the
// window's thread too. The counters give the memory the lexicon, the pairs and the full model
// hold.

#include "predict/FrenchLexiconText.h"
#include "predict/FrenchPairsText.h"
#include "predict/Lexicon.h"
#include "predict/Predictor.h"
#include "predict/UserModelFile.h"
#include "predict/WordPairs.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

using letrano::predict::Lexicon;
using letrano::predict::Predictor;
using letrano::predict::UserModel;
using letrano::predict::UserPair;
using letrano::predict::UserWord;
using letrano::predict::WordPairs;

// A user who has written a great deal: lexicon words drawn by their frequency (rank
// r about once in r), some names of their own, sentences of eight words, until the
// model holds as many words and pairs as it keeps.
const Predictor& writerWithFullModel() {
    static const Predictor predictor = [] {
        Predictor p(Lexicon::french(), WordPairs::french());
        const Lexicon& lexicon = Lexicon::french();
        std::mt19937 random(42);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const auto size = static_cast<double>(lexicon.size());
        std::string text;
        for (int word = 0; p.model().words().size() < UserModel::kMaxWords ||
                           p.model().pairs().size() < UserModel::kMaxPairs;
             ++word) {
            if (word % 8 == 0)
                text = "Bon. ";
            if (random() % 20 == 0) {
                text += "Nom" + std::to_string(random() % 2000);
            } else {
                const auto rank = static_cast<std::size_t>(std::pow(size, uniform(random))) - 1;
                text += lexicon.word(rank);
            }
            text += ' ';
            p.learn(text);
        }
        return p;
    }();
    return predictor;
}

// The text before the caret: nothing typed of the word after "nous" (the pairs after
// it may fill the offer), one letter, three letters, one letter after an elision,
// nothing typed at a sentence start (no pairs: every learnt word is a candidate), and
// nothing typed and one letter after "de", the word with the most pairs in French.
constexpr std::array<std::string_view, 7> kTexts = {
    "Il faisait beau et nous ",
    "Il faisait beau et nous m",
    "Il faisait beau et nous mar",
    "Il faisait beau et nous l'h",
    "Il faisait beau. ",
    "Il parlait de ",
    "Il parlait de m",
};

std::size_t modelBytes(const UserModel& model) {
    std::size_t bytes = sizeof(model) + model.words().size() * sizeof(UserWord) +
                        model.pairs().size() * sizeof(UserPair);
    const std::string empty;
    const auto heap = [&](const std::string& s) {
        return s.capacity() > empty.capacity() ? s.capacity() + 1 : 0;
    };
    for (const UserWord& w : model.words())
        bytes += heap(w.word) + heap(w.key);
    for (const UserPair& p : model.pairs())
        bytes += heap(p.previous) + heap(p.word);
    return bytes;
}

void BM_Offer(benchmark::State& state) {
    const Predictor empty(Lexicon::french(), WordPairs::french());
    const Predictor& predictor = state.range(1) != 0 ? writerWithFullModel() : empty;
    const std::string_view text = kTexts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(predictor.offer(text, 6));
    state.counters["user_words"] = static_cast<double>(predictor.model().words().size());
}
BENCHMARK(BM_Offer)
    ->ArgNames({"typed", "model"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The same offer at the end of a 10 MB document: it looks only at the text's end.
void BM_OfferInLongDocument(benchmark::State& state) {
    std::string text;
    while (text.size() < 10'000'000)
        text += kTexts[0];
    text += 'm';
    const Predictor& predictor = writerWithFullModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(predictor.offer(text, 6));
}
BENCHMARK(BM_OfferInLongDocument)->Unit(benchmark::kMicrosecond);

void BM_Learn(benchmark::State& state) {
    Predictor predictor = writerWithFullModel();
    for (auto _ : state)
        predictor.learn("Il faisait beau et nous marchions ");
}
BENCHMARK(BM_Learn)->Unit(benchmark::kMicrosecond);

// A minute's save of a full model: a sentence learnt since, added to the file's words.
void BM_MergeFullModel(benchmark::State& state) {
    const UserModel& stored = writerWithFullModel().model();
    UserModel now = stored;
    now.learn("marchions", "nous");
    for (auto _ : state) {
        UserModel merged = now.mergedInto(stored, stored);
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_MergeFullModel)->Unit(benchmark::kMicrosecond);

// The same save to a file: read, merged, written beside, flushed and renamed.
void BM_StoreFullModel(benchmark::State& state) {
    const std::string path = std::filesystem::temp_directory_path() /
                             ("letrano-bench-" + std::to_string(::getpid()) + ".MOTS");
    const UserModel& stored = writerWithFullModel().model();
    letrano::predict::writeUserModel(path, stored);
    UserModel now = stored;
    now.learn("marchions", "nous");
    for (auto _ : state)
        benchmark::DoNotOptimize(letrano::predict::storeUserModel(path, stored, now));
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e3;
    std::filesystem::remove(path);
}
BENCHMARK(BM_StoreFullModel)->Unit(benchmark::kMillisecond);

void BM_ParseFrenchLexicon(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Lexicon lexicon = Lexicon::parse(letrano::predict::frenchLexiconText());
        bytes = lexicon.memoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["lexicon_words"] = static_cast<double>(Lexicon::french().size());
    state.counters["lexicon_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["full_model_MB"] =
        static_cast<double>(modelBytes(writerWithFullModel().model())) / 1e6;
}
BENCHMARK(BM_ParseFrenchLexicon)->Unit(benchmark::kMillisecond);

// Read aside while the window shows itself, after the lexicon.
void BM_ParseFrenchPairs(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const WordPairs pairs =
            WordPairs::parse(letrano::predict::frenchPairsText(), Lexicon::french());
        bytes = pairs.memoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pairs"] = static_cast<double>(WordPairs::french().size());
    state.counters["pairs_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ParseFrenchPairs)->Unit(benchmark::kMillisecond);

} // namespace
