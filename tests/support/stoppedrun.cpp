// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/stoppedrun.h"

#include "gamefolder/diskcalls.h"

#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks a child whose disk calls go through counting wrappers, and kills it when the count reaches
// the chosen number. Only the child changes these counters and hooks, so the parent's stay
// untouched and each run counts from zero.
int stopAt = 0;
int diskCallsMade = 0;

void stopWhenDue()
{
    // The wrappers come here before the real call, so the n-th one never takes effect.
    if (++diskCallsMade == stopAt)
        ::kill(::getpid(), SIGKILL);
}

} // namespace

bool runStoppedAtDiskCall(int n, const std::function<void()> &action)
{
    // Output still buffered would be copied into the child and could appear twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        stopAt = n;
        DiskCalls &calls = diskCalls();
        calls.syncData = [](int fd) {
            stopWhenDue();
            return ::fdatasync(fd);
        };
        calls.syncFolder = [](int fd) {
            stopWhenDue();
            return ::fsync(fd);
        };
        calls.rename = [](int fromFolder, const char *from, int toFolder, const char *to) {
            stopWhenDue();
            return ::renameat(fromFolder, from, toFolder, to);
        };
        calls.link = [](int fromFolder, const char *from, int toFolder, const char *to, int flags) {
            stopWhenDue();
            return ::linkat(fromFolder, from, toFolder, to, flags);
        };
        try {
            action();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
