// SPDX-License-Identifier: GPL-3.0-or-later
// The module with the sound system: SDL2_mixer for sampled tracks, and one
// FluidSynth synthesizer for MIDI, heard through the mixer's music hook.
#include "music/sdlsound/midisynth.h"
#include "music/sdlsound/silencealsa.h"
#include "music/sdlsound/soundsystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
// 93 ms: with 2048 frames PulseAudio left gaps when both cores were busy.
constexpr int bufferSamples = 4096;
constexpr int loopForever = -1;

// FluidSynth logs every event it does not understand, megabytes a second
// for a damaged file; nothing in its log is for the user.
void silenceFluidSynth()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

// Stereo, as the synthesizer renders it; SDL converts for a device with
// other channels. The rate is the device's, and the synthesizer follows it.
bool openAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(sampleRate, MIX_DEFAULT_FORMAT, channels, bufferSamples, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)
        != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int deviceRate()
{
    int rate = sampleRate;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    return rate;
}

bool isStandardMidiFile(const char *bytes, std::size_t size)
{
    return size >= 4 && std::memcmp(bytes, "MThd", 4) == 0;
}

// The mixer's music hook, called on the audio thread with the device locked.
void renderMidi(void *synth, Uint8 *stream, int length)
{
    static_cast<MidiSynth *>(synth)->render(reinterpret_cast<std::int16_t *>(stream),
                                            length / int(channels * sizeof(std::int16_t)));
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

    bool open(const char *soundFonts) override
    {
        if (!openAudioDevice())
            return false;
        m_synth = std::make_unique<MidiSynth>(soundFonts);
        return true;
    }

    void close() override
    {
        unload();
        m_synth.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const char *bytes, std::size_t size) override
    {
        unload();
        if (isStandardMidiFile(bytes, size)) {
            if (!m_synth->prepare(deviceRate()))
                return false;
            m_midi = bytes;
            m_midiSize = size;
            return true;
        }
        // Mix_LoadMUS would trust a known extension and play an Ogg file
        // named .mid as silence; from memory the mixer goes by the content.
        m_track = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes, int(size)), 1);
        return m_track != nullptr;
    }

    void unload() override
    {
        stop();
        Mix_FreeMusic(m_track);
        m_track = nullptr;
        m_midi = nullptr;
    }

    void play() override
    {
        if (m_midi) {
            if (!m_midiPlaying && m_synth->play(m_midi, m_midiSize)) {
                Mix_HookMusic(renderMidi, m_synth.get());
                m_midiPlaying = true;
            }
        } else if (m_track && !Mix_PlayingMusic()) {
            Mix_PlayMusic(m_track, loopForever);
        }
    }

    void stop() override
    {
        // Once the hook is gone the audio thread no longer touches the synthesizer.
        if (m_midiPlaying) {
            Mix_HookMusic(nullptr, nullptr);
            m_synth->stop();
            m_midiPlaying = false;
        }
        Mix_HaltMusic();
    }

    int soundFontLoads() const override
    {
        return m_synth ? m_synth->soundFontLoads() : 0;
    }

private:
    Mix_Music *m_track = nullptr;
    std::unique_ptr<MidiSynth> m_synth;
    const char *m_midi = nullptr;
    std::size_t m_midiSize = 0;
    bool m_midiPlaying = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundSystem *pikol_create_sound_system()
{
    return new SdlSoundSystem;
}
