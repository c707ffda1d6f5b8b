// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the character model (resources/modele-lettres-fr.bin): opening it, which
// maps it and checks every entry once (under 50 ms wanted, at the program's start),
// and one distribution of the next character, which runs after every change of the
// text. The counters give the file's size and the private memory that opening it
// takes (the table itself is the file's pages, shared, and should cost none).

#include "predict/CharModel.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using letrano::predict::CharModel;

// The kilobytes of the process's anonymous (private) memory, from the kernel.
double anonymousKilobytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string field;
    double value = 0;
    while (rollup >> field) {
        if (field == "Anonymous:") {
            rollup >> value;
            return value;
        }
    }
    return 0;
}

void BM_OpenModel(benchmark::State& state) {
    for (auto _ : state) {
        CharModel model = CharModel::open(LETRANO_CHAR_MODEL);
        benchmark::DoNotOptimize(model.alphabet().data());
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(LETRANO_CHAR_MODEL));
    const double before = anonymousKilobytes();
    std::optional<CharModel> kept = CharModel::open(LETRANO_CHAR_MODEL);
    benchmark::DoNotOptimize(kept->next("Bonjour"));
    state.counters["private_kB"] = anonymousKilobytes() - before;
}
BENCHMARK(BM_OpenModel)->Unit(benchmark::kMillisecond);

void BM_NextCharacter(benchmark::State& state) {
    const CharModel model = CharModel::open(LETRANO_CHAR_MODEL);
    const std::string text = "Je vous \xE9" "cris pour vous dire que nous arriverons demain ";
    std::size_t end = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.next(std::string_view(text).substr(0, end)));
        end = end % text.size() + 1;
    }
}
BENCHMARK(BM_NextCharacter)->Unit(benchmark::kMicrosecond);

} // namespace
