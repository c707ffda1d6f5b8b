// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a start spends reading a journal that a kill left, of 10 to 80 MB of one-key
// events: typed at the end of the text, and typed at one place in the middle of a
// 1 MB text. What should hold: the time follows the journal's size, doubling with it.

#include "recovery/JournalBatch.h"
#include "recovery/JournalReader.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

using letrano::recovery::JournalBatch;
namespace journal = letrano::recovery::journal;

// A journal of one whole text, then one key at a time typed at `at`, until it holds
// `size` bytes.
std::string oneKeyJournal(std::size_t size, std::string text, std::size_t at) {
    std::string bytes(journal::kHeader);
    JournalBatch first;
    first.wholeText = text;
    first.selStart = at;
    first.modified = true;
    first.path = "Sans titre";
    first.encode(bytes);
    while (bytes.size() < size) {
        JournalBatch key;
        key.edits.push_back({at, 0, "a"});
        ++at;
        key.selStart = at;
        key.modified = true;
        key.path = "Sans titre";
        key.encode(bytes);
    }
    return bytes;
}

void readAll(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(letrano::recovery::readJournal(bytes, 256u << 20));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

void BM_ReadJournalTypedAtTheEnd(benchmark::State& state) {
    readAll(state, oneKeyJournal(static_cast<std::size_t>(state.range(0)) << 20, "", 0));
}

void BM_ReadJournalTypedInTheMiddle(benchmark::State& state) {
    const std::size_t textSize = 1u << 20;
    readAll(state, oneKeyJournal(static_cast<std::size_t>(state.range(0)) << 20,
                                 std::string(textSize, 'x'), textSize / 2));
}

void journalSizes(benchmark::internal::Benchmark* b) {
    for (const int megabytes : {10, 20, 40, 80})
        b->Arg(megabytes);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

} // namespace

BENCHMARK(BM_ReadJournalTypedAtTheEnd)->Apply(journalSizes);
BENCHMARK(BM_ReadJournalTypedInTheMiddle)->Apply(journalSizes);
