// SPDX-License-Identifier: GPL-3.0-or-later
#include "piece.h"

// General MIDI programs, counted from 0.
namespace gm {
// Holds the six background pieces as plain data, together with names for the instruments they use.
// The table is only stored here: the melody, chord and pattern strings are parsed by arrange,
// which reports bars that do not add up. Entries are filled in by position, so they depend on the
// order of the members in Piece, Programs and Drums.
constexpr int piano = 0;
// Lists that count from 1 give each program one number higher; the celesta is 9 there.
constexpr int celesta = 8;
constexpr int musicBox = 10;
constexpr int marimba = 12;
constexpr int nylonGuitar = 24;
constexpr int acousticBass = 32;
constexpr int fretlessBass = 35;
constexpr int cello = 42;
constexpr int pizzicato = 45;
constexpr int harp = 46;
constexpr int strings = 48;
constexpr int slowStrings = 49;
constexpr int clarinet = 71;
constexpr int flute = 73;
constexpr int warmPad = 89;
} // namespace gm

const std::map<int, Piece> &pieces()
{
    // Built on the first call and shared by later ones; iteration goes by key, from 1 to 6. The
    // string opening each entry, not the key, names the output file. The numbers after the title
    // are beats per minute, beats per bar, steps per bar and the key of degree 1, so "96, 4, 8,
    // 72" has two steps to a beat. Programs run lead, pad, bass, arpeggio: the -1 in piece 5 drops
    // the pad. 'A' and 'a' are separate sections, the second being the first with a different
    // close. Where a melody spans two literals, the first ends in "| " to keep the bars apart.
    static const std::map<int, Piece> all = {
        {1,
         {"1", "Rano", 96, 4, 8, 72, Mode::Major, {gm::piano, gm::strings, gm::acousticBass, -1},
          "R...5...", "",
          {"x.......", "....o...", "..o...o."},
          {{'A', {"5 - 3 - 1 - 3 5 | 6 - - 5 3 - 1 - | 4 - 6 - 1' - 6 - | 5 - - - 2 - 7, -",
                  "1 6 4 5"}},
           {'a', {"5 - 3 - 1 - 3 5 | 6 - - 5 3 - 1 - | 4 - 6 - 1' - 7 6 | 5 - 4 - 3 - - -",
                  "1 6 4 5/1"}},
           {'B', {"1' - 6 - 4 - 6 - | 5 - 3 - 5 - 1' - | 6 - 4 - 6 - 1' 2' | 7 - 5 - 2 - 5 -",
                  "4 1 4 5"}}},
          "AaBa", 5.5}},
        {2,
         {"2", "Valcik", 132, 3, 6, 77, Mode::Major, {gm::musicBox, gm::slowStrings, gm::pizzicato, gm::harp},
          "R.....", "..c.c.", {},
          {{'A', {"1 - 3 - 5 - | 6 - - - 4 - | 5 - - - 2 - | 1 - - - - - | "
                  "3 - 5 - 1' - | 1' - 6 - 4 - | 7 - 6 - 5 - | 5 - - - - -",
                  "1 4 5 1 1 4 5 5"}},
           {'B', {"6 - 5 - 6 - | 7 - - - 5 - | 4 - 6 - 1' - | 1' - - - 5 - | "
                  "4 - 6 - 2' - | 2' - 7 - 5 - | 1' - - - 3 - | 1 - - - - -",
                  "6 3 4 1 2 5 1 1"}}},
          "AABA", 6.1}},
        {3,
         {"3", "Marimba", 112, 4, 8, 67, Mode::Major, {gm::marimba, gm::strings, gm::acousticBass, gm::nylonGuitar},
          "R..R5...", "1.5.8.5.",
          {"x.....x.", "....x...", "o.o.o.o."},
          {{'A', {"1' - 7 1' 5 - 3 - | 2' - 1' 2' 7 - 5 - | 3' - 2' 3' 1' - 6 - | 4 - 6 - 1' - 2' -",
                  "1 5 6 4"}},
           {'a', {"1' - 7 1' 5 - 3 - | 2' - 1' 2' 7 - 5 - | 3' - 2' 3' 1' - 6 - | 4 - 6 - 5 - 7 -",
                  "1 5 6 4/5"}},
           {'B', {"6 - 7 1' 3' - 1' - | 7 - 5 - 3 - 5 - | 6 - 1' - 4' - 3' - | 2' - - - 7 - 5 -",
                  "6 3 4 5"}}},
          "AaBa", 5.3}},
        {4,
         {"4", "Fletna", 80, 4, 8, 69, Mode::Minor, {gm::flute, gm::strings, gm::cello, gm::harp},
          "R.......", "13585313", {},
          {{'A', {"5 - - 4 3 - 1 - | 3 - - 1 6, - 1 - | 3 - 5 - 7 - 5 - | 4 - - - 2 - 7, -",
                  "1 6 3 7"}},
           {'a', {"5 - - 4 3 - 1 - | 3 - - 1 6, - 1 - | 3 - 5 - 7 - 5 - | 4 - 2 - 1 - - -",
                  "1 6 3 7/1"}},
           {'B', {"4 - 6 - 1' - 6 - | 5 - 3 - 1 - 3 - | 6 - 1' - 3' - 1' - | 7 - 5 - 2 - 5 -",
                  "4 1 6 5"}}},
          "AaBa", 1.5}},
        {5,
         {"5", "Klarinet", 124, 4, 8, 62, Mode::Major, {gm::clarinet, -1, gm::acousticBass, gm::piano},
          "R.5.8.5.", "..c...c.",
          {"x...x...", "..x...x.", "oooooooo"},
          {{'A', {"3 - 5 - 3 - 1 - | 4 - 6 - 1' - 6 - | 5 - 3 - 5 6 5 3 | 2 - - - 7, - - -",
                  "1 4 1 5"}},
           {'a', {"3 - 5 - 3 - 1 - | 4 - 6 - 1' - 6 - | 5 - 3 - 5 6 5 3 | 2 - 7, - 1 - - -",
                  "1 4 1 5/1"}},
           {'B', {"6 - 1' - 3' - 1' - | 2' - 6 - 4 - 6 - | 5 - 7 - 2' - 7 - | 1' - - - 5 - - -",
                  "6 2 5 1"}}},
          "AaBaBa", 4.5}},
        {6,
         {"6", "Ukolebavka", 84, 3, 6, 75, Mode::Major, {gm::celesta, gm::warmPad, gm::fretlessBass, gm::harp},
          "R.....", "135853", {},
          {{'A', {"3 - - 2 1 - | 3 - - - 1 - | 4 - 6 - 1' - | 7 - - - 5 - | "
                  "3 - - 2 1 - | 6 - - 5 3 - | 4 - 6 - 2 - | 1 - - - - -",
                  "1 6 4 5 1 6 4/5 1"}},
           {'B', {"1' - - 6 4 - | 5 - - 3 1 - | 6 - 1' - 4' - | 2' - - - 7 - | "
                  "1' - 7 - 6 - | 6 - 4 - 1 - | 2 - 5 - 7 - | 5 - - - - -",
                  "4 1 4 5 6 4 5 5"}}},
          "ABA", 7.4}},
    };
    return all;
}
