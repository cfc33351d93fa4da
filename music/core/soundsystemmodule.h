// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/sdlsound/soundsystem.h"

#include <QString>

#include <memory>

// Loads the module for the program in `programDir` ahead of the player, at
// the lowest priority, so that loading it later costs nothing: for the time
// the splash stands idle.
void preloadSoundSystem(const QString &programDir);

// The sound system from the module for the program in `programDir`; none
// when the module cannot be loaded, which leaves the player as silent as a
// machine without a sound device.
std::unique_ptr<SoundSystem> loadSoundSystem(const QString &programDir);
