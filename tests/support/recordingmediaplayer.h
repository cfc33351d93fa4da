// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/core/mediaplayer.h"

#include <string>
#include <vector>

// Records what the windows ask of the media player, in order, into a log
// that outlives the player; plays nothing.
class RecordingMediaPlayer final : public MediaPlayer
{
public:
    explicit RecordingMediaPlayer(std::vector<std::string> &log)
        : m_log(log)
    {
    }

    void setFileName(const QString &fileName) override { m_log.push_back("file " + fileName.toStdString()); }
    void stop() override { m_log.push_back("stop"); }
    void play() override { m_log.push_back("play"); }
    void setVisible(bool visible) override { m_log.push_back(visible ? "show" : "hide"); }

private:
    std::vector<std::string> &m_log;
};
