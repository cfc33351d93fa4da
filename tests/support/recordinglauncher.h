// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"

#include <vector>

// Records what the windows ask to start, and starts nothing.
class RecordingLauncher final : public Launcher
{
public:
    struct Launch
    {
        QString commandLine;
        LaunchWindow window;
        bool operator==(const Launch &) const = default;
    };

    bool start(const QString &commandLine, LaunchWindow window) override
    {
        launches.push_back({commandLine, window});
        return succeeds;
    }

    std::vector<Launch> launches;
    bool succeeds = true;
};
