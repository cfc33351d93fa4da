// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

// A piece written down as plain text, the way it is composed:
//
// - A melody gives one token per step, bars separated by '|'. A token is a
//   scale degree 1-7, raised an octave by each ' and lowered by each ',
//   or '-' to hold the note before, or '.' for a rest.
// - Chords give one token per bar: the scale degree of a triad's root, or two
//   degrees as "4/5" for a bar whose halves differ.
// - Accompaniment patterns give one character per step of a bar; '.' lets
//   the note before ring on. Bass: R root, 3 third, 5 fifth, 8 octave.
//   Arpeggio: 1, 3, 5, 8 chord tones upward, c the whole chord.
//   Drums: x a full stroke, o a soft one.
// - The form names the sections in the order they are played; the piece
//   ends where it began, so it loops without a seam.
struct Section
{
    std::string melody;
    std::string chords;
};

enum class Mode { Major, Minor };

struct Programs
{
    // General MIDI program numbers counted from 0; -1 leaves the part out.
    int lead = -1;
    int pad = -1;
    int bass = -1;
    int arpeggio = -1;
};

struct Drums
{
    std::string kick;
    std::string sideStick;
    std::string hiHat;
};

struct Piece
{
    std::string fileName;
    std::string title;
    int beatsPerMinute;
    int beatsPerBar;
    int stepsPerBar;
    int leadTonic; // MIDI key of degree 1 in the melody's octave
    Mode mode;
    Programs programs;
    std::string bassPattern;
    std::string arpeggioPattern;
    Drums drums; // empty patterns: no drums
    std::map<char, Section> sections;
    std::string form;
    // Louder (or softer) than written, in dB, so the six tracks play equally loud.
    double levelDb = 0.0;
};

// The six background tracks, in the order of the music window's options.
const std::map<int, Piece> &pieces();
