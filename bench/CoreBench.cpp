// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the window's events on notepads of 1 KB, 1 MB and 10 MB of ordinary text.
// What should hold: a scan step and a browse step cost the same whatever the text's
// length, and a switch press on 10 MB costs no more than one copy of the text
// (BM_CopyText is that copy, for comparison).
//
// Each event goes through EventDispatcher::dispatch, as the event loop runs it, so
// the End and Home presses it queues are delivered and counted too.

#include "app/platform/BackgroundJournal.h"
#include "core/ErrorBox.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "masks/Bitmap.h"
#include "masks/MaskPictureLoader.h"
#include "notepad/Cp1252.h"
#include "notepad/DocumentEncoding.h"
#include "notepad/FileDocumentStore.h"
#include "notepad/Notepad.h"
#include "recovery/JournalFile.h"
#include "scan/ScanTables.h"
#include "send/Destinations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

using letrano::ErrorBox;
using letrano::form::EventDispatcher;
using letrano::form::MainForm;
namespace scan = letrano::scan;

// The mask pictures are not what is measured: every load gives an empty picture.
class NoMaskPictures final : public scan::MaskPictureLoader {
public:
    scan::Bitmap load(const std::string&) override { return {}; }
};

class CountingErrorBox final : public ErrorBox {
public:
    void showError(const std::string&) override { ++shown; }
    int shown = 0;
};

// Lines of about 60 characters of French words joined by CR LF, exactly `size`
// bytes. Built once for each size, since the 10 MB text takes a while.
const std::string& ordinaryText(std::size_t size) {
    static std::map<std::size_t, std::string> made;
    if (const auto found = made.find(size); found != made.end())
        return found->second;

    static constexpr std::array<std::string_view, 16> kWords = {
        "le",  "clavier", "passe",      "lentement", "et",     "la",     "personne", "appuie",
        "sur", "son",     "contacteur", "quand",     "lettre", "voulue", "arrive",   "enfin",
    };
    std::string text;
    text.reserve(size + 80);
    std::size_t word = 0;
    std::size_t lineLength = 0;
    while (text.size() < size) {
        const std::string_view w = kWords[word];
        word = (word * 5 + 3) % kWords.size(); // every word once in 16, never in list order
        if (lineLength > 0 && lineLength + 1 + w.size() > 60) {
            text += "\r\n";
            lineLength = 0;
        }
        if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += w;
        lineLength += w.size();
    }
    text.resize(size);
    // A cut between CR and LF would leave a lone CR, which the notepad never holds.
    if (!text.empty() && text.back() == '\r')
        text.back() = '.';
    return made.emplace(size, std::move(text)).first->second;
}

// The window with its event loop, shown, holding the text of the benchmark's size.
struct Window {
    explicit Window(std::size_t textSize) : text(ordinaryText(textSize)) {
        dispatcher.dispatch([this] { form.FormShow(); });
        form.notepad().setText(text);
    }

    void run(const std::function<void()>& handler) { dispatcher.dispatch(handler); }
    void scanStep() {
        run([this] { form.Timer1Timer(); });
    }
    void press() {
        run([this] { form.FormClick(); });
    }

    // Scan steps until the scan stands on `position`; false if it never does.
    bool scanTo(int position) {
        for (int i = 0; i < 2 * scan::kScanCount; ++i) {
            if (form.keyboard().position == position)
                return true;
            scanStep();
        }
        return form.keyboard().position == position;
    }

    // The way a user reaches a key: wait for its row selector, press, wait for the key.
    bool reachKey(int position) {
        for (const scan::RowInfo& row : scan::rows()) {
            if (position < row.firstKey || position > row.lastKey)
                continue;
            if (!scanTo(row.selector))
                return false;
            press();
            return scanTo(position);
        }
        return false;
    }

    // With "Réinitialiser après choix" unticked (through its menu item) the scan stays
    // on the key it chose, so each switch press repeats that choice and the timed loop
    // holds the press alone, without scan steps to pause the clock around.
    bool holdKey(int position) {
        run([this] { form.Rinitialiseraprschoix1Click(); });
        return !form.options().reinitialiser && reachKey(position);
    }

    const std::string& text;
    NoMaskPictures masks;
    CountingErrorBox errors;
    MainForm form{masks};
    EventDispatcher dispatcher{form, errors};
};

int positionOf(std::string_view lowerEntry) {
    for (int p = 0; p < scan::kScanCount; ++p)
        if (scan::entryAt(p).lower == lowerEntry)
            return p;
    return scan::kNoPosition;
}

std::size_t textSizeArg(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void reportTextSize(benchmark::State& state, std::size_t size) {
    state.counters["text_bytes"] = static_cast<double>(size);
}

// Typed characters are taken off again in batches, outside the clock, so the text
// keeps its size; a batch stays within one line, as a user's own typing does.
constexpr std::size_t kBatch = 64;

void typeCharacters(benchmark::State& state, bool linesRead) {
    const std::size_t size = textSizeArg(state);
    Window window(size);
    if (linesRead)
        window.form.notepad().lineCount();
    if (!window.holdKey(positionOf("d"))) {
        state.SkipWithError("the scan never reached the key d");
        return;
    }
    // One press before the clock starts: it checks that the press types, and pays for
    // the one-time growth of the string's storage that a loaded document needs.
    window.press();
    if (window.form.notepad().text().size() != size + 1 || window.form.notepad().text().back() != 'd') {
        state.SkipWithError("the press did not type d");
        return;
    }
    window.form.notepad().userEdit(size, 1, {});

    const std::function<void()> press = [&window] { window.form.FormClick(); };
    std::size_t typed = 0;
    for (auto _ : state) {
        window.dispatcher.dispatch(press);
        if (++typed == kBatch) {
            state.PauseTiming();
            window.form.notepad().userEdit(size, typed, {});
            typed = 0;
            state.ResumeTiming();
        }
    }
    if (window.errors.shown != 0)
        state.SkipWithError("an error box was shown");
    reportTextSize(state, size);
}

void BM_PressTypesCharacter(benchmark::State& state) { typeCharacters(state, false); }

// The same press once every display line of the text has been found, as after a
// browse pass or a view that counts the lines for its scroll bar.
void BM_PressTypesCharacterLinesRead(benchmark::State& state) { typeCharacters(state, true); }

// The dearest press: browsing stopped at the very start, so the character goes in
// front of the whole text. The clock is paused around every restore, and the pause's
// own cost is most of the 1 KB figure.
void BM_PressInsertsAtStart(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    Window window(size);
    if (!window.holdKey(positionOf("d"))) {
        state.SkipWithError("the scan never reached the key d");
        return;
    }
    const std::function<void()> browseButton = [&window] { window.form.SpeedButton59Click(); };
    // Starting and at once stopping browsing leaves the caret at 0 in insert mode.
    const auto stopBrowsingAtStart = [&window, &browseButton] {
        window.run(browseButton);
        window.run(browseButton);
        return window.form.editor().insertMode() && window.form.notepad().selStart() == 0;
    };
    if (!stopBrowsingAtStart()) {
        state.SkipWithError("browsing did not stop at the start in insert mode");
        return;
    }
    window.press();
    if (window.form.notepad().text().size() != size + 1 || window.form.notepad().text().front() != 'd') {
        state.SkipWithError("the press did not insert d at the start");
        return;
    }
    window.form.notepad().userEdit(0, 1, {});
    stopBrowsingAtStart();

    const std::function<void()> press = [&window] { window.form.FormClick(); };
    for (auto _ : state) {
        window.dispatcher.dispatch(press);
        state.PauseTiming();
        window.form.notepad().userEdit(0, 1, {});
        stopBrowsingAtStart();
        state.ResumeTiming();
    }
    if (window.errors.shown != 0)
        state.SkipWithError("an error box was shown");
    reportTextSize(state, size);
}

void scanSteps(benchmark::State& state, Window& window) {
    const std::function<void()> step = [&window] { window.form.Timer1Timer(); };
    for (auto _ : state)
        window.dispatcher.dispatch(step);
    if (window.errors.shown != 0)
        state.SkipWithError("an error box was shown");
    reportTextSize(state, textSizeArg(state));
}

void BM_ScanStep(benchmark::State& state) {
    Window window(textSizeArg(state));
    scanSteps(state, window);
}

void BM_BrowseStep(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    Window window(size);
    const std::function<void()> browseButton = [&window] { window.form.SpeedButton59Click(); };
    window.run(browseButton);
    if (!window.form.browsing().browsing()) {
        state.SkipWithError("browsing did not start");
        return;
    }
    const std::function<void()> step = [&window] { window.form.Timer4Timer(); };
    for (auto _ : state) {
        window.dispatcher.dispatch(step);
        if (static_cast<std::size_t>(window.form.notepad().selStart()) >= size) {
            state.PauseTiming();
            // Stop and start again from the top; the display lines are forgotten so
            // that every pass finds them as the first one after an edit does.
            window.run(browseButton);
            window.run(browseButton);
            window.form.notepad().setWrapper(nullptr);
            state.ResumeTiming();
        }
    }
    reportTextSize(state, size);
}

void BM_Erase(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    Window window(size);
    if (!window.holdKey(scan::kFirstCommand)) {
        state.SkipWithError("the scan never reached effacer");
        return;
    }
    const std::string_view text = window.text;
    window.press();
    if (window.form.notepad().text() != text.substr(0, size - 1)) {
        state.SkipWithError("the press on effacer did not erase the last character");
        return;
    }
    window.form.notepad().append(text.substr(size - 1));

    const std::function<void()> press = [&window] { window.form.FormClick(); };
    std::size_t erased = 0;
    for (auto _ : state) {
        window.dispatcher.dispatch(press);
        if (++erased == kBatch) {
            state.PauseTiming();
            window.form.notepad().append(text.substr(size - erased));
            erased = 0;
            state.ResumeTiming();
        }
    }
    if (window.errors.shown != 0)
        state.SkipWithError("an error box was shown");
    reportTextSize(state, size);
}

// What a press may cost at most: one copy of a text of the same size.
void BM_CopyText(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    const std::string& text = ordinaryText(size);
    for (auto _ : state) {
        std::string copy(text);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    reportTextSize(state, size);
}

// A document of this size in a file of a scratch folder, removed at exit.
std::string documentFile(std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("letrano-bench-" + std::to_string(::getpid()));
    static const struct Cleanup {
        ~Cleanup() { std::filesystem::remove_all(folder); }
    } cleanup;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("doc-" + std::to_string(size) + ".txt")).string();
    if (!std::filesystem::exists(path))
        letrano::notepad::FileDocumentStore().write(path, ordinaryText(size));
    return path;
}

// Opening: the whole file read, looked at for UTF-8, and put in the notepad with its
// breaks made CR LF.
void openDocument(benchmark::State& state, const std::string& path, std::size_t size) {
    letrano::notepad::FileDocumentStore store;
    for (auto _ : state) {
        letrano::notepad::Notepad memo;
        memo.setTextThroughLines(letrano::notepad::decodeDocument(store.read(path)).text);
        benchmark::DoNotOptimize(memo.text().data());
    }
    reportTextSize(state, size);
}

void BM_OpenDocument(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    openDocument(state, documentFile(size), size);
}

// The same text with an accented letter in place of every "a", written in UTF-8: every
// character decoded.
void BM_OpenUtf8Document(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    const std::string path = documentFile(size) + ".utf8";
    if (!std::filesystem::exists(path)) {
        std::string text = ordinaryText(size);
        std::replace(text.begin(), text.end(), 'a', '\xE0');
        letrano::notepad::FileDocumentStore().write(path, letrano::notepad::cp1252ToUtf8(text));
    }
    openDocument(state, path, size);
}

// Saving: a temporary file written, synced and renamed over the document.
void BM_SaveDocument(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    const std::string path = documentFile(size);
    const std::string& text = ordinaryText(size);
    letrano::notepad::FileDocumentStore store;
    for (auto _ : state)
        store.write(path, text);
    reportTextSize(state, size);
}

// A press that types, with the notepad's journal kept as the window keeps it (0: on
// its own thread) or as the driver does (1: written and flushed to the disk within
// the press). Each press is timed alone: the median and the 99th percentile are what a
// user feels, whatever the disk does now and then.
void BM_PressWithJournal(benchmark::State& state) {
    const std::size_t size = textSizeArg(state);
    const bool onItsOwnThread = state.range(1) == 0;
    char folder[] = "/tmp/letrano-bench-journal-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no folder for the journal");
        return;
    }
    const std::string path = std::string(folder) + "/letrano.JOURNAL";
    {
        letrano::recovery::JournalFile file(path, letrano::notepad::Notepad::kCapacity);
        letrano::app::BackgroundJournal background(file);
        Window window(size);
        window.form.useJournal(onItsOwnThread
                                   ? static_cast<letrano::recovery::JournalSink&>(background)
                                   : file);
        window.run([] {}); // the whole text goes to the journal before the clock starts
        background.flush();
        if (!window.holdKey(positionOf("d"))) {
            state.SkipWithError("the scan never reached the key d");
            return;
        }
        const std::function<void()> press = [&window] { window.form.FormClick(); };
        std::vector<double> microseconds;
        std::size_t typed = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            window.dispatcher.dispatch(press);
            microseconds.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
            if (++typed == kBatch) {
                state.PauseTiming();
                window.run([&window, size, typed] { window.form.notepad().userEdit(size, typed, {}); });
                typed = 0;
                state.ResumeTiming();
            }
        }
        background.flush();
        std::sort(microseconds.begin(), microseconds.end());
        const auto at = [&microseconds](double share) {
            return microseconds[static_cast<std::size_t>(share * static_cast<double>(microseconds.size() - 1))];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        if (window.errors.shown != 0)
            state.SkipWithError("an error box was shown");
        reportTextSize(state, size);
    }
    std::filesystem::remove_all(folder);
}

// A desktop that answers at once, so that what is measured is the core's own share of
// writing elsewhere: asking for the focused field after each event, and a send.
class ReadyField final : public letrano::send::Destinations {
public:
    std::optional<std::string> unavailable() const override { return std::nullopt; }
    std::optional<letrano::send::Destination> lastFocused() override { return field; }
    std::vector<letrano::send::Destination> list() override { return {field}; }
    void choose(const letrano::send::Destination&) override {}
    letrano::send::Delivery send(const letrano::send::Destination&, const std::string& text,
                                 bool) override {
        received += text.size();
        return {letrano::send::Delivery::Outcome::Sent, {}, false};
    }

    letrano::send::Destination field{"1", "Mousepad", "Sans titre 1", ""};
    std::size_t received = 0;
};

// A scan step with "Écrire dans les autres applications" ticked, against BM_ScanStep.
void BM_ScanStepWritingElsewhere(benchmark::State& state) {
    Window window(textSizeArg(state));
    ReadyField desktop;
    window.form.useDestinations(desktop);
    window.run([&window] { window.form.Ecriredanslesautresapplications1Click(); });
    scanSteps(state, window);
}

// "envoyer" on a notepad of 1,000 characters with accents, up to the notepad emptied
// and the text kept among those sent (in memory: the run keeps no files).
void BM_SendThousandCharacters(benchmark::State& state) {
    Window window(0);
    ReadyField desktop;
    window.form.useDestinations(desktop);
    window.run([&window] { window.form.Ecriredanslesautresapplications1Click(); });
    std::string message;
    while (message.size() < 1000)
        message += "Caf\xE9 \xE0 l'\x9Cil, \xAB 10 \x80 \xBB ; ";
    message.resize(1000);
    for (auto _ : state) {
        state.PauseTiming();
        window.form.notepad().setText(message);
        state.ResumeTiming();
        window.run([&window] { window.form.sending().send(); });
    }
    if (desktop.received == 0 || !window.form.notepad().text().empty())
        state.SkipWithError("the text was not sent");
}

void textSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20);
}

BENCHMARK(BM_PressTypesCharacter)->Apply(textSizes);
BENCHMARK(BM_PressTypesCharacterLinesRead)->Apply(textSizes);
BENCHMARK(BM_PressInsertsAtStart)->Apply(textSizes);
BENCHMARK(BM_ScanStep)->Apply(textSizes);
BENCHMARK(BM_BrowseStep)->Apply(textSizes);
BENCHMARK(BM_ScanStepWritingElsewhere)->Apply(textSizes);
BENCHMARK(BM_SendThousandCharacters);
BENCHMARK(BM_Erase)->Apply(textSizes);
BENCHMARK(BM_CopyText)->Apply(textSizes);
BENCHMARK(BM_OpenDocument)->Apply(textSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenUtf8Document)->Apply(textSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveDocument)->Apply(textSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressWithJournal)
    ->ArgsProduct({{1 << 10, 10 << 20}, {0, 1}})
    ->ArgNames({"bytes", "written_through"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
