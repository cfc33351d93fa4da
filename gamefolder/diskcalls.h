// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstddef>

// The calls through which a save reaches the disk. Tests replace them to make
// a write or a sync fail the way a full or failing disk does, or to stop the
// program between two of them.
struct DiskCalls
{
    ssize_t (*write)(int fd, const void *data, std::size_t size);
    int (*syncData)(int fd);
    int (*syncFolder)(int fd);
    int (*rename)(int fromFolder, const char *from, int toFolder, const char *to);
    // Gives a file that has no name yet (O_TMPFILE) its name, as linkat() does.
    int (*link)(int fromFolder, const char *from, int toFolder, const char *to, int flags);
};

DiskCalls &diskCalls();
