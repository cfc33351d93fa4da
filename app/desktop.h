// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"
#include "platform/machineregistry.h"
#include "platform/registry.h"
#include "platform/timerservice.h"

// What the windows use of the machine the program runs on: real time, the
// desktop's programs (started in the game folder) and the registry entries
// this machine stands in for. Tests hand the windows doubles instead.
struct Desktop
{
    explicit Desktop(const QString &gameFolder)
        : launcher(gameFolder)
    {
    }

    RealTimerService timers;
    DesktopLauncher launcher;
    RegistryStore registry = machineRegistry();
};
