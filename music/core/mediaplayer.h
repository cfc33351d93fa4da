// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The component that plays the background track. The windows only hand it a
// file name, stop and play commands and a request to hide; decoding and
// output are its own.
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;

    // Opens the file, relative to the current folder or with a folder part,
    // and starts playing it at once. A name that cannot be played, or an
    // empty one, leaves silence.
    virtual void setFileName(const QString &fileName) = 0;
    virtual void stop() = 0;
    // Plays the current file, unless it is already playing.
    virtual void play() = 0;
    virtual void setVisible(bool visible) = 0;
};

// A player that plays nothing, for the windows shown where no sound is wanted
// (benchmarks, screenshots).
class SilentMediaPlayer final : public MediaPlayer
{
public:
    void setFileName(const QString &) override {}
    void stop() override {}
    void play() override {}
    void setVisible(bool) override {}
};
