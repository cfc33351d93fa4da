// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a start ends its search for the game of its folder.
enum class StartOutcome {
    ThisIsTheGame, // none runs there: this start is the game
    HandedOver,    // the game running there took this start's request
    NoAnswer,      // a game runs there but did not take the request in time
};
