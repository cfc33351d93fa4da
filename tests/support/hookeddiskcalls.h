// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/diskcalls.h"

#include <functional>

// The disk calls of this process that make a change last (syncs, renames,
// links), each preceded by a hook, as long as this object lives: a test stops
// the game, or starts another one, at any of them.
class HookedDiskCalls
{
public:
    explicit HookedDiskCalls(std::function<void()> before);
    ~HookedDiskCalls();
    HookedDiskCalls(const HookedDiskCalls &) = delete;
    HookedDiskCalls &operator=(const HookedDiskCalls &) = delete;

private:
    DiskCalls m_real = diskCalls();
};
