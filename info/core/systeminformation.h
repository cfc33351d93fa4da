// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Launcher;
class RegistryStore;

// Starts the system-information program the registry names: the MSINFO
// "PATH" command, or else MSINFO32.EXE in the registered tools folder.
// Returns false when neither is there or nothing could be started.
bool startSystemInformation(RegistryStore &registry, Launcher &launcher);
