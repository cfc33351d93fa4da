#include "music/sdlmediaplayer.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The environment sends SDL's output to a file of raw samples, 16-bit stereo
// at 44.1 kHz, rendered as fast as the machine can.
constexpr qint64 bytesPerSecond = 44100 * 2 * 2;
// Mixed before a command but written after it: a few of SDL's buffers.
constexpr qint64 inFlight = 4 * 2048 * 2 * 2;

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

// A second of what plays from now on: the track already playing, or silence.
std::vector<qint16> nextSecond()
{
    return samplesWritten(writtenSoFar() + inFlight, bytesPerSecond);
}

// Clearly audible: the shipped tracks average around -30 dBFS.
constexpr double audible = 300.0;

class DiskPlayer : public InTempFolder
{
protected:
    // A shipped track copied into the current folder under another name.
    static void copyTrack(const char *shipped, const QString &as)
    {
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(PIKOL_SHIPPED_TRACKS)).filePath(QLatin1String(shipped)), as));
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
    SdlMediaPlayer player;
    ASSERT_TRUE(player.hasAudio());

    player.setFileName(name);
    const std::vector<qint16> played = nextSecond();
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

TEST_F(DiskPlayer, StopSilencesAndPlayResumes)
{
    copyTrack("4.mid", QStringLiteral("4.mid"));
    SdlMediaPlayer player;
    player.setFileName(QStringLiteral("4.mid"));
    EXPECT_GT(rms(nextSecond()), audible);

    player.stop();
    EXPECT_EQ(rms(nextSecond()), 0.0);

    player.play();
    EXPECT_GT(rms(nextSecond()), audible);
}

TEST_F(DiskPlayer, ANameThatCannotBePlayedLeavesSilence)
{
    copyTrack("1.sn2", QStringLiteral("1.sn2"));
    writeBytes(QStringLiteral("noise.mid"), QByteArray("not a track at all"));
    SdlMediaPlayer player;
    for (const QString &name : {QStringLiteral("missing.mid"), QStringLiteral("noise.mid"), QString()}) {
        player.setFileName(QStringLiteral("1.sn2"));
        player.setFileName(name);
        player.play();
        EXPECT_EQ(rms(nextSecond()), 0.0) << qPrintable(name);
    }
}

TEST_F(DiskPlayer, WithoutASoundDeviceEveryOperationDoesNothing)
{
    copyTrack("3.mid", QStringLiteral("3.mid"));
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-device");
    {
        SdlMediaPlayer player;
        EXPECT_FALSE(player.hasAudio());
        player.setFileName(QStringLiteral("3.mid"));
        player.stop();
        player.play();
        player.setVisible(false);
    }
    qputenv("SDL_AUDIODRIVER", driver);
    SdlMediaPlayer later;
    EXPECT_TRUE(later.hasAudio());
}

} // namespace
