// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "piece.h"
#include "smf.h"

#include <stdexcept>

class CompositionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Arrangement
{
    MidiFile file;
    long endTick;
    double seconds; // one pass of the form
};

// Plays the form `passes` times over in one file. Throws CompositionError
// when a bar does not add up.
Arrangement arrange(const Piece &piece, int passes);
