// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/stoppedrun.h"

#include "support/hookeddiskcalls.h"

#include <cstdio>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Forks a child whose hook counts disk calls and sends SIGKILL before the n-th takes effect: with
// n = 3, two are made. The parent waits and reads the exit status; a kill or an exception gives
// false.
bool runStoppedAtDiskCall(int n, const std::function<void()> &action)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int diskCallsMade = 0;
        const HookedDiskCalls stopping([&diskCallsMade, n] {
            if (++diskCallsMade == n)
                ::kill(::getpid(), SIGKILL);
        });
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
