// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A Standard MIDI File of format 1: one track per part, all on one clock.
class MidiFile
{
public:
    static constexpr int ticksPerQuarter = 480;

    class Track
    {
    public:
        void programChange(int channel, int program);
        void controlChange(int channel, int controller, int value);
        void note(int channel, int key, int velocity, long start, long end);
        void tempo(int beatsPerMinute);
        void timeSignature(int beatsPerBar);
        void name(const std::string &text);

    private:
        friend class MidiFile;
        struct Event
        {
            long tick;
            int order; // at one tick: meta and controllers, then note-offs, then note-ons
            std::vector<std::uint8_t> bytes;
        };
        void add(long tick, int order, std::vector<std::uint8_t> bytes);
        std::vector<std::uint8_t> encode(long endTick) const;

        std::vector<Event> m_events;
    };

    Track &addTrack();
    // Writes every track ending together at endTick, so a player that loops
    // the file keeps the bar length of the last bar.
    bool write(const std::string &path, long endTick) const;

private:
    std::deque<Track> m_tracks; // a deque keeps handed-out tracks in place
};
