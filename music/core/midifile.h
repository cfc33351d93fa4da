// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Whether the bytes are a Standard MIDI File, or one wrapped in a RIFF RMID
// file, that the synthesiser can read without surprises: a header chunk,
// as many track chunks as it announces, each a well-formed list of events
// within its chunk, and no chunk reaching past the end of the file. Whatever
// the synthesiser refuses is refused here too (SMPTE time, escaped events,
// meta events of the wrong length), since it retries a looping file it
// cannot read for ever.
bool isWellFormedMidiFile(QByteArrayView bytes);

// The Standard MIDI File in the bytes: the one a RIFF RMID file wraps, else
// the bytes as they are.
QByteArrayView standardMidiFile(QByteArrayView bytes);

// Whether the bytes start the way a MIDI file does, so the mixer would
// hand them to the synthesiser.
bool looksLikeMidiFile(QByteArrayView bytes);
