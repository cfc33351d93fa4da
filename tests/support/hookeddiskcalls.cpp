// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hookeddiskcalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The calls are plain function pointers: the hook is kept beside them.
std::function<void()> &hook()
{
    static std::function<void()> before;
    return before;
}

} // namespace

// The member initializer of m_real has copied the table before this body replaces its entries. The
// lambdas capture nothing, so they convert to plain function pointers.
HookedDiskCalls::HookedDiskCalls(std::function<void()> before)
{
    hook() = std::move(before);
    DiskCalls &calls = diskCalls();
    calls.syncData = [](int fd) {
        hook()();
        return ::fdatasync(fd);
    };
    calls.syncFolder = [](int fd) {
        hook()();
        return ::fsync(fd);
    };
    calls.rename = [](int fromFolder, const char *from, int toFolder, const char *to) {
        hook()();
        return ::renameat(fromFolder, from, toFolder, to);
    };
    calls.link = [](int fromFolder, const char *from, int toFolder, const char *to, int flags) {
        hook()();
        return ::linkat(fromFolder, from, toFolder, to, flags);
    };
}

HookedDiskCalls::~HookedDiskCalls()
{
    // The real calls go back first: a replaced call that found the hook already emptied would
    // throw std::bad_function_call.
    diskCalls() = m_real;
    hook() = {};
}
