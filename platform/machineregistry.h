// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry.h"

// The registry of this machine, holding what an installation would have
// registered on Windows: the command of the system-information program, where
// the desktop has one, as the MSINFO "PATH" value. Nothing else is there.
RegistryStore machineRegistry();
