// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Whether the bytes are a Standard MIDI File, or one wrapped in a RIFF RMID
// file, that the synthesiser can read without surprises: a header chunk,
// as many track chunks as it announces, each a well-formed list of events
// within its chunk, and no chunk reaching past the end of the file.
bool isWellFormedMidiFile(QByteArrayView bytes);

// Whether the bytes start the way a MIDI file does, so the mixer would
// hand them to the synthesiser.
bool looksLikeMidiFile(QByteArrayView bytes);
