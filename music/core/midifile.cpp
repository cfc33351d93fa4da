// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/midifile.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Reads a chunked file front to back; every read checks the bounds.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_at >= m_bytes.size(); }
    qsizetype left() const { return m_bytes.size() - m_at; }

    std::optional<quint8> byte()
    {
        if (atEnd())
            return std::nullopt;
        return quint8(m_bytes[m_at++]);
    }

    std::optional<quint32> bigEndian(int size)
    {
        if (left() < size)
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | quint8(m_bytes[m_at++]);
        return value;
    }

    std::optional<quint32> littleEndian32()
    {
        if (left() < 4)
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32(quint8(m_bytes[m_at++])) << (8 * i);
        return value;
    }

    // A variable-length quantity of the MIDI file: at most four bytes.
    std::optional<quint32> variableLength()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto next = byte();
            if (!next)
                return std::nullopt;
            value = value << 7 | (*next & 0x7f);
            if (!(*next & 0x80))
                return value;
        }
        return std::nullopt;
    }

    std::optional<QByteArrayView> take(quint64 size)
    {
        if (quint64(left()) < size)
            return std::nullopt;
        const QByteArrayView part = m_bytes.sliced(m_at, qsizetype(size));
        m_at += qsizetype(size);
        return part;
    }

    bool skip(quint64 size) { return take(size).has_value(); }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// Data bytes of a channel message by its status's high nibble.
int channelDataBytes(quint8 status)
{
    const int kind = status >> 4;
    return kind == 0xc || kind == 0xd ? 1 : 2;
}

// The length the synthesiser insists on for the meta events it reads; none for the others.
std::optional<quint32> metaLength(quint8 type)
{
    switch (type) {
    case 0x2f: // end of track
        return 0;
    case 0x51: // tempo
        return 3;
    case 0x54: // SMPTE offset
        return 5;
    case 0x58: // time signature
        return 4;
    case 0x59: // key signature
        return 2;
    default:
        return std::nullopt;
    }
}

bool isWellFormedTrack(QByteArrayView chunk)
{
    Reader events(chunk);
    // The status of the last channel message; none at the start and after other events.
    quint8 running = 0;
    while (!events.atEnd()) {
        if (!events.variableLength())
            return false;
        const auto first = events.byte();
        if (!first)
            return false;
        quint8 status = *first;
        int dataBytes;
        if (status < 0x80) {
            // Running status: the byte read is the first data byte.
            if (running == 0)
                return false;
            status = running;
            dataBytes = channelDataBytes(status) - 1;
        } else if (status < 0xf0) {
            running = status;
            dataBytes = channelDataBytes(status);
        } else if (status == 0xff) {
            running = 0;
            const auto type = events.byte();
            const auto length = events.variableLength();
            if (!type || *type >= 0x80 || !length || !events.skip(*length))
                return false;
            if (const auto expected = metaLength(*type); expected && *length != *expected)
                return false;
            if (*type == 0x2f)
                return true; // End of track; whatever follows is never read.
            continue;
        } else if (status == 0xf0) {
            running = 0;
            const auto length = events.variableLength();
            if (!length || !events.skip(*length))
                return false;
            continue;
        } else {
            // Real-time and system-common messages have no place in a file,
            // and the synthesiser cannot read an escaped (0xf7) one.
            return false;
        }
        for (int i = 0; i < dataBytes; ++i) {
            const auto data = events.byte();
            if (!data || *data >= 0x80)
                return false;
        }
    }
    // A track without an end-of-track event is still read to its chunk's end.
    return true;
}

bool isWellFormedStandardMidiFile(QByteArrayView bytes)
{
    Reader file(bytes);
    const auto magic = file.take(4);
    const auto headerLength = file.bigEndian(4);
    if (!magic || *magic != "MThd" || !headerLength || *headerLength != 6)
        return false;
    const auto header = file.take(*headerLength);
    if (!header)
        return false;
    Reader fields(*header);
    const quint32 format = *fields.bigEndian(2);
    const quint32 tracks = *fields.bigEndian(2);
    const quint32 division = *fields.bigEndian(2);
    // The synthesiser reads no more than 255 tracks right and no SMPTE time (the top bit of the division).
    if (format > 2 || tracks == 0 || tracks > 255 || (format == 0 && tracks != 1) || division == 0
        || (division & 0x8000) != 0)
        return false;
    quint32 found = 0;
    while (found < tracks) {
        const auto type = file.take(4);
        const auto length = file.bigEndian(4);
        if (!type || !length || std::any_of(type->begin(), type->end(), [](char c) { return quint8(c) >= 0x80; }))
            return false;
        const auto chunk = file.take(*length);
        if (!chunk)
            return false;
        // Chunks of other kinds are skipped, as the format asks.
        if (*type != "MTrk")
            continue;
        if (!isWellFormedTrack(*chunk))
            return false;
        ++found;
    }
    return true;
}

// A RIFF file of form RMID holds the MIDI file as its "data" chunk.
std::optional<QByteArrayView> rmidData(QByteArrayView bytes)
{
    Reader file(bytes);
    const auto riff = file.take(4);
    const auto size = file.littleEndian32();
    const auto form = file.take(4);
    if (!riff || *riff != "RIFF" || !size || !form || *form != "RMID")
        return std::nullopt;
    for (;;) {
        const auto type = file.take(4);
        const auto length = file.littleEndian32();
        if (!type || !length)
            return std::nullopt;
        const auto chunk = file.take(*length);
        if (!chunk)
            return std::nullopt;
        if (*type == "data")
            return chunk;
        // Chunks are padded to an even length.
        if (*length % 2 != 0)
            file.skip(1);
    }
}

} // namespace

bool looksLikeMidiFile(QByteArrayView bytes)
{
    return bytes.startsWith("MThd") || (bytes.startsWith("RIFF") && bytes.sliced(qMin(bytes.size(), qsizetype(8))).startsWith("RMID"));
}

QByteArrayView standardMidiFile(QByteArrayView bytes)
{
    return rmidData(bytes).value_or(bytes);
}

bool isWellFormedMidiFile(QByteArrayView bytes)
{
    return isWellFormedStandardMidiFile(standardMidiFile(bytes));
}
