// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sdlsound/midisynth.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

namespace {

constexpr int loopForever = -1;

} // namespace

MidiSynth::MidiSynth(std::string soundFonts)
    : m_soundFonts(std::move(soundFonts))
{
}

MidiSynth::~MidiSynth()
{
    stop();
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

bool MidiSynth::prepare(int sampleRate)
{
    if (m_prepared)
        return m_ready;
    m_prepared = true;
    m_settings = new_fluid_settings();
    if (!m_settings)
        return false;
    fluid_settings_setnum(m_settings, "synth.sample-rate", sampleRate);
    // A soundfont of 150 MB holds every instrument; a track selects a few.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);
    m_ready = m_synth && loadSoundFonts();
    return m_ready;
}

// In the order named, each on top of the ones before, as SDL_mixer loads them.
// FluidSynth would open a FIFO and wait on it for ever: only regular files.
bool MidiSynth::loadSoundFonts()
{
    bool loaded = false;
    std::istringstream names(m_soundFonts);
    for (std::string name; std::getline(names, name, ':');) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(name, error))
            continue;
        ++m_soundFontLoads;
        if (fluid_synth_sfload(m_synth, name.c_str(), 1) != FLUID_FAILED)
            loaded = true;
    }
    return loaded;
}

bool MidiSynth::play(const char *bytes, std::size_t size)
{
    stop();
    if (!m_ready)
        return false;
    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_add_mem(m_player, bytes, size) != FLUID_OK
        || fluid_player_set_loop(m_player, loopForever) != FLUID_OK || fluid_player_play(m_player) != FLUID_OK) {
        stop();
        return false;
    }
    return true;
}

void MidiSynth::stop()
{
    if (!m_player)
        return;
    delete_fluid_player(m_player);
    m_player = nullptr;
    fluid_synth_all_sounds_off(m_synth, -1);
}

void MidiSynth::render(std::int16_t *stereo, int frames)
{
    fluid_synth_write_s16(m_synth, frames, stereo, 0, 2, stereo, 1, 2);
}
