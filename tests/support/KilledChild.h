#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace test_support {

// Runs `work` in a forked child that reports each finished step as an int through the file
// descriptor it is given and never returns. The child is killed with SIGKILL once it has
// reported `reports` steps and `delayMicros` more have passed. Answers the last step it
// reported (the reports still in the pipe included; `lastBefore` when none), or nothing, with
// a test failure, when the child stopped early or ended on its own.
inline std::optional<int> KillChildAfterReports(const std::function<void(int reportFd)>& work,
                                                int reports, unsigned delayMicros, int lastBefore) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "cannot open a pipe";
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        work(pipeFds[1]);
        ::_exit(1);
    }
    ::close(pipeFds[1]);
    int last = lastBefore;
    bool stoppedEarly = false;
    for (int seen = 0; seen < reports && !stoppedEarly; ++seen) {
        stoppedEarly = ::read(pipeFds[0], &last, sizeof last) != static_cast<ssize_t>(sizeof last);
    }
    if (!stoppedEarly) {
        ::usleep(delayMicros);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(child, &status, 0) == child;
    for (int reported = 0;
         ::read(pipeFds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported);) {
        last = reported;
    }
    ::close(pipeFds[0]);
    if (stoppedEarly || !reaped || !WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child stopped before it was killed"
                      << (reaped && WIFEXITED(status)
                              ? " (exit " + std::to_string(WEXITSTATUS(status)) + ")"
                              : std::string());
        return std::nullopt;
    }
    return last;
}

}  // namespace test_support
