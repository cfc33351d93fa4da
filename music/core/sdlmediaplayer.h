// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "music/core/mediaplayer.h"

#include <chrono>
#include <memory>

// Plays tracks through SDL2_mixer, each looping until it is stopped or
// replaced: sampled audio as well as MIDI, which one FluidSynth synthesizer
// renders with the General MIDI soundfont found as Debian's players find it,
// read once, at the first MIDI track. A track is recognised by its content,
// whatever its name ends in.
//
// Every piece of audio work (opening the device, loading, playing, stopping,
// closing) runs on a worker thread of the player's own, in the order the
// commands were given; the caller only posts them and never waits on sound,
// so a slow or silent sound server cannot hold up the windows. Without a
// sound device the audio cannot be opened, and every command does nothing.
// A track is read only from a regular file of at most 64 MB, and a MIDI
// track only when it is well formed; anything else plays silence.
//
// Destroying the player waits for the worker a short, bounded time; a worker
// stuck in the sound system is then left behind (see `workerLeftBehind`).
// There is one player at a time: the mixer is one per process.
class SdlMediaPlayer final : public MediaPlayer
{
public:
    // Track names are of the game folder.
    explicit SdlMediaPlayer(const GameFolder &folder);
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer &) = delete;
    SdlMediaPlayer &operator=(const SdlMediaPlayer &) = delete;

    void setFileName(const QString &fileName) override;
    void stop() override;
    void play() override;
    void setVisible(bool visible) override;

    // For tests and measurements, never for the windows: waits at most
    // `limit` for the worker to carry out every command given so far, and
    // says whether it did.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;
    // Whether the worker has opened the audio device.
    bool hasAudio() const;
    // How many times the sound system has read a soundfont.
    int soundFontLoads() const;

    // Whether a player's worker was still stuck in the sound system when
    // the player was destroyed; the process should then end without the
    // usual clean-up, which could wait on that worker.
    static bool workerLeftBehind();

private:
    struct Worker;
    std::shared_ptr<Worker> m_worker;
};
