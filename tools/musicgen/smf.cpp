// SPDX-License-Identifier: GPL-3.0-or-later
#include "smf.h"

#include <algorithm>
#include <fstream>

namespace {

// Splits the value into 7-bit groups, lowest first, then writes them highest first, with the top
// bit set on each byte except the last. 480 splits into 0x60 and 0x03 and is written as 0x83 0x60.
// The do loop makes zero one byte, 0x00, instead of none. Five groups hold 35 bits.
void putVariableLength(std::vector<std::uint8_t> &out, unsigned long value)
{
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value);
    // The test has already lowered count when the body runs, so count is both the index and, at
    // zero, the sign of the last byte.
    while (count--)
        out.push_back(groups[count] | (count ? 0x80 : 0x00));
}

void putBigEndian(std::vector<std::uint8_t> &out, unsigned long value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back((value >> shift) & 0xFF);
}

// The mask keeps the channel, 0 to 15, from spilling into the message kind in the upper four bits.
std::uint8_t status(int kind, int channel)
{
    return static_cast<std::uint8_t>(kind | (channel & 0x0F));
}

} // namespace

void MidiFile::Track::add(long tick, int order, std::vector<std::uint8_t> bytes)
{
    m_events.push_back({tick, order, std::move(bytes)});
}

void MidiFile::Track::programChange(int channel, int program)
{
    add(0, 0, {status(0xC0, channel), static_cast<std::uint8_t>(program)});
}

void MidiFile::Track::controlChange(int channel, int controller, int value)
{
    add(0, 0, {status(0xB0, channel), static_cast<std::uint8_t>(controller), static_cast<std::uint8_t>(value)});
}

// Start and end are absolute ticks. The lower order of the note-off lets a key that ends and
// starts again on one tick sound anew; the other way round, the off would silence the new note.
void MidiFile::Track::note(int channel, int key, int velocity, long start, long end)
{
    add(start, 2, {status(0x90, channel), static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(velocity)});
    add(end, 1, {status(0x80, channel), static_cast<std::uint8_t>(key), 0});
}

void MidiFile::Track::tempo(int beatsPerMinute)
{
    std::vector<std::uint8_t> bytes = {0xFF, 0x51, 0x03};
    // The file stores microseconds per quarter note: 120 beats give 500000, the bytes 07 A1 20.
    // The divisor must not be zero, and three bytes are enough only from 4 beats per minute
    // upwards.
    putBigEndian(bytes, 60'000'000UL / beatsPerMinute, 3);
    add(0, 0, bytes);
}

void MidiFile::Track::timeSignature(int beatsPerBar)
{
    // Quarter-note beats, a click per beat, eight 32nds per quarter.
    add(0, 0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(beatsPerBar), 2, 24, 8});
}

void MidiFile::Track::name(const std::string &text)
{
    std::vector<std::uint8_t> bytes = {0xFF, 0x03};
    putVariableLength(bytes, text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, 0, bytes);
}

// Sorts a copy, as notes may be added in any order and the track itself stays unchanged. endTick
// must not lie before the last event, because the gaps are written as unsigned numbers.
std::vector<std::uint8_t> MidiFile::Track::encode(long endTick) const
{
    std::vector<Event> events = m_events;
    // Stability keeps events of equal tick and order in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> data;
    long now = 0;
    for (const Event &event : events) {
        // Each event stores its distance from the one before: ticks 0, 480 and 960 are written as
        // 0, 480 and 480.
        putVariableLength(data, event.tick - now);
        now = event.tick;
        data.insert(data.end(), event.bytes.begin(), event.bytes.end());
    }
    putVariableLength(data, endTick - now);
    data.insert(data.end(), {0xFF, 0x2F, 0x00});
    return data;
}

MidiFile::Track &MidiFile::addTrack()
{
    return m_tracks.emplace_back();
}

bool MidiFile::write(const std::string &path, long endTick) const
{
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    // The header's length, the format, the number of tracks and the ticks per quarter note follow
    // in this fixed order.
    putBigEndian(file, 6, 4);
    putBigEndian(file, 1, 2);
    putBigEndian(file, m_tracks.size(), 2);
    putBigEndian(file, ticksPerQuarter, 2);
    for (const Track &track : m_tracks) {
        // Encoded before its header is written, because the header holds the byte count.
        const std::vector<std::uint8_t> data = track.encode(endTick);
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        putBigEndian(file, data.size(), 4);
        file.insert(file.end(), data.begin(), data.end());
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}
