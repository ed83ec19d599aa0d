// For crash tests: runs a child process that reports each finished step by writing one byte to a pipe,
// and kills it (SIGKILL) once it has reported a given number of steps, so the kill lands at a moment the
// test picked from its seeded schedule rather than one a timer chose.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// In the child: reports one finished step with one byte (and ends when nobody reads any more).
inline void ReportStep(int reportFd) {
    const char done = 1;
    if (write(reportFd, &done, 1) != 1)
        _exit(3);
}

struct KilledChildResult {
    int reported = 0;      // steps the child reported before it was killed
    bool killed = false;   // it was still running and died of the kill
    std::string problem;   // why not, when it wasn't
};

// `child` runs in the forked process with the pipe's write end and must never return (it loops until
// killed). Waits up to `timeoutMs` for each report.
inline KilledChildResult RunChildUntilReportsThenKill(int reports, const std::function<void(int reportFd)>& child,
                                                      int timeoutMs = 30000) {
    KilledChildResult result;
    int fds[2];
    if (pipe(fds) != 0) {
        result.problem = "no pipe";
        return result;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        result.problem = "no fork";
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        _exit(99);
    }
    close(fds[1]);
    while (result.reported < reports) {
        pollfd waitFor{fds[0], POLLIN, 0};
        if (poll(&waitFor, 1, timeoutMs) != 1) {
            result.problem = "the child stopped reporting";
            break;
        }
        char buffer[16];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            result.problem = "the child ended early";
            break;
        }
        result.reported += static_cast<int>(got);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    result.killed = result.problem.empty() && WIFSIGNALED(status);
    if (result.problem.empty() && !result.killed)
        result.problem = "the child exited with status " + std::to_string(WEXITSTATUS(status));
    return result;
}

// For the child: reports one finished step and waits to be killed.
[[noreturn]] inline void ReportAndWaitForKill(int reportFd) {
    const char byte = 1;
    if (write(reportFd, &byte, 1) != 1)
        _exit(4);
    for (;;)
        pause();
}

} // namespace testsupport
