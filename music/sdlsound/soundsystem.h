// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The sound system the media player's worker drives: SDL2_mixer, with one
// FluidSynth synthesizer for MIDI. It lives in a module of its own that the worker loads
// (music/core/soundsystemmodule.h), so the program starts, and shows its
// splash, without first loading SDL, the mixer, FluidSynth and the forty
// libraries they pull in.
// Used from one thread at a time.
class SoundSystem
{
public:
    virtual ~SoundSystem() = default;

    // Opens the audio device, with the soundfonts named (joined by ':'; none
    // when empty) for MIDI, read at the first MIDI track and kept from then
    // on; false where there is no device.
    virtual bool open(const char *soundFonts) = 0;
    virtual void close() = 0;
    // Takes a track from bytes that must stay until `unload`, recognised by
    // its content; false where the mixer cannot play them.
    virtual bool load(const char *bytes, std::size_t size) = 0;
    virtual void unload() = 0;
    // Plays the loaded track, looping, unless it already plays.
    virtual void play() = 0;
    virtual void stop() = 0;
    // How many times a soundfont was read since `open`.
    virtual int soundFontLoads() const = 0;
};
