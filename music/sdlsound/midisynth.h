// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fluidsynth.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The one FluidSynth synthesizer MIDI tracks are rendered with, for the
// program's life: it is made, and its soundfonts read, at the first MIDI
// track, and kept through every track change after it. With dynamic sample
// loading only the samples of the instruments a track plays are in memory.
//
// Only `render` runs on the audio thread; the rest runs on the thread that
// drives the sound system, and never while `render` may run.
class MidiSynth
{
public:
    // Voices held ready: more than our tracks ever sound at once (at most
    // 112, with FluidR3), so no note of theirs is cut short; each voice held
    // costs memory whether it sounds or not.
    static constexpr int polyphony = 128;

    // `soundFonts`: the soundfonts to load, joined by ':'; none when empty.
    explicit MidiSynth(std::string soundFonts);
    ~MidiSynth();
    MidiSynth(const MidiSynth &) = delete;
    MidiSynth &operator=(const MidiSynth &) = delete;

    // Makes the synthesizer and loads the soundfonts, the first time only;
    // false where they could not be loaded, and then ever after.
    bool prepare(int sampleRate);
    // Starts a Standard MIDI File from bytes that stay until `stop`, from its
    // beginning and looping; false where it cannot be played.
    bool play(const char *bytes, std::size_t size);
    // Ends the track and every note it left sounding.
    void stop();
    // Fills `frames` interleaved stereo frames, with the track if one plays.
    void render(std::int16_t *stereo, int frames);

    // How many times a soundfont was read, for the tests.
    int soundFontLoads() const { return m_soundFontLoads; }
    // How many voices sound now, for the tests.
    int voicesSounding() const;

private:
    bool loadSoundFonts();
    void startChannels();
    static int handleEvent(void *synth, fluid_midi_event_t *event);

    const std::string m_soundFonts;
    bool m_prepared = false;
    bool m_ready = false;
    int m_soundFontLoads = 0;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_player_t *m_player = nullptr;
};
