// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ALSA writes a dozen lines to stderr for every device it cannot open, as on
// a machine without a sound card, where the game simply plays silently; its
// reports are for ALSA's developers, not the user. Stops them for the process.
void silenceAlsa();
