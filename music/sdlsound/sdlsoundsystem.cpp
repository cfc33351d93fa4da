// SPDX-License-Identifier: GPL-3.0-or-later
// The module with the sound system: SDL2_mixer, and FluidSynth for MIDI.
#include "music/sdlsound/silencealsa.h"
#include "music/sdlsound/soundsystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <initializer_list>

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
// 93 ms: with 2048 frames PulseAudio left gaps when both cores were busy.
constexpr int bufferSamples = 4096;
constexpr int loopForever = -1;
// SDL_mixer sets FluidSynth's gain to 1.2 at full music volume, six times
// FluidSynth's own 0.2 that General MIDI files are written for, and they
// clip; this volume gives a gain of 0.2.
constexpr int midiVolume = MIX_MAX_VOLUME / 6;

// FluidSynth logs every event it does not understand, megabytes a second
// for a damaged file; nothing in its log is for the user.
void silenceFluidSynth()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

class SdlSoundSystem final : public SoundSystem
{
public:
    SdlSoundSystem()
    {
        silenceFluidSynth();
        silenceAlsa();
        // Ctrl+C and the window manager's close reach Qt, not SDL's event queue.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    bool open(const char *soundFont) override
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, channels, bufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        if (*soundFont)
            Mix_SetSoundFonts(soundFont);
        return true;
    }

    void close() override
    {
        unload();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const char *bytes, std::size_t size) override
    {
        unload();
        // Mix_LoadMUS would trust a known extension and play an Ogg file
        // named .mid as silence; from memory the mixer goes by the content.
        m_track = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes, int(size)), 1);
        return m_track != nullptr;
    }

    void unload() override
    {
        Mix_HaltMusic();
        Mix_FreeMusic(m_track);
        m_track = nullptr;
    }

    void play() override
    {
        if (!m_track || Mix_PlayingMusic())
            return;
        Mix_VolumeMusic(Mix_GetMusicType(m_track) == MUS_MID ? midiVolume : MIX_MAX_VOLUME);
        Mix_PlayMusic(m_track, loopForever);
    }

    void stop() override
    {
        Mix_HaltMusic();
    }

private:
    Mix_Music *m_track = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundSystem *pikol_create_sound_system()
{
    return new SdlSoundSystem;
}
