// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and tells how long after its exec the X server mapped its window
// titled TITLE, then when that window's content was first drawn and first complete.
// The root window's SubstructureNotify events are asked for before the program starts,
// so no map can be missed and nothing polls for it; the start is read by the child
// right before its exec. After the map the window's content is read every few
// milliseconds for a short while: the last content read is the complete window, and
// each change seen on the way is a frame. Prints
// "map_ms=... first_frame_ms=... complete_ms=... frames=... pid=... window=0x..." and
// then waits for the program to end (the caller ends it), returning its status.
// Usage: letrano_time_to_map TITLE PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kGiveUpSeconds = 30;
// How long the content is watched after the map: less than a scan step at the fastest
// speed, so that no highlight moves meanwhile.
constexpr double kWatchMs = 400;
constexpr useconds_t kSampleEveryUs = 2000;

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A window may be gone by the time its name is asked: that is no failure here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The window's title as the desktop reads it: _NET_WM_NAME, else WM_NAME.
std::string windowName(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && type == utf8) {
        name.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr)
        XFree(data);
    if (!name.empty())
        return name;
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) && plain != nullptr) {
        name = plain;
        XFree(plain);
    }
    return name;
}

// What the window shows now, as a hash of its pixels; nothing while it cannot be read.
std::optional<std::uint64_t> contentHash(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    std::uint64_t hash = 1469598103934665603ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    const std::size_t size =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    XDestroyImage(image);
    return hash;
}

struct Frames {
    double firstMs = -1;    // the content first differs from what it was at the map
    double completeMs = -1; // the content first is what it is at the end of the watch
    int count = 0;          // contents seen after the map's, up to the complete one
};

// Reads the window's content until `until` (monotonic ms).
Frames watchFrames(Display* display, Window window, double until) {
    struct Sample {
        double at;
        std::uint64_t hash;
    };
    std::vector<Sample> samples;
    while (monotonicMs() < until) {
        const double at = monotonicMs();
        if (const auto hash = contentHash(display, window))
            samples.push_back({at, *hash});
        usleep(kSampleEveryUs);
    }
    Frames frames;
    if (samples.empty())
        return frames;
    const std::uint64_t complete = samples.back().hash;
    // Drawn before its first reading: one frame, at the map.
    if (samples.front().hash == complete)
        return {samples.front().at, samples.front().at, 1};
    std::uint64_t shown = samples.front().hash;
    for (const Sample& sample : samples) {
        if (sample.hash == shown)
            continue;
        shown = sample.hash;
        ++frames.count;
        if (frames.firstMs < 0)
            frames.firstMs = sample.at;
        if (sample.hash == complete) {
            frames.completeMs = sample.at;
            break;
        }
    }
    return frames;
}

// Waits for the next event, at most until `deadline` (monotonic ms).
bool nextEvent(Display* display, XEvent& event, double deadline) {
    const int fd = ConnectionNumber(display);
    while (XPending(display) == 0) {
        const double left = deadline - monotonicMs();
        if (left <= 0)
            return false;
        timeval wait{static_cast<time_t>(left / 1000),
                     static_cast<suseconds_t>(static_cast<long>(left) % 1000 * 1000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        if (select(fd + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

// Forks and execs the program; the child sends the moment right before its exec.
std::optional<double> start(char** argv, pid_t& child) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        const double at = monotonicMs();
        if (write(pipeEnds[1], &at, sizeof at) != static_cast<ssize_t>(sizeof at))
            _exit(126);
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    close(pipeEnds[1]);
    double at = 0;
    const ssize_t got = read(pipeEnds[0], &at, sizeof at);
    close(pipeEnds[0]);
    if (got != static_cast<ssize_t>(sizeof at))
        return std::nullopt;
    return at;
}

int endOf(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // Ended by the caller's signal, as it is meant to end.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: letrano_time_to_map TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "letrano_time_to_map: no display\n");
        return 1;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The server has the selection before the program can map anything.
    XSync(display, False);

    pid_t child = -1;
    const std::optional<double> execAt = start(argv + 2, child);
    if (!execAt) {
        std::fprintf(stderr, "letrano_time_to_map: could not start %s\n", argv[2]);
        return 1;
    }
    const double deadline = monotonicMs() + kGiveUpSeconds * 1000;
    XEvent event{};
    while (nextEvent(display, event, deadline)) {
        if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
            continue;
        const double mappedAt = monotonicMs();
        const std::string name = windowName(display, event.xmap.window);
        if (name != title) {
            std::fprintf(stderr, "letrano_time_to_map: mapped first: \"%s\"\n", name.c_str());
            continue;
        }
        const Frames frames = watchFrames(display, event.xmap.window, mappedAt + kWatchMs);
        auto sinceExec = [&](double at) { return at < 0 ? -1 : at - *execAt; };
        std::printf("map_ms=%.1f first_frame_ms=%.1f complete_ms=%.1f frames=%d pid=%d "
                    "window=0x%lx\n",
                    mappedAt - *execAt, sinceExec(frames.firstMs), sinceExec(frames.completeMs),
                    frames.count, static_cast<int>(child), event.xmap.window);
        std::fflush(stdout);
        XCloseDisplay(display);
        return endOf(child);
    }
    std::fprintf(stderr, "letrano_time_to_map: no window \"%s\" in %.0f s\n", title.c_str(),
                 kGiveUpSeconds);
    kill(child, SIGTERM);
    endOf(child);
    XCloseDisplay(display);
    return 1;
}
