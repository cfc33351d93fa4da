// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/midifile.h"
#include "support/describedcase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace {

// Writes the lowest `size` bytes of the value, highest first: 256 in two bytes gives 01 00. Higher
// bytes are dropped without notice. The shift binds tighter than the mask, so each byte is shifted
// down and then cut to eight bits.
QByteArray bigEndian(quint32 value, int size)
{
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(value >> (8 * i) & 0xff));
    return bytes;
}

// The length always matches the body, so cases with a wrong length have to cut the finished file
// instead. The type must be four characters for the layout to hold, and no pad byte is added after
// an odd body.
QByteArray chunk(const char *type, const QByteArray &body)
{
    return QByteArray(type) + bigEndian(quint32(body.size()), 4) + body;
}

// Six bytes of body after eight of type and length, 14 in all. The track count is only what the
// header announces; the caller adds the track chunks, which lets a case announce three and supply
// two.
QByteArray header(int format, int tracks, int division = 96)
{
    return chunk("MThd", bigEndian(format, 2) + bigEndian(tracks, 2) + bigEndian(division, 2));
}

// Takes numbers because a string literal passed as a plain pointer would end at its first zero
// byte, and nearly every event here starts with a zero delta time.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// Delta time 0, then meta event 0x2f with length 0. It has to be defined before the notes that
// append it, since constants in one source file are initialised from top to bottom.
const QByteArray endOfTrack = bytes({0x00, 0xff, 0x2f, 0x00});
// A note on, a second note on in running status, both off, a tempo and a
// program change: the events the shipped tracks use.
const QByteArray notes = bytes({0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20, 0x00, 0xc0, 0x05, 0x00, 0x90, 0x3c,
                                0x64, 0x00, 0x40, 0x64, 0x83, 0x60, 0x80, 0x3c, 0x00, 0x00, 0x40, 0x00})
                       + endOfTrack;

// Format 0 with one track, the smallest complete file, so that a case varies nothing but the
// events inside the track.
QByteArray midi(const QByteArray &track)
{
    return header(0, 1) + chunk("MTrk", track);
}

// RIFF stores its sizes lowest byte first, the reverse of the MIDI chunks: a body of 3 bytes gives
// 03 00 00 00. No pad byte is added, so a case with an odd body followed by another chunk puts one
// in itself.
QByteArray riffChunk(const char *type, const QByteArray &body)
{
    QByteArray size;
    for (int i = 0; i < 4; ++i)
        size.append(char(quint32(body.size()) >> (8 * i) & 0xff));
    return QByteArray(type) + size + body;
}

// The expected answer stands beside the bytes, so accepted and refused files share one test body.
struct MidiCase : cases::Described
{
    QByteArray file;
    bool wellFormed;
};

class Checking : public ::testing::TestWithParam<MidiCase>
{
};

TEST_P(Checking, AcceptsWellFormedFilesOnly)
{
    EXPECT_EQ(isWellFormedMidiFile(GetParam().file), GetParam().wellFormed) << GetParam().what;
}

// Some cases rest on counted bytes. The notes are 29 bytes long, so cutting the file to 30 leaves
// 8 of them after 14 of header and 8 of chunk head. The short header keeps 10 of its 14 bytes. In
// the channel pressure case, 0x40 is the first event's data, then 0x10 is a delta time and 0x38
// the data of a second event in running status. The division 0xe728 has its top bit set, which
// marks SMPTE time.
INSTANTIATE_TEST_SUITE_P(
    Cases, Checking,
    ::testing::Values(
        MidiCase{"one track of notes", midi(notes), true},
        MidiCase{"format 1 with two tracks", header(1, 2) + chunk("MTrk", notes) + chunk("MTrk", endOfTrack), true},
        MidiCase{"a chunk of another kind between tracks",
                 header(1, 2) + chunk("MTrk", notes) + chunk("XFIH", "anything") + chunk("MTrk", notes), true},
        MidiCase{"bytes after the end of track", midi(endOfTrack + bytes({0xf4, 0xf5})), true},
        MidiCase{"no end-of-track event", midi(bytes({0x00, 0x90, 0x3c, 0x64})), true},
        MidiCase{"system exclusive", midi(bytes({0x00, 0xf0, 0x03, 0x7e, 0x09, 0xf7}) + endOfTrack), true},
        MidiCase{"wrapped in RIFF RMID", riffChunk("RIFF", "RMID" + riffChunk("data", midi(notes))), true},
        // A chunk of odd length is followed by a pad byte before the next chunk.
        MidiCase{"in RIFF RMID after a chunk of odd length",
                 riffChunk("RIFF", "RMID" + riffChunk("INFO", "abc") + QByteArray(1, '\0') + riffChunk("data", midi(notes))),
                 true},
        // Channel pressure has one data byte, also in running status.
        MidiCase{"channel pressure", midi(bytes({0x00, 0xd0, 0x40, 0x10, 0x38}) + endOfTrack), true},
        MidiCase{"not MIDI at all", "OggS and more", false},
        MidiCase{"an empty file", "", false},
        MidiCase{"a header cut short", header(0, 1).left(10), false},
        MidiCase{"format 3", header(3, 1) + chunk("MTrk", notes), false},
        MidiCase{"format 0 with two tracks", header(0, 2) + chunk("MTrk", notes) + chunk("MTrk", notes), false},
        MidiCase{"no tracks", header(1, 0), false},
        MidiCase{"a division of zero", header(0, 1, 0) + chunk("MTrk", notes), false},
        MidiCase{"fewer tracks than announced", header(1, 3) + chunk("MTrk", notes) + chunk("MTrk", notes), false},
        MidiCase{"a track chunk longer than the file", midi(notes).left(30), false},
        MidiCase{"a data byte with the top bit set", midi(bytes({0x00, 0x90, 0x3c, 0xe4}) + endOfTrack), false},
        MidiCase{"a real-time status byte", midi(bytes({0x00, 0xf8}) + endOfTrack), false},
        MidiCase{"an undefined status byte", midi(bytes({0x00, 0xf4}) + endOfTrack), false},
        MidiCase{"running status with no status before", midi(bytes({0x00, 0x3c, 0x64}) + endOfTrack), false},
        MidiCase{"a delta time of five bytes", midi(bytes({0x81, 0x81, 0x81, 0x81, 0x00, 0x90, 0x3c, 0x64})), false},
        MidiCase{"a meta event longer than its track", midi(bytes({0x00, 0xff, 0x01, 0x7f, 0x41})), false},
        MidiCase{"an event cut off at the end of its track", midi(bytes({0x00, 0x90, 0x3c})), false},
        MidiCase{"a RIFF RMID without a data chunk", riffChunk("RIFF", "RMID" + riffChunk("INFO", "ab")), false},
        // Files the synthesiser itself refuses, and would retry for ever.
        MidiCase{"a header longer than six bytes",
                 chunk("MThd", bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(96, 2) + "xx") + chunk("MTrk", notes), false},
        MidiCase{"SMPTE time", header(0, 1, 0xe728) + chunk("MTrk", notes), false},
        MidiCase{"256 tracks announced", header(1, 256) + chunk("MTrk", endOfTrack).repeated(256), false},
        MidiCase{"a chunk named with a byte over 0x7f",
                 header(1, 2) + chunk("MTrk", notes) + chunk("X\xe9IH", "anything") + chunk("MTrk", notes), false},
        MidiCase{"an escaped event", midi(bytes({0x00, 0xf7, 0x01, 0xf8}) + endOfTrack), false},
        MidiCase{"an end of track with data", midi(bytes({0x00, 0xff, 0x2f, 0x01, 0x00})), false},
        MidiCase{"a tempo of two bytes", midi(bytes({0x00, 0xff, 0x51, 0x02, 0x07, 0xa1}) + endOfTrack), false},
        MidiCase{"an SMPTE offset of four bytes", midi(bytes({0x00, 0xff, 0x54, 0x04, 0, 0, 0, 0}) + endOfTrack), false},
        MidiCase{"a time signature of three bytes", midi(bytes({0x00, 0xff, 0x58, 0x03, 4, 2, 24}) + endOfTrack),
                 false},
        MidiCase{"a key signature of one byte", midi(bytes({0x00, 0xff, 0x59, 0x01, 0}) + endOfTrack), false},
        MidiCase{"a time and key signature", midi(bytes({0x00, 0xff, 0x58, 0x04, 4, 2, 24, 8, 0x00, 0xff, 0x59, 0x02, 0, 0})
                                                      + notes),
                 true}),
    cases::ByDescription());

// Shares its suite name with the class above without using it as a fixture. The two do not clash,
// because GoogleTest puts the prefix Cases/ before the suite with parameters.
TEST(Checking, AcceptsTheShippedTracks)
{
    for (const char *name : {"3.mid", "4.mid", "5.mid", "6.mid"}) {
        // The macro has to expand to a string literal, as QStringLiteral accepts nothing else.
        QFile file(QDir(QStringLiteral(PIKOL_SHIPPED_TRACKS)).filePath(QLatin1String(name)));
        // Stops at a file that cannot be opened, so that a wrong folder is not reported as a
        // malformed track.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(isWellFormedMidiFile(file.readAll())) << name;
    }
}

TEST(Unwrapping, FindsTheMidiFileInRiffAndLeavesOtherBytesAlone)
{
    // The result must be the inner file byte for byte, without the RIFF and data heads around it.
    EXPECT_EQ(standardMidiFile(riffChunk("RIFF", "RMID" + riffChunk("data", midi(notes)))), midi(notes));
    EXPECT_EQ(standardMidiFile(midi(notes)), midi(notes));
    // Other bytes come back unchanged and without any sign of an error, so a caller cannot take
    // the result as proof that it holds MIDI.
    EXPECT_EQ(standardMidiFile("OggS and more"), "OggS and more");
}

TEST(Recognising, KnowsMidiByItsFirstBytes)
{
    EXPECT_TRUE(looksLikeMidiFile(midi(notes)));
    // Twelve bytes with no data chunk are enough to be recognised, although the full check refuses
    // a RIFF RMID without one. Recognising a file says nothing about whether it can be played.
    EXPECT_TRUE(looksLikeMidiFile(riffChunk("RIFF", "RMID")));
    // RIFF alone does not decide it: the form type after the size has to be RMID.
    EXPECT_FALSE(looksLikeMidiFile(riffChunk("RIFF", "WAVE")));
    EXPECT_FALSE(looksLikeMidiFile("OggS"));
    // Shorter than the four characters of MThd, so a matching start is not enough.
    EXPECT_FALSE(looksLikeMidiFile("MTh"));
}

} // namespace
