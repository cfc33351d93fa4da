// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/core/gamestate.h"

#include <chrono>

// How often the game's timers tick.
constexpr std::chrono::milliseconds reelPeriod(Reel reel)
{
    using namespace std::chrono_literals;
    return reel == Reel::Middle ? 500ms : 250ms;
}

constexpr std::chrono::milliseconds averageRefreshPeriod{250};
// The game has always run one more timer, with nothing to do.
constexpr std::chrono::milliseconds idleTimerPeriod{250};
