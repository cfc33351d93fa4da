// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/sdlmediaplayer.h"
#include "gamefolder/regularfile.h"
#include "support/describedcase.h"
#include "support/heldfile.h"
#include "support/installedsoundfonts.h"
#include "support/tempfolder.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// SDL's disk driver writes the output to a file of raw samples, 16-bit stereo
// at 44.1 kHz, rendered as fast as the machine can; each case has a file of
// its own.
constexpr qint64 bytesPerSecond = 44100 * 2 * 2;
// Mixed before a command but written after it: a few of SDL's buffers.
constexpr qint64 inFlight = 4 * 4096 * 2 * 2;
// Far more than the worker needs for any command here; bounds a test that fails.
constexpr auto workerLimit = 10s;

QString diskAudioFile()
{
    return qEnvironmentVariable("SDL_DISKAUDIOFILE");
}

qint64 writtenSoFar()
{
    return QFileInfo(diskAudioFile()).size();
}

// The samples the driver writes from byte `from` on, `length` bytes of them;
// waits while the driver renders on its own thread, at most a bounded time:
// the one place the tests wait on real time, as the sound is real.
std::vector<qint16> samplesWritten(qint64 from, qint64 length)
{
    QElapsedTimer waited;
    waited.start();
    while (writtenSoFar() < from + length && waited.elapsed() < 10'000)
        std::this_thread::sleep_for(5ms);
    QFile file(diskAudioFile());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return {};
    const QByteArray bytes = file.read(length);
    std::vector<qint16> samples(static_cast<std::size_t>(bytes.size()) / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    return samples;
}

double rms(const std::vector<qint16> &samples)
{
    double sum = 0.0;
    for (qint16 sample : samples)
        sum += double(sample) * sample;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

// A second of what plays once the player has carried out every command: the
// track playing, or silence. A worker that never got there, or a driver that
// wrote less, fails the test rather than passing for silence.
std::vector<qint16> nextSecond(const SdlMediaPlayer &player)
{
    EXPECT_TRUE(player.waitUntilIdle(workerLimit));
    std::vector<qint16> samples = samplesWritten(writtenSoFar() + inFlight, bytesPerSecond);
    EXPECT_EQ(samples.size(), std::size_t(bytesPerSecond / 2));
    return samples;
}

// Clearly audible: the shipped tracks average around -30 dBFS.
constexpr double audible = 300.0;

class DiskPlayer : public InTempFolder
{
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path(QStringLiteral("played.raw"))));
    }

    void TearDown() override
    {
        qunsetenv("SDL_SOUNDFONTS");
        InTempFolder::TearDown();
    }

    // The soundfont the player finds, as the user names one.
    void useSoundFont(const QString &fileName) const { qputenv("SDL_SOUNDFONTS", QFile::encodeName(path(fileName))); }

    // A shipped track copied into the game folder under another name.
    void copyTrack(const char *shipped, const QString &as) const
    {
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(PIKOL_SHIPPED_TRACKS)).filePath(QLatin1String(shipped)), path(as)));
    }
};

struct Track
{
    const char *shipped;
    const char *playedAs;
};

class TrackKinds : public DiskPlayer, public ::testing::WithParamInterface<Track>
{
};

TEST_P(TrackKinds, SettingTheFileNameAlonePlaysTheTrackByItsContent)
{
    const QString name = QLatin1String(GetParam().playedAs);
    copyTrack(GetParam().shipped, name);
    SdlMediaPlayer player(folder());

    player.setFileName(name);
    const std::vector<qint16> played = nextSecond(player);
    ASSERT_TRUE(player.hasAudio());
    ASSERT_EQ(played.size(), std::size_t(bytesPerSecond / 2));
    EXPECT_GT(rms(played), audible);
}

std::ostream &operator<<(std::ostream &out, const Track &track)
{
    return out << track.shipped << " as " << track.playedAs;
}

INSTANTIATE_TEST_SUITE_P(OggAndMidi, TrackKinds,
                         ::testing::Values(Track{"1.sn2", "1.sn2"}, Track{"3.mid", "3.mid"},
                                           // Named for the other kind; the content decides.
                                           Track{"2.sn2", "ogg.mid"}, Track{"6.mid", "midi.sn2"}),
                         cases::ByPrintedRow());

class SoundFonts : public DiskPlayer, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(SoundFonts, PlayEveryMidiTrack)
{
    useSoundFont(QString::fromStdString(GetParam()));
    SdlMediaPlayer player(folder());
    for (const char *track : {"3.mid", "4.mid", "5.mid", "6.mid"}) {
        copyTrack(track, QLatin1String(track));
        player.setFileName(QLatin1String(track));
        EXPECT_GT(rms(nextSecond(player)), audible) << track;
    }
    EXPECT_EQ(player.soundFontLoads(), 1);
}

INSTANTIATE_TEST_SUITE_P(Installed, SoundFonts, ::testing::ValuesIn(installedSoundFonts()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return soundFontCaseName(info.param); });

// A Standard MIDI File of one track of the given events, 96 ticks a beat.
QByteArray midiFile(const QByteArray &events)
{
    const QByteArray track = events + QByteArray("\x00\xff\x2f\x00", 4);
    QByteArray size(4, '\0');
    for (int i = 0; i < 4; ++i)
        size[i] = char(track.size() >> (8 * (3 - i)) & 0xff);
    return QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18) + size + track;
}

// Two seconds of middle C on channel 1, struck eight times a second, and a
// snare on the drum channel, with no instrument chosen: General MIDI's piano
// and drum kit, as loud in any second as in the next.
QByteArray defaultInstruments()
{
    QByteArray events("\x00\x99\x26\x64", 4);
    for (int strike = 0; strike < 16; ++strike)
        events += QByteArray("\x0c\x90\x3c\x64", 4);
    return events;
}

// Each track starts from the channels' defaults: a channel it plays without
// choosing an instrument sounds with the default one, at the default volume,
// whatever the track before it set.
TEST_F(DiskPlayer, ATrackStartsFromTheDefaultInstrumentsAndVolume)
{
    writeBytes(QStringLiteral("muted.mid"), midiFile(QByteArray("\x00\xb0\x07\x00\x00\xb9\x07\x00", 8) + defaultInstruments()));
    writeBytes(QStringLiteral("plain.mid"), midiFile(defaultInstruments()));
    SdlMediaPlayer player(folder());
    player.setFileName(QStringLiteral("plain.mid"));
    const double alone = rms(nextSecond(player));
    EXPECT_GT(alone, audible);

    player.setFileName(QStringLiteral("muted.mid"));
    EXPECT_LT(rms(nextSecond(player)), audible / 100);
    player.setFileName(QStringLiteral("plain.mid"));
    // Within 1 dB.
    EXPECT_NEAR(rms(nextSecond(player)) / alone, 1.0, 0.12);
}

// A MIDI track loops for ever: past its end it starts again with no gap, no
// 100 ms as quiet as a pause between tracks would be.
TEST_F(DiskPlayer, AMidiTrackLoopsWithoutAGap)
{
    copyTrack("3.mid", QStringLiteral("3.mid"));
    SdlMediaPlayer player(folder());
    player.setFileName(QStringLiteral("3.mid"));
    ASSERT_TRUE(player.waitUntilIdle(workerLimit));
    // The track lasts 34 s; its start plays within the first second.
    const std::vector<qint16> played = samplesWritten(writtenSoFar() + inFlight, 40 * bytesPerSecond);
    ASSERT_EQ(played.size(), std::size_t(20 * bytesPerSecond));
    constexpr std::size_t second = bytesPerSecond / sizeof(qint16);
    constexpr std::size_t tenth = second / 10;
    for (std::size_t from = second; from + tenth <= played.size(); from += tenth) {
        const std::vector<qint16> window(played.begin() + std::ptrdiff_t(from), played.begin() + std::ptrdiff_t(from + tenth));
        ASSERT_GT(rms(window), audible / 10) << "at " << double(from) / second << " s";
    }
}

QByteArray littleEndian32(qsizetype value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char(quint32(value) >> (8 * i) & 0xff));
    return bytes;
}

TEST_F(DiskPlayer, PlaysAMidiFileWrappedInRiff)
{
    QFile shipped(QDir(QStringLiteral(PIKOL_SHIPPED_TRACKS)).filePath(QStringLiteral("3.mid")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray midi = shipped.readAll();
    const QByteArray form = "RMIDdata" + littleEndian32(midi.size()) + midi;
    writeBytes(QStringLiteral("3.rmi"), "RIFF" + littleEndian32(form.size()) + form);
    SdlMediaPlayer player(folder());

    player.setFileName(QStringLiteral("3.rmi"));
    EXPECT_GT(rms(nextSecond(player)), audible);
}

TEST_F(DiskPlayer, StopSilencesAndPlayResumes)
{
    copyTrack("4.mid", QStringLiteral("4.mid"));
    SdlMediaPlayer player(folder());
    player.setFileName(QStringLiteral("4.mid"));
    EXPECT_GT(rms(nextSecond(player)), audible);

    player.stop();
    EXPECT_EQ(rms(nextSecond(player)), 0.0);

    player.play();
    EXPECT_GT(rms(nextSecond(player)), audible);
}

// A track change keeps the synthesizer and its soundfont: an Ogg track reads
// none, the first MIDI track reads it, and no change after that reads it again.
TEST_F(DiskPlayer, SwitchingAsTheMusicWindowDoesReadsTheSoundFontOnce)
{
    struct Step
    {
        const char *track;
        int soundFontLoads;
    };
    SdlMediaPlayer player(folder());
    for (const Step step : {Step{"1.sn2", 0}, Step{"3.mid", 1}, Step{"4.mid", 1}, Step{"1.sn2", 1}, Step{"5.mid", 1}}) {
        const QString name = QLatin1String(step.track);
        if (!exists(name))
            copyTrack(step.track, name);
        player.stop();
        player.setFileName(name);
        player.play();
        EXPECT_GT(rms(nextSecond(player)), audible) << step.track;
        EXPECT_EQ(player.soundFontLoads(), step.soundFontLoads) << step.track;
    }
}

// A header that promises a MIDI track, then bytes no MIDI event starts with.
QByteArray garbageMidi()
{
    QByteArray bytes("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\x10\0", 22);
    for (int i = 0; i < 4096; ++i)
        bytes.append(char(0xf4 + i % 5));
    return bytes;
}

// A file the case makes under the name it is given.
struct MadeFile : cases::Described
{
    std::function<void(const QString &)> make;
};

class UnplayableTracks : public DiskPlayer, public ::testing::WithParamInterface<MadeFile>
{
};

TEST_P(UnplayableTracks, PlaySilenceWithoutHoldingUpTheCallerOrTheExit)
{
    const QString name = QStringLiteral("track.mid");
    GetParam().make(path(name));
    copyTrack("1.sn2", QStringLiteral("1.sn2"));
    auto player = std::make_unique<SdlMediaPlayer>(folder());
    player->setFileName(QStringLiteral("1.sn2"));
    ASSERT_GT(rms(nextSecond(*player)), audible);

    // The commands return while the driver renders flat out at the audio
    // thread's high priority; the old player never returned from them.
    player->stop();
    player->setFileName(name);
    player->play();
    EXPECT_EQ(rms(nextSecond(*player)), 0.0);
    player.reset();
    EXPECT_FALSE(SdlMediaPlayer::workerLeftBehind());
}

void write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void linkTo(const char *target, const QString &name)
{
    ASSERT_TRUE(QFile::link(QLatin1String(target), name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableTracks,
    ::testing::Values(
        MadeFile{"a MIDI header followed by garbage", [](const QString &name) { write(name, garbageMidi()); }},
        // Well formed, but in SMPTE time, which the synthesiser cannot read.
        MadeFile{"a MIDI file in SMPTE time",
                 [](const QString &name) { write(name, QByteArray("MThd\0\0\0\6\0\0\0\1\xe7\x28MTrk\0\0\0\4\0\xff\x2f\0", 26)); }},
        MadeFile{"dev zero", [](const QString &name) { linkTo("/dev/zero", name); }},
        MadeFile{"dev urandom", [](const QString &name) { linkTo("/dev/urandom", name); }},
        MadeFile{"a FIFO nobody writes to",
                 [](const QString &name) { ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0); }},
        MadeFile{"a folder", [](const QString &name) { ASSERT_TRUE(QDir().mkdir(name)); }},
        MadeFile{"a file over the size limit",
                 [](const QString &name) {
                     QFile file(name);
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                     ASSERT_TRUE(file.resize(gameFileSizeLimit + 1));
                 }},
        MadeFile{"text", [](const QString &name) { write(name, "not a track at all"); }},
        MadeFile{"a missing file", [](const QString &) {}}),
    cases::ByDescription());

class BrokenSoundFonts : public DiskPlayer, public ::testing::WithParamInterface<MadeFile>
{
};

// MIDI tracks stay silent, and the soundfont is not tried again for the next
// one; sampled tracks play on.
TEST_P(BrokenSoundFonts, LeaveMidiSilentAndOggPlaying)
{
    const QString font = QStringLiteral("broken.sf2");
    GetParam().make(path(font));
    useSoundFont(font);
    copyTrack("3.mid", QStringLiteral("3.mid"));
    copyTrack("4.mid", QStringLiteral("4.mid"));
    copyTrack("1.sn2", QStringLiteral("1.sn2"));
    SdlMediaPlayer player(folder());

    player.setFileName(QStringLiteral("3.mid"));
    EXPECT_EQ(rms(nextSecond(player)), 0.0);
    player.setFileName(QStringLiteral("4.mid"));
    EXPECT_EQ(rms(nextSecond(player)), 0.0);
    EXPECT_LE(player.soundFontLoads(), 1);
    player.setFileName(QStringLiteral("1.sn2"));
    EXPECT_GT(rms(nextSecond(player)), audible);
}

QByteArray shippedSoundFontStart(qsizetype length)
{
    QFile font(QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"));
    return font.open(QIODevice::ReadOnly) ? font.read(length) : QByteArray();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSoundFonts,
    ::testing::Values(
        MadeFile{"text", [](const QString &name) { write(name, "not a soundfont"); }},
        MadeFile{"a soundfont cut short",
                 [](const QString &name) { write(name, shippedSoundFontStart(100'000)); }},
        MadeFile{"a FIFO nobody writes to",
                 [](const QString &name) { ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0); }},
        MadeFile{"a missing file", [](const QString &) {}}),
    cases::ByDescription());

TEST_F(DiskPlayer, AnEmptyNameLeavesSilence)
{
    copyTrack("1.sn2", QStringLiteral("1.sn2"));
    SdlMediaPlayer player(folder());
    player.setFileName(QStringLiteral("1.sn2"));
    player.setFileName(QString());
    player.play();
    EXPECT_EQ(rms(nextSecond(player)), 0.0);
}

TEST_F(DiskPlayer, WithoutASoundDeviceEveryOperationDoesNothing)
{
    copyTrack("3.mid", QStringLiteral("3.mid"));
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-device");
    {
        SdlMediaPlayer player(folder());
        player.setFileName(QStringLiteral("3.mid"));
        player.stop();
        player.play();
        player.setVisible(false);
        EXPECT_TRUE(player.waitUntilIdle(workerLimit));
        EXPECT_FALSE(player.hasAudio());
    }
    qputenv("SDL_AUDIODRIVER", driver);
    SdlMediaPlayer later(folder());
    EXPECT_TRUE(later.waitUntilIdle(workerLimit));
    EXPECT_TRUE(later.hasAudio());
}

// A sound server that accepts the connection and never answers: a listening
// socket nobody accepts on. The worker stays stuck in SDL's audio start-up
// for as long as the sound system waits, half a minute, so the test runs in
// a child process of its own and reports through its exit code.
TEST_F(DiskPlayer, ASoundServerThatNeverAnswersHoldsUpNeitherTheCallerNorTheExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    copyTrack("3.mid", QStringLiteral("3.mid"));
    const auto run = [this] {
        const QByteArray socket = QFile::encodeName(path(QStringLiteral("silent-server")));
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(socket.size()) >= sizeof address.sun_path)
            std::_Exit(2);
        std::strcpy(address.sun_path, socket.constData());
        if (::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(server, 8) != 0)
            std::_Exit(2);
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", "unix:" + socket);
        auto player = std::make_unique<SdlMediaPlayer>(folder());
        player->setFileName(QStringLiteral("3.mid"));
        player->stop();
        player->play();
        // The commands came back while the worker is still stuck on the first
        // of them: the caller never waited for it.
        const bool stuck = !player->waitUntilIdle(1s);
        // The exit returns while the worker is still stuck, and leaves it
        // behind: one that waited for it would find it finished, or hang.
        player.reset();
        std::fprintf(stderr, "stuck %d, left behind %d\n", stuck, SdlMediaPlayer::workerLeftBehind());
        const bool passed = stuck && SdlMediaPlayer::workerLeftBehind();
        // The child leaves past the fixture's clean-up, so its folder goes here.
        QDir(path()).removeRecursively();
        std::_Exit(passed ? 0 : 1);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// "Exit" while the worker reads the soundfont: the test holds up the
// soundfont's opening for as long as it likes, as a slow disk would, and the
// worker is left inside the read. In a child process of its own, like the
// test before, as the worker stays behind.
TEST_F(DiskPlayer, ExitWhileTheSoundFontLoadsIsNotHeldUp)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    copyTrack("3.mid", QStringLiteral("3.mid"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"), path(QStringLiteral("held.sf2"))));
    if (const HeldFile tried(path(QStringLiteral("held.sf2"))); !tried.isHeld())
        GTEST_SKIP() << "the test holds the soundfont up with a file lease, which this system refuses ("
                     << tried.refusal().toStdString() << ")";
    const auto run = [this] {
        useSoundFont(QStringLiteral("held.sf2"));
        const HeldFile held(path(QStringLiteral("held.sf2")));
        auto player = std::make_unique<SdlMediaPlayer>(folder());
        player->setFileName(QStringLiteral("3.mid"));
        const bool loading = held.isHeld() && held.waitUntilOpened(workerLimit);
        // The worker stays in the read for as long as the file is held, past
        // the exit, and is left behind: an exit that waited for it would
        // hang, or find it finished once the system broke the lease.
        player.reset();
        std::fprintf(stderr, "loading %d, left behind %d\n", loading, SdlMediaPlayer::workerLeftBehind());
        const bool passed = loading && SdlMediaPlayer::workerLeftBehind();
        QDir(path()).removeRecursively();
        std::_Exit(passed ? 0 : 1);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

} // namespace
