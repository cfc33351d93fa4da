// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Turns a piece written as text into a MIDI file with one track per part. writeOut first lays the
// sections named by the form end to end in a Score, with times in steps from the start of the form
// and pitches still relative to the tonic. arrange then converts steps to ticks and writes the
// parts, once per pass, each pass shifted by the length of those before it. Bass, arpeggio and
// drums share playPattern, which asks a callable for the keys of each stroke. Text that does not
// add up ends in a CompositionError.
constexpr int leadChannel = 0;
constexpr int padChannel = 1;
constexpr int bassChannel = 2;
constexpr int arpeggioChannel = 3;
// Channels count from 0, so this is General MIDI's channel 10, where a key selects a percussion
// sound instead of a pitch.
constexpr int drumChannel = 9;

// Lowest keys of the ranges the accompaniment is voiced in.
constexpr int padLow = 55;      // G3
constexpr int arpeggioLow = 55; // G3
constexpr int bassLow = 36;     // C2

// Times are in steps from the start of the form. A note starts with a length of 1 and grows with
// each hold.
struct Note
{
    int semitones; // above the tonic
    int firstStep;
    int steps;
};

// Within a list, each chord starts where the one before it ends; chordAt relies on there being no
// gaps.
struct Chord
{
    int degree;
    int firstStep;
    int steps;
};

// Rounds down where plain division rounds toward zero: floorDiv(-1, 7) is -1, not 0. `b` must be
// positive.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Degrees may run past 7, as the upper tones of a triad do. Degree 9 in major has index 8, which
// is octave 1 and scale entry 1, giving 2 + 12 = 14 semitones.
int semitonesOf(Mode mode, int degree)
{
    static constexpr std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> minor = {0, 2, 3, 5, 7, 8, 10};
    const auto &scale = mode == Mode::Major ? major : minor;
    const int index = degree - 1;
    const int octave = floorDiv(index, 7);
    return scale[index - 7 * octave] + 12 * octave;
}

// The key in [low, low + 12) with the pitch class of tonic + semitones.
int placeInRange(int tonic, int semitones, int low)
{
    // With tonic 72, 5 semitones and low 55, the pitch class is 5 and low's is 7; (5 - 7 + 12) %
    // 12 = 10 gives key 65. Adding 12 keeps the offset from going negative.
    const int pitchClass = (tonic + semitones) % 12;
    return low + ((pitchClass - low % 12) + 12) % 12;
}

// The appended '|' closes the last bar, so n separators give n + 1 bars. A separator at the very
// end therefore adds an empty bar, which parseMelody rejects.
std::vector<std::string> splitBars(const std::string &text)
{
    std::vector<std::string> bars;
    std::string bar;
    for (char c : text + '|') {
        if (c == '|') {
            bars.push_back(bar);
            bar.clear();
        } else {
            bar += c;
        }
    }
    return bars;
}

std::vector<std::string> tokens(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Every token takes exactly one step, holds and rests included, so a note's start follows from its
// place in the text.
std::vector<Note> parseMelody(const Piece &piece, const std::string &text, int firstStep)
{
    std::vector<Note> notes;
    const std::vector<std::string> bars = splitBars(text);
    int step = firstStep;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const std::vector<std::string> words = tokens(bars[bar]);
        // Checked bar by bar so that the message can name the bar, counted from 1 within its
        // section.
        if (static_cast<int>(words.size()) != piece.stepsPerBar)
            throw CompositionError(piece.fileName + ": melody bar " + std::to_string(bar + 1) + " has "
                                   + std::to_string(words.size()) + " steps");
        for (const std::string &word : words) {
            if (word == "-") {
                // A hold lengthens only a note that ends right at this step. After a rest, or at
                // the start of a section, it passes as silence, since `notes` holds this section
                // alone.
                if (!notes.empty() && notes.back().firstStep + notes.back().steps == step)
                    ++notes.back().steps;
            } else if (word != ".") {
                if (word[0] < '1' || word[0] > '7')
                    throw CompositionError(piece.fileName + ": not a degree: " + word);
                int octave = 0;
                for (char mark : word.substr(1))
                    octave += mark == '\'' ? 1 : mark == ',' ? -1 : 0;
                // The marks are summed first, so "7," in major is 11 - 12 = -1, a semitone below
                // the tonic.
                notes.push_back({semitonesOf(piece.mode, word[0] - '0') + 12 * octave, step, 1});
            }
            ++step;
        }
    }
    return notes;
}

std::vector<Chord> parseChords(const Piece &piece, const std::string &text, int firstStep)
{
    std::vector<Chord> chords;
    int step = firstStep;
    // Advances `step` through the captured reference, so a merged chord moves the position on just
    // as a new one does.
    const auto add = [&](int degree, int steps) {
        // A chord held over the bar line sounds on instead of striking again.
        if (!chords.empty() && chords.back().degree == degree)
            chords.back().steps += steps;
        else
            chords.push_back({degree, step, steps});
        step += steps;
    };
    for (const std::string &word : tokens(text)) {
        if (word.size() == 3 && word[1] == '/') {
            add(word[0] - '0', piece.stepsPerBar / 2);
            // The second half takes whatever the first leaves, so a bar with an odd number of
            // steps is still filled.
            add(word[2] - '0', piece.stepsPerBar - piece.stepsPerBar / 2);
        } else if (word.size() == 1) {
            add(word[0] - '0', piece.stepsPerBar);
        } else {
            throw CompositionError(piece.fileName + ": not a chord: " + word);
        }
    }
    return chords;
}

struct Score
{
    std::vector<Note> melody;
    std::vector<Chord> chords;
    int steps = 0;
};

// score.steps doubles as the start of the next section, which is why it grows only after the
// section's melody and chords have been parsed.
Score writeOut(const Piece &piece)
{
    Score score;
    for (char name : piece.form) {
        const Section &section = piece.sections.at(name);
        const std::vector<Note> melody = parseMelody(piece, section.melody, score.steps);
        const std::vector<Chord> chords = parseChords(piece, section.chords, score.steps);
        // Lengths are counted from the text because the parsed lists do not show them: rests leave
        // no note and repeated chords are merged. A token such as "4/5" counts as one bar.
        const int melodySteps = static_cast<int>(splitBars(section.melody).size()) * piece.stepsPerBar;
        const int chordSteps = static_cast<int>(tokens(section.chords).size()) * piece.stepsPerBar;
        if (melodySteps != chordSteps)
            throw CompositionError(piece.fileName + ": section " + name + " melody and chords differ in length");
        score.melody.insert(score.melody.end(), melody.begin(), melody.end());
        for (const Chord &chord : chords) {
            // Repeats the merge of parseChords across the section join. In piece 2, B closes with
            // two bars of chord 1 and the next A opens with another, giving one chord of 18 steps.
            if (!score.chords.empty() && score.chords.back().degree == chord.degree)
                score.chords.back().steps += chord.steps;
            else
                score.chords.push_back(chord);
        }
        score.steps += melodySteps;
    }
    return score;
}

// The chord sounding at a step.
const Chord &chordAt(const std::vector<Chord> &chords, int step)
{
    // The chords are in order and without gaps, so the first one ending after `step` is the one
    // sounding.
    for (const Chord &chord : chords) {
        if (step < chord.firstStep + chord.steps)
            return chord;
    }
    return chords.back();
}

// Tones 0, 1 and 2 are root, third and fifth, found by taking every other degree of the scale. The
// mode thus decides the chord's colour: degree 2 in major gives 2, 5 and 9, a minor triad.
int triadTone(const Piece &piece, int degree, int tone)
{
    return semitonesOf(piece.mode, degree + 2 * tone);
}

// A velocity or channel volume at the piece's level. FluidSynth's loudness
// goes roughly with the square of each, so each carries half the decibels.
int leveled(int value, const Piece &piece)
{
    // At 5.5 dB the factor is 10^(5.5 / 80), about 1.17, so 84 becomes 98 while 110 would reach
    // 129 and is held at 127. The lower limit matters too: a note-on with velocity 0 means
    // note-off.
    return std::clamp(static_cast<int>(std::lround(value * std::pow(10.0, piece.levelDb / 80.0))), 1, 127);
}

// Firmer on the first beat, a little on the others, as a player would.
int accented(int velocity, const Piece &piece, int step)
{
    // With 8 steps and 4 beats a beat is 2 steps: step 0 gains 10, steps 2, 4 and 6 gain 4, odd
    // steps nothing. A bar needs at least as many steps as beats, or the modulo below divides by
    // zero.
    const int stepsPerBeat = piece.stepsPerBar / piece.beatsPerBar;
    if (step % piece.stepsPerBar == 0)
        return leveled(velocity + 10, piece);
    return leveled(step % stepsPerBeat == 0 ? velocity + 4 : velocity, piece);
}

void setUpChannel(MidiFile::Track &track, const Piece &piece, const std::string &name, int channel, int program,
                  int volume, int pan)
{
    track.name(name);
    // The drums pass -1, as their channel needs no melodic instrument.
    if (program >= 0)
        track.programChange(channel, program);
    // Controller 7 is channel volume and takes half of the piece's level; the velocities take the
    // other half. Controller 10 is pan, with 64 in the middle.
    track.controlChange(channel, 7, leveled(volume, piece));
    track.controlChange(channel, 10, pan);
    track.controlChange(channel, 91, 48); // reverb
}

// Plays a one-bar pattern in every bar; each note rings until the next one.
template<typename KeysAt>
void playPattern(MidiFile::Track &track, const Piece &piece, int channel, const std::string &pattern,
                 int totalSteps, int velocity, long ticksPerStep, long offset, KeysAt keysAt)
{
    // Also keeps the indexing by step % stepsPerBar within the pattern. An empty pattern is
    // rejected here, so callers skip the parts that are left out.
    if (static_cast<int>(pattern.size()) != piece.stepsPerBar)
        throw CompositionError(piece.fileName + ": pattern \"" + pattern + "\" does not fill a bar");
    for (int step = 0; step < totalSteps; ++step) {
        const char symbol = pattern[step % piece.stepsPerBar];
        if (symbol == '.')
            continue;
        int length = 1;
        // Stops at the bar line as well as at the next symbol, so no note rings into the next bar.
        // In "R...5..." both notes last 4 steps.
        while ((step + length) % piece.stepsPerBar != 0 && pattern[(step + length) % piece.stepsPerBar] == '.')
            ++length;
        const long start = offset + step * ticksPerStep;
        // Ends an eighth of a step early, so that a repeated key is released before it is struck
        // again.
        const long end = start + length * ticksPerStep - ticksPerStep / 8;
        // The softening comes before the accent: 60 becomes 40, and 50 on the first beat of a bar.
        const int strength = symbol == 'o' ? velocity * 2 / 3 : velocity;
        for (int key : keysAt(symbol, step))
            track.note(channel, key, accented(strength, piece, step), start, end);
    }
}

} // namespace

Arrangement arrange(const Piece &piece, int passes)
{
    const Score score = writeOut(piece);
    const long ticksPerBar = static_cast<long>(piece.beatsPerBar) * MidiFile::ticksPerQuarter;
    // Whole-number division, so stepsPerBar should divide the ticks of a bar evenly to keep the
    // bars at the written tempo.
    const long ticksPerStep = ticksPerBar / piece.stepsPerBar;
    const long passTicks = score.steps * ticksPerStep;
    const int tonic = piece.leadTonic;

    // `seconds` covers a single pass, whatever `passes` is: 16 bars of 4 beats at 96 beats per
    // minute last 40 seconds.
    Arrangement result{{}, passTicks * passes,
                       score.steps / piece.stepsPerBar * piece.beatsPerBar * 60.0 / piece.beatsPerMinute};
    MidiFile &file = result.file;

    MidiFile::Track &conductor = file.addTrack();
    conductor.name(piece.title);
    conductor.tempo(piece.beatsPerMinute);
    conductor.timeSignature(piece.beatsPerBar);

    // These references are used after further tracks have been added, so addTrack must leave the
    // earlier tracks where they are.
    MidiFile::Track &lead = file.addTrack();
    setUpChannel(lead, piece, "Melodie", leadChannel, piece.programs.lead, 110, 64);
    MidiFile::Track &pad = file.addTrack();
    // The track is added even when the part is left out, so the order of tracks is the same for
    // every piece.
    if (piece.programs.pad >= 0)
        setUpChannel(pad, piece, "Akordy", padChannel, piece.programs.pad, 62, 44);
    MidiFile::Track &bass = file.addTrack();
    setUpChannel(bass, piece, "Basa", bassChannel, piece.programs.bass, 96, 64);
    MidiFile::Track &arpeggio = file.addTrack();
    if (piece.programs.arpeggio >= 0)
        setUpChannel(arpeggio, piece, "Rozklad", arpeggioChannel, piece.programs.arpeggio, 78, 88);
    MidiFile::Track &drums = file.addTrack();
    if (!piece.drums.kick.empty())
        setUpChannel(drums, piece, "Bici", drumChannel, -1, 64, 64);

    for (int pass = 0; pass < passes; ++pass) {
        const long offset = pass * passTicks;
        for (const Note &note : score.melody) {
            const long start = offset + note.firstStep * ticksPerStep;
            const long end = start + note.steps * ticksPerStep - ticksPerStep / 6;
            lead.note(leadChannel, tonic + note.semitones, accented(84, piece, note.firstStep), start, end);
        }
        if (piece.programs.pad >= 0) {
            for (const Chord &chord : score.chords) {
                const long start = offset + chord.firstStep * ticksPerStep;
                const long end = start + chord.steps * ticksPerStep - ticksPerStep / 4;
                // Each tone is placed in the range by itself, so the chords turn over instead of
                // jumping. With tonic 72, chord 1 becomes keys 60, 64 and 55, and chord 4 becomes
                // 65, 57 and 60.
                for (int tone = 0; tone < 3; ++tone)
                    pad.note(padChannel, placeInRange(tonic, triadTone(piece, chord.degree, tone), padLow),
                             leveled(56, piece), start, end);
            }
        }
        // Only the root is fitted into the bass range; the other tones are measured upward from
        // it. With tonic 72, chord 5 has its root at 43 and its fifth at 43 + 14 - 7 = 50.
        playPattern(bass, piece, bassChannel, piece.bassPattern, score.steps, 76, ticksPerStep, offset,
                    [&](char symbol, int step) {
                        const Chord &chord = chordAt(score.chords, step);
                        const int root = placeInRange(tonic, triadTone(piece, chord.degree, 0), bassLow);
                        switch (symbol) {
                        case '3':
                            return std::vector<int>{root + triadTone(piece, chord.degree, 1)
                                                    - triadTone(piece, chord.degree, 0)};
                        case '5':
                            return std::vector<int>{root + triadTone(piece, chord.degree, 2)
                                                    - triadTone(piece, chord.degree, 0)};
                        case '8':
                            return std::vector<int>{root + 12};
                        default:
                            return std::vector<int>{root};
                        }
                    });
        if (piece.programs.arpeggio >= 0) {
            playPattern(arpeggio, piece, arpeggioChannel, piece.arpeggioPattern, score.steps, 60, ticksPerStep,
                        offset, [&](char symbol, int step) {
                            const Chord &chord = chordAt(score.chords, step);
                            const int root = placeInRange(tonic, triadTone(piece, chord.degree, 0), arpeggioLow);
                            // Keeps the third and fifth above the root, even where they leave the
                            // octave the root was placed in.
                            const auto above = [&](int tone) {
                                return root + triadTone(piece, chord.degree, tone) - triadTone(piece, chord.degree, 0);
                            };
                            switch (symbol) {
                            case '3':
                                return std::vector<int>{above(1)};
                            case '5':
                                return std::vector<int>{above(2)};
                            case '8':
                                return std::vector<int>{root + 12};
                            case 'c':
                                return std::vector<int>{root, above(1), above(2)};
                            default:
                                return std::vector<int>{root};
                            }
                        });
        }
        // The kick pattern alone decides whether there are drums; once it is set, the other two
        // must fill a bar as well.
        if (!piece.drums.kick.empty()) {
            const std::array<std::pair<const std::string *, int>, 3> kit = {
                {{&piece.drums.kick, 36}, {&piece.drums.sideStick, 37}, {&piece.drums.hiHat, 42}}};
            // One call per instrument, so each rhythm keeps its own note lengths. The symbol
            // affects only the strength, not the key.
            for (const auto &[pattern, key] : kit) {
                playPattern(drums, piece, drumChannel, *pattern, score.steps, 60, ticksPerStep, offset,
                            [key](char, int) { return std::vector<int>{key}; });
            }
        }
    }
    return result;
}
