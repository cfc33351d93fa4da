#pragma once

#include "music/mediaplayer.h"

#include <memory>

struct _Mix_Music;

// Plays tracks through SDL2_mixer on SDL's own audio thread, each looping
// until it is stopped or replaced: sampled audio as well as MIDI, which
// FluidSynth renders with the timgm6mb General MIDI soundfont. A track is
// recognised by its content, whatever its name ends in.
//
// Without a sound device the audio cannot be opened; that is noted once and
// every later operation does nothing, so the game runs silently.
class SdlMediaPlayer final : public MediaPlayer
{
public:
    SdlMediaPlayer();
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer &) = delete;
    SdlMediaPlayer &operator=(const SdlMediaPlayer &) = delete;

    bool hasAudio() const { return m_audioOpen; }

    void setFileName(const QString &fileName) override;
    void stop() override;
    void play() override;
    void setVisible(bool visible) override;

private:
    struct MusicDeleter
    {
        void operator()(_Mix_Music *music) const;
    };

    bool m_audioOpen = false;
    std::unique_ptr<_Mix_Music, MusicDeleter> m_track;
};
