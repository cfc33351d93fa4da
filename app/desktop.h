// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"
#include "platform/machineregistry.h"
#include "platform/registry.h"
#include "platform/timerservice.h"

// What the windows use of the machine the program runs on: real time, the
// desktop's programs and the registry entries this machine stands in for.
// Tests hand the windows doubles instead.
struct Desktop
{
    RealTimerService timers;
    DesktopLauncher launcher;
    RegistryStore registry = machineRegistry();
};
