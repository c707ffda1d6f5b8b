// Runs the real window scanning at speed 20 for a while and reports how late each
// scan step comes against its time, and the processor time used meanwhile.
// Usage: letrano_scan_timing [SECONDS]
#include "app/MainWindow.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// User plus system time of the whole process since it started, with all its threads, so only the
// difference of two readings measures a stretch of work.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    QApplication application(argc, argv);
    letrano::app::MainWindow window(application, QApplication::applicationDirPath());
    window.show();
    window.run([&] { window.form().speed().userMoves(20); });

    std::vector<std::int64_t> lateness;
    // The probe gives microseconds; the printing below divides by 1000 to get milliseconds.
    window.timers().setScanLatenessProbe([&](std::int64_t us) { lateness.push_back(us); });
    // Both clocks are read after the window is up and running, which keeps the start-up cost out
    // of the figures.
    const double cpuStart = cpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    // The timer can fire only inside the event loop, so it may be set before exec(), which then
    // returns after about that many seconds.
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    QApplication::exec();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = cpuSeconds() - cpuStart;

    std::sort(lateness.begin(), lateness.end());
    // With an even count this is the upper of the two middle values: of 4 sorted steps, the third.
    // No steps at all gives 0, as there is no element to read.
    const auto median = lateness.empty() ? 0 : lateness[lateness.size() / 2];
    const auto worst = lateness.empty() ? 0 : lateness.back();
    std::printf("scan steps: %zu in %.1f s\n", lateness.size(), wall);
    std::printf("scan step lateness: median %.2f ms, worst %.2f ms\n", median / 1000.0,
                worst / 1000.0);
    // 0.6 s of processor time in 60 s prints 1.000 %.
    std::printf("cpu while scanning: %.3f s, %.3f %% of a core\n", cpu, 100.0 * cpu / wall);
    return 0;
}
