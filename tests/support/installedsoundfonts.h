// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Every soundfont Debian installed for General MIDI, each once, by the name
// of the file it is: TimGM6mb everywhere, FluidR3 where the benchmark or a
// desktop brought it.
std::vector<std::string> installedSoundFonts();

// A name for the test case of a soundfont: its file name.
std::string soundFontCaseName(const std::string &soundFont);
