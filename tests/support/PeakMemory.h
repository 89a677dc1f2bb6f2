#pragma once
// How much resident memory some work needs at its peak, measured in a child process so that
// nothing the work allocates stays in the caller and the caller's own history does not count.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace lumadesk {

struct TPeakResult {
    bool Ran = false;          // the child ran the work and reported
    int Outcome = 0;           // what the work returned
    std::int64_t GrowthBytes = 0; // peak resident memory above what the child held before the work
};

namespace peakmemory_detail {

inline long StatusKb(const char* field)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) {
            kb = std::strtol(line + n, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

} // namespace peakmemory_detail

// Runs `work` in a forked child. The child's high-water mark is first reset to what it holds
// (Linux: "5" into /proc/self/clear_refs), so the figure is the work's own peak.
inline TPeakResult PeakResidentGrowth(const std::function<int()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
        if (clear >= 0) {
            [[maybe_unused]] const ssize_t w = ::write(clear, "5", 1);
            ::close(clear);
        }
        const long before = peakmemory_detail::StatusKb("VmRSS:");
        int outcome = -1;
        try {
            outcome = work();
        } catch (...) {
            outcome = -2;
        }
        const long peak = peakmemory_detail::StatusKb("VmHWM:");
        const std::int64_t report[2] = {outcome, (static_cast<std::int64_t>(peak) - before) * 1024};
        [[maybe_unused]] const ssize_t w = ::write(fds[1], report, sizeof report);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::int64_t report[2] = {0, 0};
    std::size_t got = 0;
    while (got < sizeof report) {
        const ssize_t n = ::read(fds[0], reinterpret_cast<char*>(report) + got, sizeof report - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    TPeakResult r;
    r.Ran = got == sizeof report;
    r.Outcome = static_cast<int>(report[0]);
    r.GrowthBytes = report[1];
    return r;
}

} // namespace lumadesk
