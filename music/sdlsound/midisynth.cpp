// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sdlsound/midisynth.h"

#include <filesystem>
#include <malloc.h>
#include <sstream>
#include <system_error>
#include <utility>

namespace {

constexpr int loopForever = -1;
constexpr int noteOn = 0x90;
constexpr int defaultProgram = 0;

// The controllers as General MIDI starts a channel, besides those that
// "reset all controllers" (121) leaves as they are.
struct Controller
{
    int number;
    int value;
};
constexpr Controller startingControllers[] = {
    {121, 0}, {0, 0}, {32, 0}, {7, 100}, {10, 64}, {91, 0}, {92, 0}, {93, 0}, {94, 0}, {95, 0},
    {70, 64}, {71, 64}, {72, 64}, {73, 64}, {74, 64}, {75, 64}, {76, 64}, {77, 64}, {78, 64}, {79, 64},
};
constexpr int defaultBendRange = 2;

// The reverb and chorus the tracks were composed with, and their loudness
// measured: FluidSynth's defaults up to 2.3. FluidSynth 2.4 chose others, a
// room of more than twice the size among them, whose tail rang on into the
// next track; these keep the tracks sounding alike on every release.
struct Effect
{
    const char *setting;
    double value;
};
constexpr Effect tracksEffects[] = {
    {"synth.reverb.room-size", 0.2}, {"synth.reverb.damp", 0.0},  {"synth.reverb.width", 0.5},
    {"synth.reverb.level", 0.9},     {"synth.chorus.level", 2.0}, {"synth.chorus.speed", 0.3},
    {"synth.chorus.depth", 8.0},
};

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
    // FluidSynth's reset would select the piano and the drum kit on every
    // channel, and read their samples, for each track and at each loop.
    fluid_settings_setint(m_settings, "player.reset-synth", 0);
    fluid_settings_setint(m_settings, "synth.polyphony", polyphony);
    for (const Effect effect : tracksEffects)
        fluid_settings_setnum(m_settings, effect.setting, effect.value);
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
        if (fluid_synth_sfload(m_synth, name.c_str(), 0) != FLUID_FAILED)
            loaded = true;
    }
    // Reading a soundfont leaves megabytes of its parse free in the heap;
    // without this the process would keep them for its whole life.
    malloc_trim(0);
    return loaded;
}

bool MidiSynth::play(const char *bytes, std::size_t size)
{
    stop();
    if (!m_ready)
        return false;
    startChannels();
    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_set_playback_callback(m_player, handleEvent, m_synth) != FLUID_OK
        || fluid_player_add_mem(m_player, bytes, size) != FLUID_OK
        || fluid_player_set_loop(m_player, loopForever) != FLUID_OK || fluid_player_play(m_player) != FLUID_OK) {
        stop();
        return false;
    }
    return true;
}

// Each channel as General MIDI starts it, but with no instrument selected:
// the samples of one are read when the track selects it, or plays a note on
// a channel it left at the default instrument. The last track's instruments
// are let go.
void MidiSynth::startChannels()
{
    for (int channel = 0; channel < fluid_synth_count_midi_channels(m_synth); ++channel) {
        fluid_synth_unset_program(m_synth, channel);
        for (const Controller controller : startingControllers)
            fluid_synth_cc(m_synth, channel, controller.number, controller.value);
        fluid_synth_pitch_wheel_sens(m_synth, channel, defaultBendRange);
        for (int generator = 0; generator < GEN_LAST; ++generator)
            fluid_synth_set_gen(m_synth, channel, generator, 0.0f);
    }
}

// On the audio thread, for each event the player plays.
int MidiSynth::handleEvent(void *synth, fluid_midi_event_t *event)
{
    auto *const fluid = static_cast<fluid_synth_t *>(synth);
    if (fluid_midi_event_get_type(event) == noteOn && fluid_midi_event_get_velocity(event) > 0) {
        const int channel = fluid_midi_event_get_channel(event);
        if (!fluid_synth_get_channel_preset(fluid, channel))
            fluid_synth_program_change(fluid, channel, defaultProgram);
    }
    return fluid_synth_handle_midi_event(fluid, event);
}

void MidiSynth::stop()
{
    if (!m_player)
        return;
    delete_fluid_player(m_player);
    m_player = nullptr;
    fluid_synth_all_sounds_off(m_synth, -1);
}

int MidiSynth::voicesSounding() const
{
    return m_synth ? fluid_synth_get_active_voice_count(m_synth) : 0;
}

void MidiSynth::render(std::int16_t *stereo, int frames)
{
    fluid_synth_write_s16(m_synth, frames, stereo, 0, 2, stereo, 1, 2);
}
