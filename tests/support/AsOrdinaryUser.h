// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace letrano::test {

// The tests run as root here, and root passes every permission check: a case that must
// meet one runs its body in a child process that has become this ordinary user.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

struct ChildAnswer {
    bool ran;         // false: the child could not become nobody, `said` says why
    std::string said; // what the body returned
};

namespace detail {

// What the child tells: "=" and what the body returned, or "!" and why it could not run it.
inline std::string childAnswer(bool ordinaryUser, const std::filesystem::path& folder,
                               const std::function<std::string()>& body) {
    if (ordinaryUser && runningAsRoot()) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
            return std::string("!this process cannot become nobody: ") + std::strerror(errno);
        if (::access(folder.c_str(), X_OK) != 0)
            return "!nobody cannot reach " + folder.string();
    }
    try {
        // Appended, not "=" + body(): GCC 12 at -O3 warns wrongly on that (GCC bug 105329).
        return std::string(1, '=').append(body());
    } catch (const std::exception& e) {
        return std::string("=unexpected failure: ") + e.what();
    }
}

} // namespace detail

// Runs `body` in a child process and gives back what it returned. With `ordinaryUser`,
// when the tests run as root, the child first becomes nobody (working in `folder`). A
// child that has not answered within a minute is killed: a body that hangs fails the
// test instead of hanging it.
inline ChildAnswer inChild(bool ordinaryUser, const std::filesystem::path& folder,
                           const std::function<std::string()>& body) {
    int ends[2];
    if (::pipe(ends) != 0)
        return {true, "no pipe"};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {true, "no child process"};
    }
    if (child == 0) {
        ::close(ends[0]);
        const std::string said = detail::childAnswer(ordinaryUser, folder, body);
        std::size_t done = 0;
        while (done < said.size()) {
            const ssize_t put = ::write(ends[1], said.data() + done, said.size() - done);
            if (put <= 0)
                break;
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{ends[0], POLLIN, 0};
        const int polled =
            ::poll(&ready, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        char buffer[4096];
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        ended = got <= 0;
        if (got > 0)
            said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!ended)
        return {true, "no answer within a minute"};
    if (said.empty())
        return {true, "the child ended without answering"};
    return {said[0] == '=', said.substr(1)};
}

} // namespace letrano::test
