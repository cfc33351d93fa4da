// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs an action in a child process that is killed the moment it reaches its
// n-th sync, rename or link on the disk (counted from 1), as a kill or a power cut
// would stop the program there; nothing of the child's clean-up runs. True
// when the action ended before that.
bool runStoppedAtDiskCall(int n, const std::function<void()> &action);
